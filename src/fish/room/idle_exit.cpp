#include "fish/room/idle_exit.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/ui/ui.h"
#include "fish/room/game_table_ui.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kLayer[] = "OutGameText";
// The quiet wait and the countdown are stopped apart: a finger lifted begins the wait again, not the count.
constexpr char kWaitTask[] = "idle", kCountTask[] = "idle-count";

/// Only a player seated at a desk of a server room is watched: the tutorial has no desk, and neither has a player
/// who has not sat down yet.
bool Watched() {
  if (World::Current().scene().name() == GameTableUI::kSceneTutorial) return false;
  GameTableUI* table = GameTableUI::Instance();
  return table && table->Me();
}

}  // namespace

void IdleExit::TouchDown() {
  counting_ = false;
  Show(false);
  Stop(kWaitTask);
  Stop(kCountTask);
}

void IdleExit::TouchUp() {
  // A countdown that runs goes on to its end: a finger lifted from a popup over it is not a touch of the room.
  Stop(kWaitTask);
  if (suspended_ || !Watched()) return;
  Start(
      [this]() -> Task {
        co_await RealSeconds(kQuietSeconds);
        if (counting_ || suspended_ || !Watched()) co_return;
        counting_ = true;
        Show(true);
        Count();
      },
      kWaitTask);
}

void IdleExit::SetFingerDown(bool down) {
  fingerDown_ = down;
  if (down) return TouchDown();
  TouchUp();
}

void IdleExit::SetSuspended(bool suspended) {
  suspended_ = suspended;
  // A player who holds fire through a bonus round is still there when it ends.
  if (suspended || fingerDown_) return TouchDown();
  TouchUp();
}

void IdleExit::Show(bool shown) {
  if (const Ref<Node> layer = World::Current().Find(kLayer)) layer->SetActive(shown);
}

void IdleExit::SetCount(int left) {
  if (const Ref<Node> layer = World::Current().Find(kLayer))
    SetText(*layer, "Text", Tr("key_tit_outgame_overtime", left));
}

void IdleExit::Count() {
  Start(ZUVI::CountDown(ZUVI::Countdown(kCountdown),
                        [this](int left) {
                          SetCount(left);
                          // The last step shows 0 and leaves: the countdown stays up with it until the lobby
                          // replaces the room.
                          if (left != 0) return;
                          counting_ = false;
                          if (GameTableUI* table = GameTableUI::Instance()) table->BackToLobbyScreen(false);
                        }),
        kCountTask);
}

void IdleExit::StopWaiting() {
  Stop(kWaitTask);
  Stop(kCountTask);
}

}  // namespace ZUVI
