#include "fish/room/idle_exit.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "fish/room/game_table_ui.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kLayer[] = "OutGameText";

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
  Stop("idle");
}

void IdleExit::TouchUp() {
  Stop("idle");
  if (suspended_ || !Watched()) return;
  After(
      kQuietSeconds,
      [this] {
        if (counting_ || suspended_ || !Watched()) return;
        counting_ = true;
        SetCount(kCountdown);
        Show(true);
        Count(kCountdown);
      },
      "idle");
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

void IdleExit::Count(int left) {
  After(
      1,
      [this, left] {
        if (!counting_) return Show(false);
        // The last step shows 0 and leaves: the countdown stays up with it until the lobby replaces the room.
        SetCount(left - 1);
        if (left - 1 != 0) return Count(left - 1);
        counting_ = false;
        if (GameTableUI* table = GameTableUI::Instance()) table->BackToLobbyScreen(false);
      },
      "idle");
}

void IdleExit::StopWaiting() { Stop("idle"); }

}  // namespace ZUVI
