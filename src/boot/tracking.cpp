/*
 * Writes events to the event log under two channels, "social" and "analytics", each behind its own
 * switch except for purchases. The two channels differ in shape: a social event carries its
 * parameters together and may carry a sum, while an analytics event has at most one parameter and
 * no sum.
 */
#include "boot/tracking.h"

#include <array>

#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/event_log.h"

namespace ZUVI {
namespace {

json::Value ToJson(const Tracking::Value& value) {
  return std::visit([](const auto& held) { return json::Value(held); }, value);
}

// Only an empty string counts as empty; a number 0 is a value and is sent.
bool IsEmpty(const Tracking::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text && text->empty();
}

// Several ids may share a code, as 500 and 504 do, so a code does not lead back to one id.
constexpr std::pair<int, const char*> kGameCodes[] = {
    {500, "ShotFish"},     {504, "ShotFish"}, {406, "Gong88"},        {410, "GoldenFang"},   {408, "Lucky"},
    {402, "Bar"},          {420, "Sumurai"},  {422, "SupperFortune"}, {411, "ThreeKingdom"}, {419, "Indian"},
    {416, "GoldenDragon"}, {48, "TaiXiu"},    {209, "XocDia"},        {41, "Phom"},          {40, "TienLen"},
    {34, "RazOvur"},       {425, "Poker"},    {42, "XiTo"},           {201, "Sam"},          {424, "Diamond"},
    {423, "Monopoly"},     {421, "Super777"},
};

}  // namespace

void Tracking::LogEvent(std::string_view eventName, std::optional<float> valueToSum, std::string_view paramKey,
                        const Value& paramValue) {
  EventLog& log = Service<EventLog>();
  // Without a key or a value the parameter is dropped, and the sum is dropped with it.
  const bool bare = paramKey.empty() || IsEmpty(paramValue);
  const json::Value parameters = bare ? json::Value() : json::Object{{paramKey, ToJson(paramValue)}};
  if (useFacebook) log.Record("social", eventName, parameters, bare ? std::nullopt : valueToSum);
  if (useAnalytics) log.Record("analytics", eventName, parameters);
}

// With both switches on, a map of two parameters gives one social event holding both and two
// analytics events of one each.
void Tracking::LogEvent(std::string_view eventName, std::optional<float> valueToSum,
                        const std::map<std::string, Value>& parameters) {
  EventLog& log = Service<EventLog>();
  json::Object all;
  for (const auto& [key, value] : parameters) all[key] = ToJson(value);
  if (useFacebook) log.Record("social", eventName, all, valueToSum);
  // One analytics event a parameter: a map without any sends none. The bare event is the other overload's.
  if (!useAnalytics) return;
  for (const auto& [key, value] : parameters) log.Record("analytics", eventName, json::Object{{key, ToJson(value)}});
}

void Tracking::LogPurchase(float price, std::string_view currency) {
  Service<EventLog>().Record("social", "purchase",
                             json::Object{{"price", price}, {"currency", currency.empty() ? "USD" : currency}});
}

std::string Tracking::GetGameCodeFromGameID(XarnGameType type) {
  for (const auto& [id, code] : kGameCodes) {
    if (id == static_cast<int>(type)) return code;
  }
  return "";
}

std::string Tracking::GetGameCodeFromGameID(std::string_view id) {
  const std::optional<int> number = ParseNumber<int>(id);
  // Text that does not parse as a whole number gives the same empty code as an unknown game.
  return number ? GetGameCodeFromGameID(static_cast<XarnGameType>(*number)) : "";
}

// Level 50 sends QELO_ACHIEVED_LEVEL with 50 and then QELO_ACHIEVED_LEVEL_FIFTY; level 51 sends
// only the first.
void Tracking::LogLevelUp(int level) {
  LogEvent("QELO_ACHIEVED_LEVEL", std::nullopt, "Level", level);
  constexpr std::array<std::pair<int, const char*>, 4> kMilestones{{{1, "QELO_ACHIEVED_LEVEL_TEN"},
                                                                    {10, "QELO_ACHIEVED_LEVEL_TEN"},
                                                                    {50, "QELO_ACHIEVED_LEVEL_FIFTY"},
                                                                    {80, "QELO_ACHIEVED_LEVEL_EIGHTY"}}};
  for (const auto& [milestone, event] : kMilestones) {
    // The typed empty map selects the map overload, so a milestone goes to the social channel
    // alone.
    if (level == milestone) LogEvent(event, std::nullopt, std::map<std::string, Value>{});
  }
}

}  // namespace ZUVI
