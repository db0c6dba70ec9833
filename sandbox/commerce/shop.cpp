// The portal's coin shop: the offer in its groups, bought with the wallet's coins into the player's bag.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/digest.h"
#include "base/json.h"
#include "base/log.h"
#include "sandbox/core/wallet.h"
#include "sandbox/web/bag.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// One entry of the catalogue. Its id names the offer in a purchase, while its item is what lands
// in the bag.
struct Offer {
  int id;
  int item;
  int group;
  Texts groupName;
  Texts name;
  std::string picture;
  double price;
  // Above zero it replaces the price when the offer is bought.
  double promotion;
  // Shown to the client; the charge is worked out from the two prices alone.
  int percent;
  int bullets;
  double days;
  // The largest quantity of a single purchase, not a limit on what a player may own.
  int most;
  Texts detail;
};

/// Where the sandbox keeps the shop's offer, in three groups listed out of their order so that the client sorts them:
/// id, item, group, prices, bullets, days, how many one purchase may take, the picture and the texts in each language.
constexpr char kCatalogue[] = "commerce/shop-offers.json";

constexpr int kRenewSeconds = 3725;
constexpr int kCannonGroup = 7;
constexpr int kCharms = 5;
constexpr int kCharmSeconds = 3725;
constexpr int kDaySeconds = 86'400;
constexpr int kRenewals = 3;

class Shop : public Feature {
 public:
  explicit Shop(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    // Comes before the loop below, which tells the bag about each offer read here.
    ReadCatalogue();
    // Charms work for a while once activated from the bag, and cannons for the days that the shop names; bullets are
    // used in a fish room.
    for (const Offer& offer : offers_) {
      // The group decides how long an item works: a charm for a fixed time, a cannon for its days
      // (3 days are 259,200 seconds, and a part of a day is cut off), anything else for 0 seconds.
      Use<Bag>().Add({.id = offer.item,
                      .group = offer.group,
                      .groupName = offer.groupName,
                      .name = offer.name,
                      .level = 1,
                      .picture = std::string("commerce/") + offer.picture + ".png",
                      .detail = offer.detail,
                      .activeSeconds = offer.group == kCharms        ? kCharmSeconds
                                       : offer.group == kCannonGroup ? static_cast<int>(offer.days) * kDaySeconds
                                                                     : 0});
    }
    portal.Api("ShopOnlineGetInfo", [this](const ApiCall& call) { return Info(call); });
    portal.Api("ShopOnlineBuyItem", [this](const ApiCall& call) { return Buy(call); });
    Command(
        "shop hostile FLAG",
        "while on, the shop's names and descriptions are 320,000 characters long and every other price is below zero",
        [this](Arguments& words) { hostile_ = words.Flag(); });
    Command("shop refuse MESSAGE", "refuses the next purchase with MESSAGE",
            [this](Arguments& words) { refusal_ = words.Word(); });
    Command("shop expect item ITEM COUNT", "checks how many of an item the last buyer's bag holds",
            [this](Arguments& words) {
              const int item = words.Int();
              const int count = words.Int();
              // Looks at the total held, so earlier purchases of the same item count too.
              const int held = Use<Bag>().Of(lastBuyer_)[item];
              if (held != count) throw CommandError("the bag holds {} of item {}, not {}", held, item, count);
            });
  }

 private:
  void ReadCatalogue() {
    const std::optional<json::Value> offers = json::ParseValue(Use<WebServer>().ReadFile(kCatalogue).value_or(""));
    // Without the packed content (as in the unit tests) the shop simply sells nothing.
    if (!offers || !offers->is_array()) return Log::Warn("sandbox: no shop offers, {} is not served", kCatalogue);
    for (const json::Value& entry : offers->as_array()) {
      // A missing field reads as 0. The check below rejects that for the id, item, price and
      // count; for the promotion, bullets and days it simply means none.
      const auto number = [&](std::string_view field) { return json::Get<double>(entry, field).value_or(0); };
      const auto whole = [&](std::string_view field) { return json::Get<int>(entry, field).value_or(0); };
      // The texts are kept in words_ and the offer points to them. A deque does not move its
      // elements when it grows at the end, so those pointers stay valid while further offers are
      // read; a vector would not promise that.
      const auto text = [&](std::string_view field) { return TextsOf(entry, field, words_); };
      const Offer offer{.id = whole("id"),
                        .item = whole("item"),
                        .group = whole("group"),
                        .groupName = text("groupName"),
                        .name = text("name"),
                        .picture = json::Get<std::string>(entry, "picture").value_or(""),
                        .price = number("price"),
                        .promotion = number("promotion"),
                        .percent = whole("percent"),
                        .bullets = whole("bullets"),
                        .days = number("days"),
                        .most = whole("most"),
                        .detail = text("detail")};
      // Later code relies on this: Buy needs a price above zero and a count of at least one. A bad
      // entry is left out and the rest are still read.
      if (offer.id <= 0 || offer.item <= 0 || offer.price <= 0 || offer.most < 1) {
        Complain("shop: offer {} of {} has no id, item, price or count", offer.id, kCatalogue);
        continue;
      }
      offers_.push_back(offer);
    }
  }

  /// A text far longer than any field shows, as a hostile server sends.
  static std::string HostileText(const std::string& text) {
    // The added space makes each round longer even when the text is empty, so the loop ends. The
    // cut then gives exactly kHostileCharacters, counted in bytes.
    std::string longer;
    while (longer.size() < kHostileCharacters) longer += text + " ";
    return longer.substr(0, kHostileCharacters);
  }

  // Returns the picture's address and its checksum, in that order.
  std::pair<std::string, std::string> Picture(const std::string& id) const {
    return Use<WebServer>().Picture("commerce/" + id + ".png");
  }

  json::Object Info(const ApiCall& call) {
    json::Array items;
    bool negative = false;
    for (const Offer& offer : offers_) {
      const auto [image, sum] = Picture(offer.picture);
      // Flips with each offer while the hostile mode is on, so the first, third and fifth get the
      // negative price; with the mode off it stays false.
      negative = hostile_ && !negative;
      const std::string name = hostile_ ? HostileText(call.In(offer.name)) : call.In(offer.name);
      const std::string detail = hostile_ ? HostileText(call.In(offer.detail)) : call.In(offer.detail);
      // The hostile texts and prices exist in this answer alone. The stored offers keep their own,
      // and Buy charges by those.
      items.push_back(json::Object{
          {"ID", offer.id},
          {"ItemID", offer.item},
          {"Type", 1},
          {"Name", name},
          {"Price", negative ? -999'999'999'999 : offer.price},
          {"Promotion", offer.promotion},
          {"NumberPromotion", offer.percent},
          {"ItemInfo",
           json::Object{{"ItemID", offer.item}, {"DetailInfo", detail}, {"Image", image}, {"CheckSum", sum}}},
          {"GroupID", offer.group},
          {"GroupName", call.In(offer.groupName)},
          {"ExpiredDate", offer.days},
          {"NumberBullet", offer.bullets},
          {"NumberBuy", offer.most},
          {"Image", image},
          {"CheckSum", sum},
          {"Status", true}});
    }
    // The countdown is the same in each answer. CurrentReset counts this player's calls, starting
    // at 1.
    return json::Object{{"ItemData", items},
                        {"TimeCountDown", kRenewSeconds},
                        {"TotalReset", kRenewals},
                        {"CurrentReset", ++loads_[call.user]},
                        {"TimeCountDownSeconds", kRenewSeconds}};
  }

  json::Object Buy(const ApiCall& call) {
    if (call.Number("Type") != 1) Complain("web: ShopOnlineBuyItem has Type {}", call.Text("Type"));
    const Offer* offer = nullptr;
    // Runs through all offers, so of two with the same id the later one is sold. The pointer stays
    // valid because offers_ changes only while the shop is constructed.
    for (const Offer& known : offers_) {
      if (known.id == call.Number("ItemID")) offer = &known;
    }
    if (!offer) throw ApiRefusal{"This item is no longer for sale."};
    const std::int64_t quantity = call.Number("Quantity");
    // Checked before the price is worked out, so neither the charge nor the number added to the
    // bag can be zero or negative.
    if (quantity < 1 || quantity > offer->most) {
      Complain("web: ShopOnlineBuyItem asks for {} of offer {}", quantity, offer->id);
      throw ApiRefusal{"That many cannot be bought."};
    }
    // Comes after the checks above, so a malformed request does not use up the queued refusal, and
    // before the debit, so a refused player pays nothing.
    if (!refusal_.empty()) throw ApiRefusal{std::exchange(refusal_, {})};
    const double unit = offer->promotion > 0 ? offer->promotion : offer->price;
    // The unit price is cut to whole coins before it is multiplied. At a price of 10,000 and a
    // promotion of 8,000, three items cost 24,000.
    const auto price = static_cast<std::int64_t>(unit) * quantity;
    // The coins must be taken before the bag is filled: a player who cannot pay gets the refusal
    // and no item.
    if (!Use<Wallet>().Debit(call.user, price, "shop")) throw ApiRefusal{"You do not have enough coins."};
    Use<Bag>().Of(call.user)[offer->item] += static_cast<int>(quantity);
    lastBuyer_ = call.user;
    call.successCode = 1;
    // Read after the debit, so the client sees what is left.
    return json::Object{{"Coin", Use<Wallet>().Balance(call.user)},
                        {"ItemID", offer->item},
                        {"ItemName", call.In(offer->name)},
                        {"Price", price},
                        {"IsBuy", true},
                        {"NumberBuy", quantity}};
  }

  std::vector<Offer> offers_;
  /// The offers' texts, which the bag keeps as pointers.
  std::deque<std::string> words_;
  // How often each player has loaded the shop, sent as CurrentReset.
  std::map<UserId, int> loads_;
  UserId lastBuyer_ = 0;
  // Empty when no refusal is queued.
  std::string refusal_;
  static constexpr std::size_t kHostileCharacters = 320'000;
  bool hostile_ = false;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Shop);

}  // namespace ZUVI::sandbox
