/*
 * Serializes an event once, then keeps that line in memory and appends the same text to the
 * profile's file.
 */
#include "platform/event_log.h"

#include <fstream>

#include "engine/scene/world.h"
#include "platform/profile.h"

namespace ZUVI {

void EventLog::Record(std::string_view service, std::string_view name, const json::Value& parameters,
                      std::optional<float> valueToSum) {
  // Null `parameters` or an absent sum leaves its key out; a sum of 0 is still written.
  json::Object event{{"service", service}, {"event", name}, {"time", World::Current().clock().real_time()}};
  if (!parameters.is_null()) event["parameters"] = parameters;
  if (valueToSum) event["valueToSum"] = *valueToSum;
  lines_.push_back(json::SerializeValue(event));
  std::ofstream(Service<Profile>().folder() / "events.jsonl", std::ios::app) << lines_.back() << '\n';
}

}  // namespace ZUVI
