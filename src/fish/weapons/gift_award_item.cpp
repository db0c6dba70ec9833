/*
 * Runs a gift's whole showing as one task, from growing in the middle of the screen to destroying
 * its own node. `InitData` must come before the start, because `Play` reads the fields it fills.
 * For a bullet bonus `Play` also raises the own seat's flags on the table, waits out `CountDown`,
 * and leaves it to `EndBonus` to lower them again.
 */
#include "fish/weapons/gift_award_item.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/coin_text.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "framework/notices/notify_manager.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{kScreenWidth, kScreenHeight};
/// The gift's picture by type, and where its value stands on it.
constexpr const char* kPictures[] = {"",         "gift_card", "gift_free", "gift_fast", "gift_double", "gift_jackpot",
                                     "gift_spin"};
// Same order and length as `kPictures`, both indexed by `GiftType`: a new type needs an entry in
// each.
constexpr Vec2 kValueOffsets[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -62}, {0, 55}, {0, 55}};

}  // namespace

Vec2 GiftAwardItem::CornerOf(Vec2 muzzle) {
  // A muzzle exactly on the middle line counts as right or top: the seat at (640, 44) on a 1280 by
  // 720 screen gets (1150, 165).
  return {muzzle.x < kScreen.x / 2 ? 140.0f : 1150.0f, muzzle.y < kScreen.y / 2 ? 165.0f : 560.0f};
}

float GiftAwardItem::BonusSeconds(std::string_view milliseconds) {
  const double seconds = ParseNumber<double>(milliseconds).value_or(0) / 1000;
  // "15000" gives 15 s; "7200000" would be 7200 s and is cut to 3600.
  if (seconds >= 0 && seconds <= kMostBonusSeconds) return static_cast<float>(seconds);
  Log::Warn("A gift's bullet bonus of {} ms is cut to {} s", milliseconds, seconds < 0 ? 0 : kMostBonusSeconds);
  return seconds < 0 ? 0.0f : static_cast<float>(kMostBonusSeconds);
}

std::string GiftAwardItem::ValueText(GiftType type, const std::string& value) {
  // Part seconds are dropped, so "1500" shows as 1s.
  if (IsBulletGift(type)) return fmt::format("{}s", static_cast<int>(BonusSeconds(value)));
  if (type == GiftType::GiftCard) return GroupDigits(ParseNumber<std::int64_t>(value).value_or(0));
  return value;
}

void GiftAwardItem::InitData(std::vector<std::string> details, bool otherTable, float valueNumber,
                             std::string valueText, GiftType type, int seatNo) {
  details_ = std::move(details);
  otherTable_ = otherTable;
  valueNumber_ = valueNumber;
  valueText_ = std::move(valueText);
  type_ = type;
  seatNo_ = seatNo;
  GameTableUI* table = GameTableUI::Instance();
  const GamePlayer* seat = table ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  isMe_ = seat && seat->isMe;
  // A seat without a player or cannon falls back to its fixed place, and a seat number of -1 to
  // that of seat 0.
  const Vec2 muzzle = seat && seat->gun() ? seat->gun()->Position() : SeatPosition(std::max(seatNo, 0));
  // Holds the muzzle for now; `Play` turns it into the corner.
  posTarget_ = muzzle;
  const auto index = static_cast<std::size_t>(type);
  if (index < std::size(kPictures)) {
    SetPicture(node(), "Picture", kPictures[index]);
    if (const Ref<Node> value = node().Find("Value")) value->SetPosition(Vec3(kValueOffsets[index], 0));
  }
  // Nothing shows until `Play` scales it up.
  node().SetScale(Vec3(0, 0, 1));
}

void GiftAwardItem::OnStarted() { Start(Play(), "play"); }

Task GiftAwardItem::Play() {
  // Both clocks are read before the first wait, so that `CountDown` can compare how far each has
  // run since.
  arrivedReal_ = RealTime();
  arrivedGame_ = GameTime();
  SetText(node(), "Value", valueText_);
  if (IsBulletGift(type_))
    awardBulletSecond_ = static_cast<int>(std::clamp(valueNumber_, 0.0f, static_cast<float>(kMostBonusSeconds)));
  GameTableUI* table = GameTableUI::Instance();
  if ((type_ == GiftType::GiftBulletFast || type_ == GiftType::GiftBulletX2) && details_.size() == 4) {
    if (type_ == GiftType::GiftBulletX2) {
      if (const Ref<Node> x = node().Find("TextX")) {
        x->SetActive(true);
        SetText(node(), "TextX", "X" + details_[3]);
      }
    } else if (isMe_ && table) {
      // A factor that cannot be read counts as 1, the normal rate.
      table->AwardBulletValue = std::clamp(ParseNumber<int>(details_[3]).value_or(1), 1, kMostFireFactor);
      table->ReloadAwardValueForGun();
    }
  }
  if (details_.size() >= 3 && !details_[2].empty()) ShowNotify(details_[2]);
  posTarget_ = CornerOf(posTarget_);

  co_await Seconds(0.1);
  ScaleTo(node(), Vec3(1.1f, 1.1f, 1), 0.5f).OwnedBy(this);
  ScaleTo(node(), Vec3(1, 1, 1), 0.2f).Delay(0.5f).OwnedBy(this);
  co_await Seconds(2.4);
  ScaleTo(node(), Vec3(1, 1, 1), 0.5f).Eased(Ease::OutExpo).OwnedBy(this);
  co_await Seconds(2);

  // The flight to the seat's corner.
  if (IsBulletGift(type_) && isMe_ && table && !otherTable_) {
    // The flags go up only now, 4.5 s into the showing, and `EndBonus` lowers them by the same
    // tests of seat and type. A gift from another table skips both this and the countdown.
    if (type_ == GiftType::GiftBulletFree) {
      table->IsFreeFire = true;
    } else {
      table->IsOnGiftBulletFastOrX2 = true;
    }
    if (GamePlayer* me = table->Me()) me->SetCanChangeGun(false);
  }
  // The node's position counts from the middle of the screen: the corner (140, 165) becomes (-500,
  // -195) on 1280 by 720.
  MoveTo(node(), Vec3(posTarget_ - kScreen * 0.5f, 0), 0.5f).Eased(Ease::OutExpo).OwnedBy(this);
  ScaleTo(node(), Vec3(0.5f, 0.5f, 1), 0.5f).Eased(Ease::OutExpo).OwnedBy(this);
  co_await Seconds(0.5);
  if (!otherTable_ && IsBulletGift(type_)) co_await CountDown();
  co_await Disappear();
}

Task GiftAwardItem::CountDown() {
  // The bonus bullets last by the clock, as the server keeps them, whatever pace a tide gives the sea: time in the
  // background while the gift came in is already gone from them.
  const double late = (RealTime() - arrivedReal_) - (GameTime() - arrivedGame_);
  // If 25 s passed by the clock but only 5 in the game, 20 are lost and a 30 s bonus starts at 10.
  // A game running ahead of the clock adds nothing.
  const int from = std::clamp(awardBulletSecond_ - static_cast<int>(std::max(0.0, late)), 0, awardBulletSecond_);
  // The namespace must be spelled out, since the member of the same name hides the free function.
  co_await ZUVI::CountDown(ZUVI::Countdown(from), [this](int left) {
    awardBulletSecond_ = left;
    SetText(node(), "Value", fmt::format("{}s", left));
  });
  EndBonus();
}

void GiftAwardItem::EndBonus() {
  // Looked up afresh, as the table may have gone during the countdown.
  GameTableUI* table = GameTableUI::Instance();
  if (!isMe_ || !table) return;
  table->AwardBulletValue = 1;
  // The cannon is told to reload after the factor is back at 1, so that it picks up the normal
  // rate.
  table->ReloadAwardValueForGun();
  if (type_ == GiftType::GiftBulletFree) {
    table->IsFreeFire = false;
  } else {
    table->IsOnGiftBulletFastOrX2 = false;
  }
  if (GamePlayer* me = table->Me()) me->SetCanChangeGun(true);
}

Task GiftAwardItem::Disappear() {
  ScaleTo(node(), Vec3(1.1f, 1.1f, 1), 0.2f).OwnedBy(this);
  ScaleTo(node(), Vec3(0, 0, 1), 0.5f).Delay(0.2f).OwnedBy(this);
  // The two scalings end after 0.2 + 0.5 = 0.7 s, so the node goes only once it has shrunk away.
  co_await Seconds(0.8);
  node().Destroy();
}

ZUVI_SCRIPT(GiftAwardItem)

}  // namespace ZUVI
