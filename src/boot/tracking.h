// The one door through which features report what players do: to the analytics and to the social network's app
// events, as the server's configuration switches each on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/xarn_game_type.h"

namespace ZUVI {

class Tracking {
 public:
  using Value = std::variant<std::string, int, std::int64_t, double>;

  static inline bool useFacebook = false;
  static inline bool useAnalytics = false;
  /// The last card, table or slot game that the player signed in to.
  static inline XarnGameType LastGamePlay = XarnGameType::DuvEz;

  /// An event with at most one parameter; an empty key sends the bare name.
  static void LogEvent(std::string_view eventName, std::optional<float> valueToSum = std::nullopt,
                       std::string_view paramKey = {}, const Value& paramValue = std::string());
  /// The analytics receive one event for each parameter, and none for an empty map.
  static void LogEvent(std::string_view eventName, std::optional<float> valueToSum,
                       const std::map<std::string, Value>& parameters);
  /// The own player's new level in a fish room: every one, and the first and tenth, the fiftieth and the eightieth by
  /// names of their own.
  static void LogLevelUp(int level);
  /// Always to the social network, whatever its switch says.
  static void LogPurchase(float price, std::string_view currency);

  /// Empty for a game without a code.
  static std::string GetGameCodeFromGameID(XarnGameType type);
  static std::string GetGameCodeFromGameID(std::string_view id);
};

}  // namespace ZUVI
