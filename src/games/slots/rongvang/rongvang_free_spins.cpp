// RongVang's free spins: the dialog that counts them in, which its button or its time starts; the dragons that fly
// into the lantern as fire balls; and the dragon round that sets them on the reels and closes the series.
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/rongvang/rongvang_machine.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::RONGVANG {
namespace {

constexpr double kFlight = 0.6;
constexpr double kFireLife = 5;
constexpr double kDragonsLeave = 7.3;  ///< From a dragon round's result.
constexpr float kBow = 120;            ///< How far a fire ball's path bows away from the straight line.

int CountdownOf(const SLOTS::WinSettings& wins) { return std::max(wins.free.DurationCountDown, 1); }

}  // namespace

Task RongVangMachine::FreeDialog(int spins) {
  Stop("wins");
  cells_->UnlightAll();
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Service<XarnGameConfigManager>().Config.RongVang);
  const int countdown = CountdownOf(wins);
  screen().SetGuiButtonState(false);
  if (wins.free.IsShake) ShakeScreen(wins.free.DurationCountDown);
  flags.free = true;
  flags.freeLeft = spins;
  freeStarted_ = false;
  closing_ = false;
  keptAuto_ = screen().IsAutoSpin();
  if (keptAuto_) screen().SetAutoSpin(false);
  Node& dialog = node().At("FreeDialog");
  SetText(dialog, "Box/Count", std::to_string(spins));
  SetVisible(dialog, "Box/Start", false);
  dialog.SetActive(true);
  screen().Play(sounds().freeSpinBegin);
  screen().PlayMusic(sounds().freeSpinMusic);
  screen().ShowNotification(Tr("key_slot_rongvang_auto_spin_free_game"));
  screen().ShowTimeCountdownNotification(Tr("key_slot_rongvang_notify_count_down"), countdown);
  SetText(node(), "Bottom/Spin/Free/Count", std::to_string(spins));
  // The dialog takes a tap after a second, and starts the series by itself a little after its countdown. One start
  // only: the tap ends this wait, and with it the time.
  co_await Seconds(1);
  SetVisible(dialog, "Box/Start", true);
  const double until = World::Current().clock().game_time() + countdown + 1;
  co_await Until([this, until] { return freeStarted_ || World::Current().clock().game_time() >= until; });
  if (!freeStarted_) StartFree();
}

void RongVangMachine::StartFree() {
  if (freeStarted_ && freeRunning_) return;
  freeStarted_ = true;
  freeRunning_ = true;
  justStarted_ = true;
  StillScreen();
  Node& dialog = node().At("FreeDialog");
  SetVisible(dialog, "Box/Start", false);
  dialog.SetActive(false);
  SetVisible(node(), "Lantern", true);
  SetVisible(node(), "Bottom/Spin/Icon", false);
  SetVisible(node(), "Bottom/Spin/Free", true);
  screen().Play("rv_fireball");
  screen().ClearAllNotifications();
  // A series resumed from an idle machine spins from here; one just won goes on inside its spin's cycle.
  if (cycle().IsIdle() && !IsRunning("held series")) After(1, [this] { cycle().Spin(); }, "first free spin");
}

void RongVangMachine::CountDragons() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (board_.At(column, row) != kWild) continue;
      FlyFireBall(reels().CellHome(column, row), true);
      ++dragons_;
    }
  }
  ShowDragonCount();
}

void RongVangMachine::FlyFireBall(const Vec3& cell, bool toLantern) {
  Node& layer = node().At("Fireballs");
  Node& ball = layer.At("_ball").Clone(layer);
  ball.SetActive(true);
  const Vec3 lantern = layer.ToLocal(node().At("Lantern/Picture").WorldPosition());
  const Vec3 there = layer.ToLocal(cell);
  const Vec3 from = toLantern ? there : lantern;
  const Vec3 to = toLantern ? lantern : there;
  // The ball bows away from the straight line, down from a high start and up from a low one.
  const Vec3 bow(0, from.y > 0 ? -kBow : kBow, 0);
  ball.SetPosition(from);
  FollowPath(ball, {from, from + bow, to + bow, to}, static_cast<float>(kFlight)).Eased(Ease::Linear);
  screen().Play("rv_fireball");
  After(0.25, [this] {
    if (const Ref<Animator> lantern = node().Find<Animator>("Lantern")) lantern->SetTrigger("HitLantern");
  });
  ball.DestroyAfter(kFireLife);
}

void RongVangMachine::ShowDragonCount() {
  SetVisible(node(), "Lantern/Badge", dragonsKnown_);
  SetText(node(), "Lantern/Badge/Count", std::to_string(dragons_));
}

Task RongVangMachine::DragonRound() {
  // Seconds from the result: the dragons leave the lantern for their cells from 3.75 s on, one a tenth apart, each is
  // there half a second after its fire ball sets off, and they all leave the reels at 7.3 s.
  Start(
      [this]() -> Task {
        co_await Seconds(0.25 + 3.5);
        const int count = static_cast<int>(dragonCells_.size());
        for (int i = 0; i < count; ++i) {
          PlaceDragon(i, dragonCells_[i]);
          co_await Seconds(0.1);
        }
        co_await Seconds(std::max(kDragonsLeave - 3.75 - 0.1 * count, 0.0));
        ClearDragons();
      },
      "dragons");
  co_await Seconds(1);
  Stop("wins");
  cells_->UnlightAll();
  freeRunning_ = false;
  // A round that the server sends outside a series shows its lantern too, which the dragons leave.
  SetVisible(node(), "Lantern", true);
  SetVisible(node(), "DragonAward", true);
  co_await Seconds(0.5);
  screen().Play("rv_fireball");
  co_await Seconds(2);
  SetVisible(node(), "DragonAward", false);
  closing_ = true;
  co_await LandReels(true);
  flags.won += result_.c;
  flags.showLines = ShownSymbols() > 0;
}

void RongVangMachine::PlaceDragon(int index, const SLOTS::Cell& cell) {
  Node& layer = node().At("Frame/Dragons");
  Node& dragon = layer.At("_dragon").Clone(layer);
  const std::string name = "Dragon" + std::to_string(index);
  dragon.SetName(name);
  // The reels run under the dragons: each takes the place its cell has once they stand.
  const Vec3 home = reels().CellHome(cell.column, cell.row);
  dragon.SetPosition(layer.ToLocal(home));
  dragon.SetActive(false);
  dragons_ = std::max(dragons_ - 1, 0);
  ShowDragonCount();
  Start(
      [this, name, home, index]() -> Task {
        co_await Seconds(0.4 * index);
        FlyFireBall(home, false);
        co_await Seconds(0.5);
        if (const Ref<Node> dragon = node().Find("Frame/Dragons/" + name)) {
          dragon->SetActive(true);
          PunchScale(*dragon, 0.25f, 0.5f);
        }
      },
      name);
}

void RongVangMachine::ClearDragons() {
  Node& layer = node().At("Frame/Dragons");
  for (const auto& child : layer.children()) {
    if (child->name() == "_dragon") continue;
    Stop(child->name());
    child->Destroy();
  }
}

Task RongVangMachine::CloseFree() {
  co_await Seconds(1.9);
  ClearDragons();
  closing_ = false;
  freeRunning_ = false;
  dragons_ = 0;
  dragonsKnown_ = true;
  ShowDragonCount();
  SetVisible(node(), "FreeDialog", false);
  SetVisible(node(), "Lantern", false);
  SetVisible(node(), "Bottom/Spin/Free", false);
  SetVisible(node(), "Bottom/Spin/Icon", true);
  screen().PlayMusic(sounds().mainMusic);
  const std::int64_t won = flags.won;
  flags.free = false;
  flags.freeLeft = -1;
  // The series' wins are celebrated as one.
  CheckBigWin();
  if (flags.bigWin) co_await node().Need<SLOTS::WinPopups>().Show(won, flags.superBigWin);
  flags.bigWin = flags.superBigWin = false;
  screen().UpdateWiningAmount();
  flags.coinsHeld = false;
  screen().UpdateGUI();
  if (std::exchange(keptAuto_, false)) screen().SetAutoSpin(true);
  if (ShownSymbols() > 0) Start(ShowWins(), "wins");
}

}  // namespace ZUVI::XARN::RONGVANG
