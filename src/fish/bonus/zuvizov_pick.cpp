#include "fish/bonus/zuvizov_pick.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/bonus/bonus_progress.h"
#include "fish/bonus/bonus_table.h"
#include "fish/bonus/lat_hinh.h"
#include "fish/bonus/than_tai_floors.h"
#include "fish/room/battle_manager.h"
#include "fish/room/table_effects.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"

namespace ZUVI {
namespace {

constexpr int kLatHinhType = 1;
constexpr int kThanTaiType = 2;
constexpr int kZuvIzovType = 3;
constexpr char kEndTask[] = "end";
/// From the answer: the win rises at 3 s and slams into the middle at 4 s.
constexpr float kRise = 3, kSlam = 4;
/// From the slam: the board slides away after half a second, and the panel goes after six.
constexpr float kSlideDelay = 0.5f, kHideAfterSlam = 6;
/// The slam starts fifteen times the size and shrinks at twenty a second to twice the size.
constexpr float kSlamScale = 15, kSlamRest = 2, kSlamSpeed = 20;

}  // namespace

void BonusGameZuvIzovManager::SendPick(std::int32_t bonusId, int index) {
  BattleManager::Instance().SendZuvIzovChoice({.BonusID = bonusId, .ItemID = index});
}

void BonusGameZuvIzovManager::ShowResultChoice(const CMD_S_BonusGameZuvIzovResult& result) {
  StopCountdown();
  // A list that is not one number an item is dropped: the items keep what they showed.
  if (const auto values = ParseValues(result.ListValue.raw(), itemCount()); values && !values->empty())
    SetItemTexts(*values);
  // The round is over, also when the server picked for a player who never did: a tap on the board as it ends would
  // pick in a round that the server has closed.
  Lock();
  // An answer that names no chest still ends the round, which the room pays: the board closes rather than stay over
  // the room with nothing left to tap.
  if (result.ItemID < 0 || result.ItemID >= itemCount()) return Close(0);
  const int picked = result.ItemID;
  SetItemText(picked, result.ItemValue);
  OpenItem(picked);
  // The picked multiplier grows in, then beats.
  if (const Ref<Node> value = ItemAt(picked)->Find("Value")) {
    PunchScale(*value, 0.5f, 2, 1).Delay(0.5f).Loop().OwnedBy(this);
  }
  After(
      kOthersOpen,
      [this, picked] {
        for (int i = 0; i < itemCount(); ++i) {
          if (i != picked) OpenItem(i);
        }
      },
      kEndTask);
  CountMoney(result.Score);
  // Counted, the win rises off the top of the screen...
  After(
      kRise,
      [this] {
        Node* win = money();
        if (!win) return;
        KeepOnScreen(*win);
        MoveTo(*win, Vec3(win->position().x, kScreenHeight, win->position().z), 1).Eased(Ease::Linear).OwnedBy(this);
      },
      kEndTask);
  // ... and slams into the middle while the board slides away, then flies to the winner's gun.
  After(kSlam, [this] { Slam(); }, kEndTask);
}

void BonusGameZuvIzovManager::Slam() {
  SlideAway(kSlideDelay);
  HideAfter(kHideAfterSlam);
  TableEffects::PlayCashCoinEffect();
  Node* win = money();
  if (!win) return;
  KillTweens(*win);
  win->SetOpacity(0);
  win->SetPosition(Vec3(0, 0, win->position().z));
  win->SetScale(kSlamScale);
  FadeTo(*win, 1, 1).Eased(Ease::Linear).OwnedBy(this);
  ScaleTo(*win, kSlamRest, (kSlamScale - kSlamRest) / kSlamSpeed).Eased(Ease::Linear).OwnedBy(this);
  After(
      1,
      [this] {
        Notify(KeyAction::DuvEzCoinEffect_PlayBigCoin);
        Node* landed = money();
        if (!landed) return;
        MoveTo(*landed, WinnerPoint(), 1).Delay(1).Eased(Ease::Linear).OwnedBy(this);
        ScaleTo(*landed, 0, 1).Delay(1).Eased(Ease::Linear).OwnedBy(this);
      },
      kEndTask);
}

namespace BonusGames {

void dealBonusGameBegin(const CMD_S_BonusGameBegin& begin) {
  // Any start fills the progress frame, even of a bonus that this room does not play.
  BonusProgress::Fill(begin.Point);
  if (begin.Type == kLatHinhType) return BeginLatHinh(begin);
  if (begin.Type == kThanTaiType) return BeginThanTai(begin);
  if (begin.Type == kZuvIzovType) BeginRound<BonusGameZuvIzovManager>(begin);
}

void dealBonusGameZuvIzovResult(const CMD_S_BonusGameZuvIzovResult& result) {
  // Every result ends the round, and the seat's money is the server's, whether or not a board is shown.
  if (BonusGameZuvIzovManager* panel = ShownPanel<BonusGameZuvIzovManager>()) panel->ShowResultChoice(result);
  BonusTable::EndRound(result.UserID, result.FishScore);
}

}  // namespace BonusGames
}  // namespace ZUVI
