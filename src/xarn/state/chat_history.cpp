/*
 * Appends to the sender's list, which the first line from that sender creates; nothing is trimmed
 * here.
 */
#include "xarn/state/chat_history.h"

#include "engine/scene/world.h"

namespace ZUVI::XARN {

void AddLine(ChatHistory& history, const std::string& sender, std::string text) {
  history[sender].push_back({TheClock().wall_time(), std::move(text)});
}

}  // namespace ZUVI::XARN
