// The card room's numbers, choices and language keys for BigTwo.
#pragma once

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::XARN::BigTwo {

const CARDS::CardRoomProfile& BigTwoRoomProfile();

}  // namespace ZUVI::XARN::BigTwo
