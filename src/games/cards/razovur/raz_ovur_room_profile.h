// The card room's numbers, choices and language keys for RazOvur.
#pragma once

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::XARN::RazOvur {

const CARDS::CardRoomProfile& RazOvurRoomProfile();

}  // namespace ZUVI::XARN::RazOvur
