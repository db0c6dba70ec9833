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
  Texts groupName;
  Texts name;
  const char* picture;
  double price;
  double promotion;
  int percent;
  int bullets;
  double days;
  int most;
  Texts detail;
};

// Three groups, listed out of their order so that the client sorts them.
constexpr Texts kCannons{"Súng", "Cannons", "炮台", "កាំភ្លើងធំ", "ปืนใหญ่"};
constexpr Texts kBullets{"Đạn", "Bullets", "子弹", "គ្រាប់កាំភ្លើង", "กระสุน"};
constexpr Texts kCharmGroup{"Bùa may mắn", "Charms", "护身符", "គ្រឿងរាសី", "เครื่องราง"};

constexpr Offer kOffers[] = {
    {15,
     101,
     7,
     kCannons,
     {"Súng San Hô", "Coral Cannon", "珊瑚炮", "កាំភ្លើងផ្កាថ្ម", "ปืนใหญ่ปะการัง"},
     "gun_coral",
     100'000,
     80'000,
     20,
     500,
     7,
     3,
     {"Khẩu súng bằng san hô và đồng thau. Đạn bắn ra hơi tỏa rộng.",
      "A cannon of coral and brass. Its shots spread a little.", "由珊瑚与黄铜打造的炮台，炮弹会稍稍散开。",
      "កាំភ្លើងធំធ្វើពីផ្កាថ្ម និងលង្ហិន។ គ្រាប់របស់វារាយចេញបន្តិច។", "ปืนใหญ่จากปะการังและทองเหลือง กระสุนกระจายออกเล็กน้อย"}},
    {16,
     102,
     7,
     kCannons,
     {"Súng Bão Tố", "Storm Cannon", "风暴炮", "កាំភ្លើងព្យុះ", "ปืนใหญ่พายุ"},
     "gun_storm",
     250'000,
     0,
     0,
     1'000,
     15,
     2,
     {"Tia sét chạy dọc nòng súng. Mỗi phát bắn trúng hai lần.",
      "Lightning runs along the barrel. Each shot strikes twice.", "闪电沿着炮管奔流，每一发都会击中两次。",
      "រន្ទះរត់តាមបំពង់កាំភ្លើង។ គ្រាប់នីមួយៗវាយពីរដង។", "สายฟ้าวิ่งไปตามลำกล้อง ยิงแต่ละนัดโดนสองครั้ง"}},
    {17,
     103,
     7,
     kCannons,
     {"Súng Rồng", "Dragon Cannon", "神龙炮", "កាំភ្លើងនាគ", "ปืนใหญ่มังกร"},
     "gun_dragon",
     900'000,
     750'000,
     17,
     3'000,
     30,
     1,
     {"Hơi thở của rồng thiêu rụi cả một đàn cá.", "The dragon's breath burns through a whole shoal.",
      "龙息能烧穿整个鱼群。", "ដង្ហើមនាគដុតឆេះហ្វូងត្រីទាំងមូល។", "ลมหายใจมังกรเผาผ่านฝูงปลาทั้งฝูง"}},
    {21,
     201,
     3,
     kBullets,
     {"Đạn Ngọc Trai", "Pearl Bullets", "珍珠子弹", "គ្រាប់គុជ", "กระสุนไข่มุก"},
     "bullet_pearl",
     20'000,
     0,
     0,
     200,
     0,
     10,
     {"Hai trăm viên ngọc trai cho mọi khẩu súng.", "Two hundred pearls for any cannon.",
      "两百颗珍珠，任何炮台都能用。", "គុជពីររយគ្រាប់ សម្រាប់កាំភ្លើងណាក៏បាន។", "ไข่มุกสองร้อยเม็ด ใช้ได้กับปืนใหญ่ทุกกระบอก"}},
    {22,
     202,
     3,
     kBullets,
     {"Đạn Vàng", "Gold Bullets", "黄金子弹", "គ្រាប់មាស", "กระสุนทองคำ"},
     "bullet_gold",
     60'000,
     50'000,
     16,
     800,
     0,
     10,
     {"Tám trăm phát đạn vàng.", "Eight hundred golden shots.", "八百发黄金炮弹。", "គ្រាប់មាសប្រាំបីរយគ្រាប់។",
      "กระสุนทองคำแปดร้อยนัด"}},
    {31,
     301,
     5,
     kCharmGroup,
     {"Vỏ Sò May Mắn", "Lucky Shell", "幸运贝壳", "សំបកខ្យងសំណាង", "เปลือกหอยนำโชค"},
     "charm_shell",
     40'000,
     0,
     0,
     0,
     3,
     5,
     {"Mỗi lần bắt cá được thêm một chút trong ba ngày.", "Catches bring a little more for three days.",
      "三天内每次捕获都多得一些。", "ការចាប់ត្រីបានច្រើនជាងមុនបន្តិច រយៈពេលបីថ្ងៃ។", "จับปลาได้เพิ่มขึ้นเล็กน้อยเป็นเวลาสามวัน"}},
    {32,
     302,
     5,
     kCharmGroup,
     {"Rùa Ngọc Bích", "Jade Turtle", "翡翠龟", "អណ្តើកត្បូងមរកត", "เต่าหยก"},
     "charm_turtle",
     120'000,
     0,
     0,
     0,
     7,
     5,
     {"Chú rùa canh giữ xu của bạn trong một tuần.", "The turtle guards your coins for a week.",
      "神龟守护你的金币一周。", "អណ្តើកការពារកាក់របស់អ្នករយៈពេលមួយសប្តាហ៍។", "เต่าคอยปกป้องเหรียญของคุณเป็นเวลาหนึ่งสัปดาห์"}},
    {23,
     203,
     3,
     kBullets,
     {"Đạn Bạc", "Silver Bullets", "白银子弹", "គ្រាប់ប្រាក់", "กระสุนเงิน"},
     "bullet_silver",
     30'000,
     0,
     0,
     400,
     0,
     10,
     {"Bốn trăm phát đạn bạc sáng loáng.", "Four hundred bright silver shots.", "四百发闪亮的白银炮弹。",
      "គ្រាប់ប្រាក់ភ្លឺចែងចាំងបួនរយគ្រាប់។", "กระสุนเงินแวววาวสี่ร้อยนัด"}},
    {24,
     204,
     3,
     kBullets,
     {"Đạn Lửa", "Fire Bullets", "火焰子弹", "គ្រាប់ភ្លើង", "กระสุนไฟ"},
     "bullet_fire",
     90'000,
     75'000,
     17,
     1'200,
     0,
     10,
     {"Một nghìn hai trăm phát đạn rực lửa.", "Twelve hundred blazing shots.", "一千二百发烈焰炮弹。",
      "គ្រាប់ឆេះសន្ធោសន្ធៅមួយពាន់ពីររយគ្រាប់។", "กระสุนลุกโชนหนึ่งพันสองร้อยนัด"}},
    {25,
     205,
     3,
     kBullets,
     {"Đạn Băng", "Ice Bullets", "寒冰子弹", "គ្រាប់ទឹកកក", "กระสุนน้ำแข็ง"},
     "bullet_ice",
     120'000,
     0,
     0,
     1'600,
     0,
     10,
     {"Một nghìn sáu trăm phát đạn lạnh giá.", "Sixteen hundred frosty shots.", "一千六百发寒霜炮弹。",
      "គ្រាប់ត្រជាក់មួយពាន់ប្រាំមួយរយគ្រាប់។", "กระสุนเย็นเยือกหนึ่งพันหกร้อยนัด"}},
    {26,
     206,
     3,
     kBullets,
     {"Đạn Sấm Sét", "Thunder Bullets", "雷霆子弹", "គ្រាប់រន្ទះ", "กระสุนสายฟ้า"},
     "bullet_thunder",
     200'000,
     160'000,
     20,
     3'000,
     0,
     10,
     {"Ba nghìn phát đạn nổ vang như sấm.", "Three thousand shots that crack like thunder.", "三千发如雷鸣般的炮弹。",
      "គ្រាប់បីពាន់ដែលផ្ទុះដូចផ្គរលាន់។", "กระสุนสามพันนัดที่ดังสนั่นเหมือนฟ้าร้อง"}},
    {33,
     303,
     5,
     kCharmGroup,
     {"Ngọc Trai Ánh Trăng", "Moon Pearl", "月光珍珠", "គុជពន្លឺព្រះចន្ទ", "ไข่มุกแสงจันทร์"},
     "charm_pearl",
     80'000,
     0,
     0,
     0,
     5,
     5,
     {"Cá vàng xuất hiện thường hơn trong năm ngày.", "Golden fish come more often for five days.",
      "五天内金色的鱼更常出现。", "ត្រីមាសលេចមកញឹកជាងមុន រយៈពេលប្រាំថ្ងៃ។", "ปลาทองปรากฏบ่อยขึ้นเป็นเวลาห้าวัน"}},
    {34,
     304,
     5,
     kCharmGroup,
     {"Sao Biển Đỏ", "Red Starfish", "红海星", "ផ្កាយសមុទ្រក្រហម", "ดาวทะเลสีแดง"},
     "charm_star",
     60'000,
     50'000,
     16,
     0,
     3,
     5,
     {"Mỗi nhiệm vụ được thêm một phần thưởng nhỏ trong ba ngày.",
      "Each mission brings a small extra reward for three days.", "三天内每个任务都多一份小奖励。",
      "បេសកកម្មនីមួយៗផ្តល់រង្វាន់បន្ថែមតិចតួច រយៈពេលបីថ្ងៃ។", "ทุกภารกิจได้รางวัลพิเศษเล็กน้อยเป็นเวลาสามวัน"}},
};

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
    // Charms work for a while once activated from the bag, and cannons for the days that the shop names; bullets are
    // used in a fish room.
    for (const Offer& offer : kOffers) {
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
              const int held = Use<Bag>().Of(lastBuyer_)[item];
              if (held != count) throw CommandError("the bag holds {} of item {}, not {}", held, item, count);
            });
  }

 private:
  /// A text far longer than any field shows, as a hostile server sends.
  static std::string HostileText(const std::string& text) {
    std::string longer;
    while (longer.size() < kHostileCharacters) longer += text + " ";
    return longer.substr(0, kHostileCharacters);
  }

  std::pair<std::string, std::string> Picture(const std::string& id) const {
    return Use<WebServer>().Picture("commerce/" + id + ".png");
  }

  json::Object Info(const ApiCall& call) {
    json::Array items;
    bool negative = false;
    for (const Offer& offer : kOffers) {
      const auto [image, sum] = Picture(offer.picture);
      negative = hostile_ && !negative;
      const std::string name = hostile_ ? HostileText(call.In(offer.name)) : call.In(offer.name);
      const std::string detail = hostile_ ? HostileText(call.In(offer.detail)) : call.In(offer.detail);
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
    return json::Object{{"ItemData", items},
                        {"TimeCountDown", kRenewSeconds},
                        {"TotalReset", kRenewals},
                        {"CurrentReset", ++loads_[call.user]},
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
                        {"ItemName", call.In(offer->name)},
                        {"Price", price},
                        {"IsBuy", true},
                        {"NumberBuy", quantity}};
  }

  std::map<UserId, int> loads_;
  UserId lastBuyer_ = 0;
  std::string refusal_;
  static constexpr std::size_t kHostileCharacters = 320'000;
  bool hostile_ = false;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Shop);

}  // namespace ZUVI::sandbox
