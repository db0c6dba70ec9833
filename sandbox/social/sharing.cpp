// What the social network's dialogs lead to on the portal: a screenshot uploaded for the daily mission of sharing
// one, the report that it was shared, the text of an invitation and the reward for the friends invited.
#include <fmt/format.h>

#include "base/digest.h"
#include "sandbox/core/wallet.h"
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

/// Coins for each friend invited.
constexpr std::int64_t kPerFriend = 10'000;

// The handlers count what players do, and the two commands let a script compare those counts. They
// run over all players together and nothing here resets them, so a script must expect totals since
// the start.
class Sharing : public Feature {
 public:
  explicit Sharing(Sandbox& sandbox) : Feature(sandbox) {
    Use<Portal>().Api("EventDailyMissionShareScreenshot", [this](const ApiCall& call) {
      const std::string name = call.Text("FileName");
      // The picture travels as Base64 in a request header. A missing header becomes an empty text,
      // which the test below refuses.
      const auto jpeg = Base64Decode(call.request.headers.Find("DataFile").value_or(""));
      // FF D8 opens every JPEG. The length is tested before the bytes are read, and the casts
      // matter where char is signed: the byte FF would read as -1 there and never equal 0xFF.
      if (!jpeg || jpeg->size() < 4 || static_cast<unsigned char>((*jpeg)[0]) != 0xFF ||
          static_cast<unsigned char>((*jpeg)[1]) != 0xD8) {
        Complain("web: the screenshot {} is no JPEG", name);
        throw ApiRefusal{"The picture could not be read."};
      }
      // An odd name draws a complaint only; the upload is still counted and published.
      if (!name.starts_with("Screenshot") || !name.ends_with(".png")) Complain("web: a screenshot is named {}", name);
      ++uploads_;
      auto& web = Use<WebServer>();
      // The user's id keeps equal file names of two players apart: Screenshot1.png from user 7
      // becomes social/shots/7-Screenshot1.png.
      const std::string link = web.Publish(fmt::format("social/shots/{}-{}", call.user, name), *jpeg);
      return json::Object{{"Link", link}, {"ShareUrl", web.FileUrl("social/guide.html") + "?shot=" + name}};
    });
    Use<Portal>().Api("EventDailyMissionCompleteShare", [this](const ApiCall&) {
      ++shares_;
      return json::Object{};
    });
    Use<Portal>().Api("GetInviteTitleFacebook", [](const ApiCall& call) {
      return json::Object{{"Message", call.Say("Join me in the deep sea: the big fish are biting!")},
                          {"Filters", json::Array{"app_non_users", "app_non_users", "app_users"}}};
    });
    Use<Portal>().Api("GetRewardFriendRequest", [this](const ApiCall& call) {
      const std::int64_t friends = call.Number("Quantity");
      // Number gives 0 for a missing or unreadable field, so that is refused here too, before the
      // wallet is touched.
      if (friends < 1) throw ApiRefusal{"Nobody was invited."};
      const std::int64_t coins = friends * kPerFriend;
      Use<Wallet>().Credit(call.user, coins, "invite");
      rewarded_ += friends;
      json::Array awards;
      awards.push_back(json::Object{{"Type", 0}, {"Title", call.Say("Coins")}, {"Value", static_cast<double>(coins)}});
      json::Object obtained;
      obtained["Award"] = std::move(awards);
      // The answer is a list of one record, whose Award is itself a list.
      json::Array data;
      data.push_back(std::move(obtained));
      return data;
    });
    Command("share expect UPLOADS SHARES", "checks how many screenshots were uploaded and reported shared",
            [this](Arguments& words) {
              const int uploads = words.Int(), shares = words.Int();
              if (uploads != uploads_ || shares != shares_)
                throw CommandError("{} uploads and {} shares, not {} and {}", uploads_, shares_, uploads, shares);
            });
    Command("invite expect FRIENDS", "checks how many invited friends were rewarded", [this](Arguments& words) {
      const int friends = words.Int();
      // Friends are counted, not calls: rewards for 2 and then 3 friends make 5.
      if (friends != rewarded_) throw CommandError("{} friends were rewarded, not {}", rewarded_, friends);
    });
  }

 private:
  int uploads_ = 0;
  int shares_ = 0;
  int rewarded_ = 0;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Sharing);

}  // namespace ZUVI::sandbox
