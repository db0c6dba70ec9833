// The card room's numbers, choices and language keys for VarOzi.
#pragma once

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::XARN::VAROZI {

const CARDS::CardRoomProfile& VarOziRoomProfile();

}  // namespace ZUVI::XARN::VAROZI
