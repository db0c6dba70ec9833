// Who is online: the players logged in to the master server, then the seeded ones, ten to a page.
#include "base/digest.h"
#include "sandbox/core/wallet.h"
#include "sandbox/master/master.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

/// 1,234,567
std::string Grouped(std::int64_t value) {
  std::string digits = std::to_string(value);
  // Works from the right, so the commas already put in do not shift the places still to come:
  // 1234567 becomes 1234,567 and then 1,234,567. With a minus sign the loop stops at 1, so -123456
  // becomes -123,456 and not -,123,456.
  for (int at = static_cast<int>(digits.size()) - 3; at > (digits[0] == '-' ? 1 : 0); at -= 3) digits.insert(at, ",");
  return digits;
}

// Keeps no state: the list is built anew for each call from the master server's peers and the
// accounts.
class UsersOnline : public Feature {
 public:
  explicit UsersOnline(Sandbox& sandbox) : Feature(sandbox) {
    Use<Portal>().Api("GetUsersOnlineApi", [this](const ApiCall& call) {
      // Another page is only reported; the answer is still the first one.
      if (call.Number("PageNumber") != 0)
        Complain("web: GetUsersOnlineApi asks for page {}", call.Number("PageNumber"));
      const auto size = static_cast<std::size_t>(call.Number("PageSize"));
      std::vector<UserId> users;
      for (const Peer* peer : Use<Master>().Peers()) users.push_back(peer->user);
      for (const Account& account : Use<Accounts>().All()) {
        // Seeded players are known by an avatar from the social folder. The search through the
        // users keeps one who is also logged in from being listed twice.
        if (account.avatar.find("/social/") != std::string::npos && std::ranges::find(users, account.id) == users.end())
          users.push_back(account.id);
      }
      json::Array list;
      for (const UserId user : users) {
        // Logged-in players were added first, so a small page drops the seeded ones before them.
        if (list.size() >= size) break;
        const Account account = Use<Accounts>().Get(user);
        const std::int64_t coins = Use<Wallet>().Balance(user);
        // RowNumber is worked out before the entry is added, so the first row is 1.
        list.push_back(json::Object{{"UserId", user},
                                    {"DisplayName", account.nickname.empty() ? account.name : account.nickname},
                                    {"CoinCurrent", coins},
                                    {"CoinCurrentStr", Grouped(coins)},
                                    {"Level", account.level},
                                    {"VipLevel", account.vip},
                                    {"Avatar", account.avatar},
                                    {"AvatarCheckSum", account.avatar.empty() ? "" : MD5Hex(account.avatar)},
                                    {"RowNumber", static_cast<std::int64_t>(list.size()) + 1}});
      }
      // The rows on this page, not all the players online.
      const auto total = static_cast<std::int64_t>(list.size());
      return json::Object{{"CurrentPage", 0}, {"TotalRow", total}, {"ListData", list}};
    });
  }
};

}  // namespace

ZUVI_SANDBOX_FEATURE(UsersOnline);

}  // namespace ZUVI::sandbox
