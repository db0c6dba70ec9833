/*
 * Pauses auto spin on a session error and takes it up again through one named delay. OnError and
 * OnOk both start that delay through DelaySpin, and Cancel ends it, so no more than one retry is
 * waiting at a time. Setup must run before an error or an OK tap can be handled, and the screen
 * and cycle must outlive this component.
 */
#include "games/slots/notify/error_resume.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/handlers.h"
#include "framework/language/tr.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/spin_cycle.h"
#include "games/slots/notify/notify_toasts.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kDelay[] = "errorResume";

}  // namespace

void ErrorResume::Setup(ErrorResumeProfile profile, SlotScreen& screen, SlotSession& session, SpinCycle& cycle) {
  profile_ = std::move(profile);
  screen_ = &screen;
  cycle_ = &cycle;
  // After the screen's own handler, which has shown the error and freed a spin that waited on it.
  session.onError.Connect(this, [this](const std::string&) { OnError(); });
  BindTap(screen.node(), "OnErrorOk", this, [this] { OnOk(); });
}

bool ErrorResume::IsPending() const { return IsRunning(kDelay); }

void ErrorResume::OnError() {
  if (!screen_->IsAutoSpin()) return;
  // Switched off here, so that OnOk can read auto spin being on as the player's own new choice.
  screen_->SetAutoSpin(false);
  DelaySpin(profile_.resumeSeconds);
}

void ErrorResume::OnOk() {
  screen_->PlayTap();
  Cancel();
  screen_->popups().Close();
  if (screen_->IsAutoSpin()) {
    screen_->SetAutoSpin(false);
    DelaySpin(profile_.retrySeconds);
  } else if (cycle_->IsIdle()) {
    // The buttons come back only when no spin is running.
    screen_->SetGuiButtonState(true);
  }
}

void ErrorResume::DelaySpin(double seconds) {
  // A second error restarts the wait instead of adding another retry to it.
  Cancel();
  if (!profile_.countdownKey.empty()) screen_->ShowTimeCountdownNotification(Tr(profile_.countdownKey), seconds);
  After(
      seconds,
      [this] {
        // A connection lost meanwhile keeps its popup, and there is nothing to spin on.
        if (screen_->IsShown(PopupRole::Disconnect)) return;
        screen_->popups().HideAll();
        // A spin already under way is not pressed again, yet auto spin still comes back on.
        if (cycle_->IsIdle()) cycle_->Spin();
        screen_->SetAutoSpin(true);
        if (profile_.resumedKey.empty()) return;
        if (const Ref<NotifyToasts> toasts = screen_->node().Find<NotifyToasts>("Toasts")) {
          toasts->ShowNotify(Tr(profile_.resumedKey));
        }
      },
      kDelay);
}

void ErrorResume::Cancel() {
  // Without a waiting retry the notices stay, as they may belong to something else.
  if (!IsRunning(kDelay)) return;
  Stop(kDelay);
  screen_->notices().Clear();
}

ZUVI_SCRIPT(ErrorResume)

}  // namespace ZUVI::SLOTS
