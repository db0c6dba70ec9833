/*
 * Runs the start of a scene as two tasks joined by `OnIntroPlay`: `Start` covers login, intro and
 * name, `Restore` covers what follows Play. `Setup` has to come before `OnStarted`, which starts
 * nothing while there is no session.
 */
#include "games/slots/kit/slot_start_up.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "games/common/host_bridge.h"
#include "games/slots/kit/slot_session.h"

namespace ZUVI::SLOTS {

void SlotStartUp::Setup(StartUpProfile profile, StartUpHooks hooks, SlotSession& session) {
  profile_ = profile;
  // `noLogin` and `ready` may be empty; the other hooks are called without a test and must be set.
  hooks_ = std::move(hooks);
  session_ = &session;
  BindTap(node(), "OnIntroPlay", this, [this] { OnIntroPlay(); });
}

void SlotStartUp::OnStarted() {
  if (session_) Component::Start(Start(), "start");
}

Task SlotStartUp::Start() {
  const double started = World::Current().clock().game_time();
  SetVisible(node(), "Loading", true);
  // A machine without an intro has no panel of it.
  if (const Ref<Node> intro = node().Find("Intro")) intro->SetActive(false);
  while (!session_->IsLoggedIn() && World::Current().clock().game_time() - started < profile_.loginSeconds) {
    co_await NextFrame();
  }
  SetVisible(node(), "Loading", false);
  // Login is asked again instead of the clock, so one that comes in the last frame of the wait
  // still counts.
  if (!session_->IsLoggedIn()) {
    switch (profile_.noLogin) {
      case NoLogin::Exit: GAMES::HostBridge::CallDisconecHandle(); break;
      case NoLogin::Popup:
        if (hooks_.noLogin) hooks_.noLogin();
        break;
      case NoLogin::Stay: break;
    }
    co_return;
  }
  if (const Ref<Node> intro = node().Find("Intro")) intro->SetActive(profile_.intro);
  hooks_.loggedIn();
  if (profile_.waitsForName) co_await Until([this] { return !session_->NickName().empty(); });
  hooks_.named();
  // Without an intro nobody can tap Play, so the same path is taken here, after `named`.
  if (!profile_.intro) OnIntroPlay();
}

void SlotStartUp::OnIntroPlay() {
  if (const Ref<Node> intro = node().Find("Intro")) intro->Destroy();
  hooks_.play();
  Component::Start(Restore(), "restore");
}

Task SlotStartUp::Restore() {
  SetVisible(node(), "StartGame", true);
  co_await Seconds(profile_.startSeconds);
  SetVisible(node(), "StartGame", false);
  // The server's first info may come after the player is already past the intro; without a server none comes.
  const double asked = World::Current().clock().game_time();
  // The wait counts from when the start panel goes, not from Play: with 1 and 10 seconds in the
  // profile it ends about 11 seconds after Play at the latest. `resume` is then skipped, but
  // `ready` still comes.
  co_await Until([this, asked] {
    return hooks_.hasFirstInfo() || !session_->SendsFirstInfo() ||
           World::Current().clock().game_time() - asked > profile_.firstInfoSeconds;
  });
  if (hooks_.hasFirstInfo()) hooks_.resume();
  if (hooks_.ready) hooks_.ready();
}

ZUVI_SCRIPT(SlotStartUp)

}  // namespace ZUVI::SLOTS
