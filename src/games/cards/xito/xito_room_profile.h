// What XiTo's room is on the card kit: five seats with the money brought to the table, the dealer's start, turns with
// a warning and no owner mark.
#pragma once

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::XARN::XiTo {

const CARDS::CardRoomProfile& XiToRoomProfile();

}  // namespace ZUVI::XARN::XiTo
