// The portal's rules page of a table game, which the host shows over the table, and whether it is open.
#pragma once

#include "framework/xarn_game_type.h"

namespace ZUVI::XARN::TABLE {

/// The page whose link the host keeps for `game`; the host says when the portal has none.
void OpenRulesPage(XarnGameType game);
/// The back key closes an open page by itself, so that a table then does not take the key as a wish to leave.
bool RulesPageShown();

}  // namespace ZUVI::XARN::TABLE
