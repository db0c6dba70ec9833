// What Poker's room is on the card kit: five seats with the money brought to the table, hands started by the server,
// its own result, no join lines in the chat, and the open raise sent a moment before the turn ends.
#pragma once

#include "games/cards/kit/card_room_profile.h"

namespace ZUVI::XARN::Poker {

const CARDS::CardRoomProfile& PokerRoomProfile();

}  // namespace ZUVI::XARN::Poker
