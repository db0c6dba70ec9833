#include "fish/bonus/spin_lucky.h"

#include <cmath>

#include "base/coin_text.h"
#include "engine/render/text_block.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_table.h"
#include "fish/bonus/pick_panel.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_burst.h"
#include "fish/weapons/coin_effect.h"

namespace ZUVI {
namespace {

constexpr char kSpinTask[] = "spin";
/// How far from the wheel's middle a segment's name sits, in pixels.
constexpr float kNameRange = 132;
/// How far the wheel rises as it goes when the winner has no seat here.
constexpr float kNoSeatRise = 300;

}  // namespace

void SpinLucky::SetData(const CMD_S_MiniGame_Header& header) {
  moneyGet_ = header.totalGold;
  winner_ = header.userIdWin;
  users_ = header.users;
  if (std::ssize(users_) > kMostUsers) users_.resize(kMostUsers);
}

void SpinLucky::Init() {
  segments_ = 2 * static_cast<int>(users_.size());
  segmentUsers_.clear();
  if (const Ref<Text> money = node().Find<Text>("Wheel/Hub/Money")) money->SetText(std::to_string(moneyGet_));
  unitStep_ = segments_ > 0 ? static_cast<float>(360 / segments_) : 0;
  for (int i = 0; i < kSegments; ++i) {
    const Ref<Node> segment = node().Find("Wheel/Turn/Seg" + std::to_string(i));
    if (!segment) continue;
    segment->SetActive(i < segments_);
    if (i >= segments_) continue;
    const int user = i % static_cast<int>(users_.size());
    segmentUsers_.push_back(users_[user].userID);
    // Each segment is a share of a disc, filled anticlockwise from the top and turned to its place.
    segment->SetAngle(unitStep_ * static_cast<float>(i));
    if (const Ref<Image> picture = segment->Find<Image>("Picture")) {
      picture->SetPictureNamed("spin_disc_" + std::to_string(user));
      picture->SetFill(Fill::CounterClockwise);
      picture->SetFillAmount(unitStep_ / 360);
    }
    if (const Ref<Text> name = segment->Find<Text>("Name")) {
      const float middle = 90 + unitStep_ / 2;
      name->node().SetPosition(Vec2(std::cos(glm::radians(middle)), std::sin(glm::radians(middle))) * kNameRange);
      name->node().SetAngle(unitStep_ / 2);
      name->SetText(EscapeTags(users_[user].userName));
    }
    // The later of the winner's two segments is the one that stops under the pointer.
    if (users_[user].userID == winner_) rotationWiner_ = unitStep_ * static_cast<float>(i) + unitStep_ / 2;
  }
}

void SpinLucky::Show() {
  Stop(kSpinTask);
  KillTweensBelow(node());
  node().SetActive(true);
  node().SetOpacity(1);
  const Ref<Node> wheel = node().Find("Wheel");
  if (!wheel) return;
  wheel->SetPosition(Vec2(0, 0));
  wheel->SetScale(0);
  if (const Ref<Node> turn = wheel->Find("Turn")) turn->SetAngle(0);
  Init();
  ScaleTo(*wheel, 1, kGrow).Eased(Ease::OutBack).OwnedBy(this);
  After(kGrow, [this] { Rotate(); }, kSpinTask);
}

void SpinLucky::Rotate() {
  const Ref<Node> wheel = node().Find("Wheel");
  const Ref<Node> turn = node().Find("Wheel/Turn");
  if (!wheel || !turn) return;
  Random& random = Rng();
  // Whole turns first, clockwise; then the winner's segment is brought under the pointer.
  const float first = -360.0f * static_cast<float>(random.Int(8, 15));
  SpinTo(*turn, first, kFirstTurn).Eased(Ease::InQuint).OwnedBy(this);
  After(
      kFirstTurn,
      [this, turn] {
        const float last = -360.0f * static_cast<float>(Rng().Int(8, 15)) - rotationWiner_;
        SpinTo(*turn, last, kSecondTurn).Eased(Ease::OutCubic).OwnedBy(this);
      },
      kSpinTask);
  After(
      kFirstTurn + kSecondTurn,
      [this, wheel] {
        const int seat = BonusTable::SeatOf(winner_);
        const Vec2 middle(kScreenWidth / 2, kScreenHeight / 2);
        // A winner who sits at no seat of this room: the wheel rises a little from where it turned as it goes.
        const Vec2 to = seat >= 0 ? BonusTable::GunPoint(seat) : middle + Vec2(0, kNoSeatRise);
        InstantiateCoinUI::Instance().CoinExplossion();
        // Another seat's win is drawn as another seat's catch is, smaller and paler than the own.
        PlayAwardCoins(BonusTable::AwardLayerOver(node()), moneyGet_, BonusTable::IsOwnSeat(seat));
        PunchScale(*wheel, 0.1f, 0.6f).OwnedBy(this);
        After(
            kShowWin,
            [this, wheel, to, middle] {
              InstantiateCoinUI::Instance().DisableAllCoin();
              MoveTo(*wheel, to - middle, kClose).OwnedBy(this);
              ScaleTo(*wheel, 0, kClose).OwnedBy(this);
              After(kClose, [this] { node().SetActive(false); }, kSpinTask);
            },
            kSpinTask);
      },
      kSpinTask);
}

namespace BonusGames {

void dealMiniGameDetail(const CMD_S_MiniGame_Header& header) {
  SpinLucky* wheel = FindOrMakePanel<SpinLucky>("SpinLucky", true);
  if (!wheel) return;
  wheel->SetData(header);
  wheel->Show();
}

}  // namespace BonusGames
}  // namespace ZUVI
