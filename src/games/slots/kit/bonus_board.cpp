/*
 * Keeps a bonus board to one pick in flight, with a flag that a refusal, a lost connection or the
 * answer itself clears. Setup must run before a pick is sent or armed, because the screen and
 * session are null until then.
 */
#include "games/slots/kit/bonus_board.h"

#include <utility>

#include "framework/language/tr.h"
#include "games/slots/kit/slot_notices.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kIdlePick[] = "idle pick";

}  // namespace

void BonusBoard::Setup(SlotScreen& screen, SlotSession& session, std::function<void(bool open)> music) {
  screen_ = &screen;
  session_ = &session;
  music_ = std::move(music);
  session_->onError.Connect(this, [this](const std::string&) {
    if (!picking_) return;
    // Cleared before the hook runs, so that an override may send a new pick at once.
    picking_ = false;
    session_->StopWatch();
    OnPickRefused();
  });
  session_->onDisconnected.Connect(this, [this] {
    // A watch that ran out leaves the pick out: its answer may come yet, and lands when it does.
    if (!picking_ || session_->IsLate()) return;
    picking_ = false;
    OnPickLost();
  });
}

bool BonusBoard::TakeAnswer() {
  if (!picking_) return false;
  picking_ = false;
  session_->StopWatch();
  return true;
}

void BonusBoard::ArmIdlePick(double idle, double countdown, const std::string& countdownKey,
                             std::function<void()> pick) {
  // Both stages use one task name, so a single stop cancels whichever is pending. With an idle of
  // 10 and a countdown of 5, the pick runs 15 seconds after arming.
  StopIdlePick();
  After(
      idle,
      [this, countdown, countdownKey, pick = std::move(pick)] {
        screen_->notices().Countdown(Tr(countdownKey), countdown);
        After(countdown, pick, kIdlePick);
      },
      kIdlePick);
}

void BonusBoard::StopIdlePick() { Stop(kIdlePick); }

}  // namespace ZUVI::SLOTS
