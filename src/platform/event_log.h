// Where the analytics and the social network's app events go on a desktop: one JSON object a line in the profile's
// "events.jsonl", as a service of either kind would receive them. `Service<EventLog>()`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace ZUVI {

class EventLog {
 public:
  /// `service` is "analytics" or "social"; `parameters` an object, or null for none.
  void Record(std::string_view service, std::string_view name, const json::Value& parameters,
              std::optional<float> valueToSum = std::nullopt);
  /// The events of this run, oldest first, as written.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace ZUVI
