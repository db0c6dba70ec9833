// Collects the errors logged during a test.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace ZUVI {

struct LoggedErrors {
  std::vector<std::string> lines;
  Log::Listener listener{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) lines.emplace_back(line);
  }};
};

}  // namespace ZUVI
