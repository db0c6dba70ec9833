// The chat lines of a room or a user, by sender.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/clock.h"

namespace ZUVI::XARN {

struct ChatLine {
  Clock::WallTime time;
  std::string text;
};

using ChatHistory = std::map<std::string, std::vector<ChatLine>>;

/// Adds a line under its sender, stamped with the wall clock.
void AddLine(ChatHistory& history, const std::string& sender, std::string text);

}  // namespace ZUVI::XARN
