// The portal's coin packs: a transaction opened for each store purchase, and each store token credited once.
#include <map>
#include <set>

#include "base/coin_text.h"
#include "sandbox/core/wallet.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Pack {
  int id;
  double dollars;
  double coins;
  const char* product;
  int percent;
};

constexpr Pack kPacks[] = {
    {1, 0.99, 100'000, "zuvi.coins.100k", 0},      {2, 4.99, 550'000, "zuvi.coins.550k", 10},
    {3, 9.99, 1'200'000, "zuvi.coins.1200k", 20},  {4, 19.99, 2'600'000, "zuvi.coins.2600k", 30},
    {5, 49.99, 7'000'000, "zuvi.coins.7000k", 40}, {6, 99.99, 15'000'000, "zuvi.coins.15m", 50},
};

class CoinPacks : public Feature {
 public:
  explicit CoinPacks(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetGoogleIAP", [](const ApiCall&) {
      json::Array packs;
      for (const Pack& pack : kPacks) {
        packs.push_back(json::Object{{"Id", pack.id},
                                     {"Amount", pack.dollars},
                                     {"Gold", pack.coins},
                                     {"PacketName", pack.product},
                                     {"GoldBonus", pack.coins * pack.percent / 100},
                                     {"PercentBonus", pack.percent}});
      }
      return json::Object{{"ListData", packs}};
    });
    portal.Api("InitCreditTrans", [this](const ApiCall& call) {
      if (!Find(call.Text("PackageName"))) throw ApiRefusal{"This pack is no longer offered."};
      const std::string id = "T" + std::to_string(++transactions_);
      return json::Object{{"Id", transactions_}, {"UserID", call.user}, {"TransID", id}, {"TransDate", "2026-12-28"}};
    });
    portal.Api("CreditGoogleV2", [this](const ApiCall& call) { return Credit(call); });
    Command("packs expect credited COUNT", "checks how many store purchases have been credited",
            [this](Arguments& words) {
              const auto count = static_cast<std::size_t>(words.Int());
              if (credited_.size() != count)
                throw CommandError("{} purchases were credited, not {}", credited_.size(), count);
            });
  }

 private:
  static const Pack* Find(const std::string& product) {
    for (const Pack& pack : kPacks) {
      if (product == pack.product) return &pack;
    }
    return nullptr;
  }

  json::Object Credit(const ApiCall& call) {
    const std::string token = call.Text("TokenIAP");
    if (call.request.headers.Find("TokenIAP").value_or("") != token)
      Complain("web: CreditGoogleV2's header has another token");
    const Pack* pack = Find(call.Text("ProductID"));
    if (!pack || token.empty()) throw ApiRefusal{"This purchase is not known to the store."};
    // A token is credited once, however often it is sent; sending it again is a success that credits nothing.
    if (!credited_.insert(token).second) {
      call.successMessage = "This purchase has already been credited.";
      return json::Object{{"Consume", "done"}};
    }
    const auto coins = static_cast<std::int64_t>(pack->coins * (100 + pack->percent) / 100);
    Use<Wallet>().Credit(call.user, coins, "coin pack");
    call.successMessage = GroupDigits(coins) + " coins have been added to your account.";
    return json::Object{{"Consume", "done"}};
  }

  int transactions_ = 0;
  std::set<std::string> credited_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(CoinPacks);

}  // namespace ZUVI::sandbox
