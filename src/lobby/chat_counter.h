// The number of lobby chat lines that the player has not seen: the chat raises it, the bar's red dot shows it.
#pragma once

namespace ZUVI {

int& UnreadChatLines();

}  // namespace ZUVI
