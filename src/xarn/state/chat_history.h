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

}  // namespace ZUVI::XARN
