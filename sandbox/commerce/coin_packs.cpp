// The portal's coin packs: a transaction opened for each store purchase, and each store token credited once.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/coin_text.h"
#include "sandbox/account/vip_points.h"
#include "sandbox/core/wallet.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// The coins are the amount before the bonus; the percent is added on top when a purchase is
// credited. The product is the name by which both the opening of a transaction and the purchase
// find the pack.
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
        // The bonus is listed apart from the coins: pack 2 shows 550,000 and a bonus of 55,000,
        // and Credit pays their sum, 605,000.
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
      // Counted up before the answer is built, so both ids carry the same number: the first
      // transaction is 1 and T1.
      const std::string id = "T" + std::to_string(++transactions_);
      return json::Object{{"Id", transactions_}, {"UserID", call.user}, {"TransID", id}, {"TransDate", "2026-12-28"}};
    });
    portal.Api("CreditGoogleV2", [this](const ApiCall& call) { return Credit(call); });
    // What has been credited since the player last asked: handed out once, with no claim call.
    portal.Api("EventLobby", [this](const ApiCall& call) {
      // A player's first visit may bring a gift that a journey queued.
      if (askedBefore_.insert(call.user).second && firstVisitGift_ > 0) {
        // Taking the gift clears it, so one command pays one player.
        const std::int64_t coins = std::exchange(firstVisitGift_, 0);
        Use<Wallet>().Credit(call.user, coins, "event gift");
        // The gift may be announced in several awards, which share its coins; the last takes what is left over.
        json::Array awards;
        const int parts = std::exchange(firstVisitGiftAwards_, 1);
        for (int i = 0; i < parts; ++i) {
          // Ten coins in three awards are announced as 3, 3 and 4. With fewer coins than awards
          // the early ones show 0 and the last shows them all; the sum is what the wallet was
          // credited.
          const std::int64_t share = coins / parts + (i + 1 == parts ? coins % parts : 0);
          awards.push_back(json::Object{{"Type", 0}, {"Title", "Coins"}, {"ItemID", 1}, {"Value", share}});
        }
        announced_[call.user].push_back(json::Object{{"Award", std::move(awards)}});
      }
      // Looking up a player without news creates an empty entry. The erase below removes it, along
      // with the moved-from array of a player who had some, so the next call starts from nothing.
      json::Array announced = std::move(announced_[call.user]);
      announced_.erase(call.user);
      // The records were written as things happened; their titles are said in the language of the call that takes them.
      const auto sayTitles = [&call](json::Value* list) {
        // The pointer is null when a record lacks the field; such a record passes through
        // unchanged.
        if (!list || !list->is_array()) return;
        for (json::Value& row : list->as_array()) {
          json::Value* title = row.is_object() ? row.as_object().if_contains("Title") : nullptr;
          if (title && title->is_string()) *title = call.Say(std::string_view(title->as_string()));
        }
      };
      for (json::Value& record : announced) {
        // Holds because the gift above, the VIP command and Announce each append an object.
        json::Object& fields = record.as_object();
        sayTitles(fields.if_contains("Award"));
        if (json::Value* vip = fields.if_contains("NewLevelVip"); vip && vip->is_object())
          sayTitles(vip->as_object().if_contains("Info"));
      }
      return announced;
    });
    Command("event first-visit-gift COINS [AWARDS]",
            "the next player who asks for the lobby's events for the first time gets "
            "this many coins, announced in the events' reward popup in AWARDS awards (1 unless told, up to 20000)",
            [this](Arguments& words) {
              firstVisitGift_ = words.Int();
              // At least one award, since the number divides the coins when the gift is handed
              // out.
              firstVisitGiftAwards_ = std::clamp(words.Int(1), 1, 20'000);
            });
    Command("event vip-level-up NAME LINES",
            "announces to the last buyer one more VIP level, named NAME, with LINES of its benefits (1 to 8), "
            "for the next time they ask for the lobby's events",
            [this](Arguments& words) {
              const std::string name = words.Word();
              const int lines = words.Int();
              // Set by Announce alone, so a purchase must have been credited before this command
              // can work.
              if (!lastBuyer_) throw CommandError("nobody has bought anything yet");
              // Keeps the index into kBenefits within its bounds in the loop below.
              if (lines < 1 || lines > static_cast<int>(std::size(kBenefits)))
                throw CommandError("a level lists 1 to {} benefits", std::size(kBenefits));
              json::Array info;
              for (int i = 0; i < lines; ++i)
                info.push_back(json::Object{{"Title", kBenefits[i].title}, {"Value", kBenefits[i].value}});
              // An announcement only: the player's VIP points and level stay as they are. The
              // empty award list keeps the record in the shape of the others, and the benefit
              // titles are translated when the record is fetched.
              announced_[*lastBuyer_].push_back(json::Object{
                  {"Award", json::Array{}},
                  {"NewLevelVip", json::Object{{"VipLevel", 0}, {"VipName", name}, {"Info", std::move(info)}}}});
            });
    Command("packs expect credited COUNT", "checks how many store purchases have been credited",
            [this](Arguments& words) {
              const auto count = static_cast<std::size_t>(words.Int());
              // Counts different tokens, so a purchase sent twice counts once, and first-visit
              // gifts do not count.
              if (credited_.size() != count)
                throw CommandError("{} purchases were credited, not {}", credited_.size(), count);
            });
  }

 private:
  // Matches the whole product name and returns null for an unknown one. The pointer leads into a
  // constant table, so it stays valid.
  static const Pack* Find(const std::string& product) {
    for (const Pack& pack : kPacks) {
      if (product == pack.product) return &pack;
    }
    return nullptr;
  }

  json::Object Credit(const ApiCall& call) {
    // This token, not the one in the header, decides whether the purchase is credited; the header
    // is only compared with it.
    const std::string token = call.Text("TokenIAP");
    if (call.request.headers.Find("TokenIAP").value_or("") != token)
      Complain("web: CreditGoogleV2's header has another token");
    const Pack* pack = Find(call.Text("ProductID"));
    // Must come before the token is recorded: a refused purchase then leaves its token unused, and
    // can still be credited when sent again with a known product.
    if (!pack || token.empty()) throw ApiRefusal{"This purchase is not known to the store."};
    // A token is credited once, however often it is sent; sending it again is a success that credits nothing.
    if (!credited_.insert(token).second) {
      call.successMessage = "This purchase has already been credited.";
      return json::Object{{"Consume", "done"}};
    }
    // Pack 3 pays 1,200,000 * 120 / 100 = 1,440,000 coins.
    const auto coins = static_cast<std::int64_t>(pack->coins * (100 + pack->percent) / 100);
    Use<Wallet>().Credit(call.user, coins, "coin pack");
    Announce(call.user, *pack, coins);
    call.successMessage = call.Say("{0} coins have been added to your account.", {GroupDigits(coins)});
    return json::Object{{"Consume", "done"}};
  }

  /// What a further VIP level lists, in order.
  struct Benefit {
    const char* title;
    const char* value;
  };
  // The VIP command takes its lines from the front: three lines are the daily gift, the top-up
  // bonus and the coin transfer.
  static constexpr Benefit kBenefits[] = {{"Daily gift", "x3"},    {"Top-up bonus", "15%"}, {"Coin transfer", "5%"},
                                          {"Own advisor", "24/7"}, {"Wheel turns", "+2"},   {"Shop bonus", "20%"},
                                          {"Room gift", "x2"},     {"Friend slots", "+50"}};

  /// A purchase brings a VIP point for each cent.
  void Announce(UserId user, const Pack& pack, std::int64_t coins) {
    lastBuyer_ = user;
    const int points = static_cast<int>(pack.dollars * 100);
    auto& vips = Use<VipPoints>();
    // Read before the points are added; otherwise the comparison further down could not see a
    // level change.
    const int before = VipPoints::LevelOf(vips.Points(user));
    vips.Add(user, points);
    const int total = vips.Points(user);
    const int current = VipPoints::LevelOf(total);
    // Describes a level by its number and the points it starts from, for both the current and the
    // next one.
    const auto vip = [](int number) {
      return json::Object{{"VipName", "VIP " + std::to_string(number)},
                          {"VipPoint", VipPoints::Threshold(number)},
                          {"Image", ""},
                          {"CheckSum", ""},
                          {"VipLevel", number}};
    };
    // The award's value is the full sum credited, bonus included. At the highest level there is no
    // further one, so NextVip repeats the current level instead of passing the end of the table.
    json::Object record{{"Award", json::Array{json::Object{{"Type", 0},
                                                           {"Title", "Coins"},
                                                           {"ItemID", 1},
                                                           {"Value", coins},
                                                           {"ItemType", 2},
                                                           {"ItemAmount", pack.dollars},
                                                           {"Currency", "USD"}}}},
                        {"CurrentVipPoint", total},
                        {"VipPoint", points},
                        {"CurrentVip", vip(current)},
                        {"NextVip", vip(std::min(current + 1, VipPoints::kLevels - 1))}};
    // Without a level change the field is left out, and the lobby handler skips it. A purchase
    // that climbs two levels at once announces the level reached, not the one between.
    if (before != current) {
      record["NewLevelVip"] =
          json::Object{{"VipLevel", current},
                       {"VipName", "VIP " + std::to_string(current)},
                       {"Info", json::Array{json::Object{{"Title", "Daily gift"}, {"Value", "x2"}}}}};
    }
    // Appended, so several purchases made before the player asks are all announced, in order.
    announced_[user].push_back(std::move(record));
  }

  int transactions_ = 0;
  std::optional<UserId> lastBuyer_;
  // Records wait here for each player until EventLobby takes them all.
  std::map<UserId, json::Array> announced_;
  std::set<std::string> credited_;
  // Players who have called EventLobby at least once, with or without a gift.
  std::set<UserId> askedBefore_;
  std::int64_t firstVisitGift_ = 0;
  int firstVisitGiftAwards_ = 1;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(CoinPacks);

}  // namespace ZUVI::sandbox
