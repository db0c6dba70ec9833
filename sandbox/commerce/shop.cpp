// The portal's coin shop: the offer in its groups, bought with the wallet's coins into the player's bag.
#include <map>

#include "base/digest.h"
#include "sandbox/core/wallet.h"
#include "sandbox/web/bag.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Offer {
  int id;
  int item;
  int group;
  const char* groupName;
  const char* name;
  const char* picture;
  double price;
  double promotion;
  int percent;
  int bullets;
  double days;
  int most;
  const char* detail;
};

// Three groups, listed out of their order so that the client sorts them.
constexpr Offer kOffers[] = {
    {15, 101, 7, "Cannons", "Coral Cannon", "gun_coral", 100'000, 80'000, 20, 500, 7, 3,
     "A cannon of coral and brass. Its shots spread a little."},
    {16, 102, 7, "Cannons", "Storm Cannon", "gun_storm", 250'000, 0, 0, 1'000, 15, 2,
     "Lightning runs along the barrel. Each shot strikes twice."},
    {17, 103, 7, "Cannons", "Dragon Cannon", "gun_dragon", 900'000, 750'000, 17, 3'000, 30, 1,
     "The dragon's breath burns through a whole shoal."},
    {21, 201, 3, "Bullets", "Pearl Bullets", "bullet_pearl", 20'000, 0, 0, 200, 0, 10,
     "Two hundred pearls for any cannon."},
    {22, 202, 3, "Bullets", "Gold Bullets", "bullet_gold", 60'000, 50'000, 16, 800, 0, 10,
     "Eight hundred golden shots."},
    {31, 301, 5, "Charms", "Lucky Shell", "charm_shell", 40'000, 0, 0, 0, 3, 5,
     "Catches bring a little more for three days."},
    {32, 302, 5, "Charms", "Jade Turtle", "charm_turtle", 120'000, 0, 0, 0, 7, 5,
     "The turtle guards your coins for a week."},
};

constexpr int kRenewSeconds = 3725;
constexpr int kCharms = 5;
constexpr int kCharmSeconds = 3725;
constexpr int kRenewals = 3;

class Shop : public Feature {
 public:
  explicit Shop(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    // Charms work for a while once activated from the bag; cannons and bullets are used in a fish room.
    for (const Offer& offer : kOffers) {
      Use<Bag>().Add({.id = offer.item,
                      .group = offer.group,
                      .groupName = offer.groupName,
                      .name = offer.name,
                      .level = 1,
                      .picture = std::string("commerce/") + offer.picture + ".png",
                      .detail = offer.detail,
                      .activeSeconds = offer.group == kCharms ? kCharmSeconds : 0});
    }
    portal.Api("ShopOnlineGetInfo", [this](const ApiCall& call) { return Info(call.user); });
    portal.Api("ShopOnlineBuyItem", [this](const ApiCall& call) { return Buy(call); });
    Command("shop refuse MESSAGE", "refuses the next purchase with MESSAGE",
            [this](Arguments& words) { refusal_ = words.Word(); });
    Command("shop expect item ITEM COUNT", "checks how many of an item the last buyer's bag holds",
            [this](Arguments& words) {
              const int item = words.Int();
              const int count = words.Int();
              const int held = Use<Bag>().Of(lastBuyer_)[item];
              if (held != count) throw CommandError("the bag holds {} of item {}, not {}", held, item, count);
            });
  }

 private:
  std::pair<std::string, std::string> Picture(const std::string& id) const {
    return Use<WebServer>().Picture("commerce/" + id + ".png");
  }

  json::Object Info(UserId user) {
    json::Array items;
    for (const Offer& offer : kOffers) {
      const auto [image, sum] = Picture(offer.picture);
      items.push_back(json::Object{
          {"ID", offer.id},
          {"ItemID", offer.item},
          {"Type", 1},
          {"Name", offer.name},
          {"Price", offer.price},
          {"Promotion", offer.promotion},
          {"NumberPromotion", offer.percent},
          {"ItemInfo",
           json::Object{{"ItemID", offer.item}, {"DetailInfo", offer.detail}, {"Image", image}, {"CheckSum", sum}}},
          {"GroupID", offer.group},
          {"GroupName", offer.groupName},
          {"ExpiredDate", offer.days},
          {"NumberBullet", offer.bullets},
          {"NumberBuy", offer.most},
          {"Image", image},
          {"CheckSum", sum},
          {"Status", true}});
    }
    return json::Object{{"ItemData", items},
                        {"TimeCountDown", kRenewSeconds},
                        {"TotalReset", kRenewals},
                        {"CurrentReset", ++loads_[user]},
                        {"TimeCountDownSeconds", kRenewSeconds}};
  }

  json::Object Buy(const ApiCall& call) {
    if (call.Number("Type") != 1) Complain("web: ShopOnlineBuyItem has Type {}", call.Text("Type"));
    const Offer* offer = nullptr;
    for (const Offer& known : kOffers) {
      if (known.id == call.Number("ItemID")) offer = &known;
    }
    if (!offer) throw ApiRefusal{"This item is no longer for sale."};
    const std::int64_t quantity = call.Number("Quantity");
    if (quantity < 1 || quantity > offer->most) {
      Complain("web: ShopOnlineBuyItem asks for {} of offer {}", quantity, offer->id);
      throw ApiRefusal{"That many cannot be bought."};
    }
    if (!refusal_.empty()) throw ApiRefusal{std::exchange(refusal_, {})};
    const double unit = offer->promotion > 0 ? offer->promotion : offer->price;
    const auto price = static_cast<std::int64_t>(unit) * quantity;
    if (!Use<Wallet>().Debit(call.user, price, "shop")) throw ApiRefusal{"You do not have enough coins."};
    Use<Bag>().Of(call.user)[offer->item] += static_cast<int>(quantity);
    lastBuyer_ = call.user;
    call.successCode = 1;
    return json::Object{{"Coin", Use<Wallet>().Balance(call.user)},
                        {"ItemID", offer->item},
                        {"ItemName", offer->name},
                        {"Price", price},
                        {"IsBuy", true},
                        {"NumberBuy", quantity}};
  }

  std::map<UserId, int> loads_;
  UserId lastBuyer_ = 0;
  std::string refusal_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Shop);

}  // namespace ZUVI::sandbox
