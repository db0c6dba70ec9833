// What the after-login fetch asks of the lobby's features, answered plainly so that a login completes; the features'
// own parts of the sandbox replace these answers with their own.
#include <algorithm>
#include <ctime>

#include "sandbox/core/wallet.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

class AfterLoginApis : public Feature {
  static constexpr int kVideosADay = 5;
  static constexpr std::int64_t kVideoReward = 5000;
  // Seconds from the fetch of the schedule to the moment its reminder is due.
  int pushDelay_ = 120;
  std::string pushText_;  ///< In place of the reminder's text in every language, when set.
  // Videos claimed, by player and location, so that the two places in the client use up their
  // allowances apart.
  std::map<std::pair<UserId, std::int64_t>, int> claimed_;

 public:
  explicit AfterLoginApis(Sandbox& sandbox) : Feature(sandbox) {
    Portal& portal = Use<Portal>();
    // Registers a fixed answer only if no feature has opened that name yet. The answer is copied
    // into the handler, which outlives this constructor.
    const auto fallback = [&portal](const std::string& name, json::Value answer) {
      if (!portal.HasApi(name)) portal.Api(name, [answer](const ApiCall&) { return answer; });
    };
    fallback("GetOutsideChargeIcon", json::Object{{"Image", ""}, {"Checksum", ""}, {"Link", ""}});
    // Reminders: one two minutes after the login, opening the shop on its item 12.
    portal.Api("GetLocalPush", [this](const ApiCall&) {
      // Counted from each fetch, so fetching again moves the reminder later.
      const auto at = static_cast<std::time_t>(clock().UnixTime()) + pushDelay_;
      std::tm parts{};
      gmtime_r(&at, &parts);
      char shown[32];
      std::strftime(shown, sizeof shown, "%d/%m/%Y %H:%M:%S", &parts);
      // Languages and texts alternate: a language at each even index, its text right after it.
      json::Array content{"en", "A gift waits for you in the shop.",
                          "vi", "Một món quà đang chờ bạn trong cửa hàng.",
                          "zh", "商店里有一份礼物在等你。",
                          "km", "មានអំណោយមួយកំពុងរង់ចាំអ្នកនៅក្នុងហាង។",
                          "th", "มีของขวัญรอคุณอยู่ในร้านค้า"};
      if (!pushText_.empty()) {
        // Starting at 1 and stepping by 2 replaces the texts and leaves the language codes alone.
        for (std::size_t i = 1; i < content.size(); i += 2) content[i] = json::Value(pushText_);
      }
      return json::Array{json::Object{
          {"Content", std::move(content)},
          {"Title", json::Array{"en", "Gift", "vi", "Quà tặng", "zh", "礼物", "km", "អំណោយ", "th", "ของขวัญ"}},
          {"DelayRepeat", 0},
          {"TimeShow", shown},
          {"Params", json::Array{json::Object{{"Action", 3001}, {"Param", json::Array{"12"}}}}}}};
    });
    // Rewarded videos: the bottom panel's through the first network, the shop's through the second, five a day each.
    portal.Api("GetAdsProviderByLocation", [](const ApiCall&) {
      return json::Array{json::Object{{"Location", 0}, {"Channel", 1}}, json::Object{{"Location", 1}, {"Channel", 2}}};
    });
    portal.Api("GetRemainVideoAdsByLocation", [this](const ApiCall& call) {
      // A pair not seen before is created with 0 claims, so a new player is told that five videos
      // remain.
      return json::Object{{"Remain", kVideosADay - claimed_[{call.user, call.Number("Location")}]},
                          {"Reward", kVideoReward}};
    });
    portal.Api("GetRewardVideoAdsByLocation", [this](const ApiCall& call) {
      // A reference into the map, so the increment below is kept. The limit is checked before
      // anything is credited: the first claim answers with 4 remaining, the fifth with 0, and a
      // sixth is refused.
      int& claimed = claimed_[{call.user, call.Number("Location")}];
      if (claimed >= kVideosADay) throw ApiRefusal{"No more videos today."};
      ++claimed;
      const std::int64_t balance = Use<Wallet>().Credit(call.user, kVideoReward, "video reward");
      return json::Object{{"Reward", kVideoReward}, {"Coin", balance}, {"Remain", kVideosADay - claimed}};
    });
    Command("push open ACTION", "the client's next start is from a notification that carries this JSON action",
            [this](Arguments& words) { Feature::sandbox().Advertise("device.notification", words.Word()); });
    Command("push delay SECONDS", "how long after the schedule is fetched its reminder falls due",
            [this](Arguments& words) { pushDelay_ = words.Int(); });
    Command("push long-text COUNT TEXT", "the reminder's text, in every language, is TEXT repeated to COUNT bytes",
            [this](Arguments& words) {
              const int count = std::clamp(words.Int(), 1, 1'000'000);
              const std::string unit = words.Word();
              // An empty unit would never make the text longer, and the loop below would not end.
              if (unit.empty()) throw CommandError("no text to repeat");
              pushText_.clear();
              while (static_cast<int>(pushText_.size()) < count) pushText_ += unit;
              // The loop adds whole units and may overshoot: "abc" to 7 bytes grows to 9 and is
              // cut to "abcabca".
              pushText_.resize(static_cast<std::size_t>(count));
            });
  }
};

ZUVI_SANDBOX_FEATURE(AfterLoginApis);

}  // namespace ZUVI::sandbox
