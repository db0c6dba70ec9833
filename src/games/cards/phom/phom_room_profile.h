// Phom's room on the card kit: ten bets, no rule or rule "1", four players, the owner's start, invitations that
// are declined when closed or left for 10 s, the chat that holds a repeated line back, seats from the join events.
#pragma once

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::XARN::Phom {

const CARDS::CardRoomProfile& PhomRoomProfile();

}  // namespace ZUVI::XARN::Phom
