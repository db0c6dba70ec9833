#include "games/slots/kit/spin_cycle.h"

#include "base/log.h"
#include "engine/content/script.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kPlayTask[] = "play";
constexpr char kRetryTask[] = "retry";

}  // namespace

bool SpinCycle::Spin() {
  if (held_) askedWhileHeld_ = true;
  if (!machine_ || held_ || state_ != SpinState::Idle || !IsLive()) return false;
  CancelRetry();
  cutShort_ = false;
  Start(Play(), kPlayTask);
  return true;
}

void SpinCycle::Answer() {
  if (!IsAwaiting()) return Log::Warn("Dropped a spin's answer that came with no spin out");
  answered_ = true;
}

void SpinCycle::Refuse() {
  if (!IsAwaiting()) return;
  End();
}

void SpinCycle::Cut() {
  if (state_ == SpinState::Idle) return;
  End();
}

void SpinCycle::End() {
  Stop(kPlayTask);
  stages_.clear();
  waiting_ = false;
  Idle(true, true);
}

void SpinCycle::Idle(bool cutShort, bool retry) {
  cutShort_ = cutShort;
  SetState(SpinState::Idle);
  if (!machine_) return;
  // The retry is decided before the machine tidies up, so that a series it would go on with is still open, and the
  // machine can see that it does go on (`IsRetryPending`).
  if (retry && retry_.afterFault && machine_->RetriesAfterFault()) {
    Stop(kRetryTask);
    Start(Retry(*retry_.afterFault), kRetryTask);
  }
  machine_->OnIdle();
}

Task SpinCycle::Retry(double seconds) {
  co_await Seconds(seconds);
  // Whatever the player did meanwhile (a spin by hand, auto play turned off) has decided already.
  if (held_ || !machine_->RetriesAfterFault()) co_return;
  if (retry_.closesError) machine_->BeforeRetry();
  // A cycle that went on by itself under the error has its spin already.
  if (IsIdle()) Spin();
}

bool SpinCycle::IsRetryPending() const { return IsRunning(kRetryTask); }

void SpinCycle::HurryRetry() {
  if (!IsRetryPending()) return;
  Stop(kRetryTask);
  Start(Retry(retry_.afterOk), kRetryTask);
}

void SpinCycle::RetryLater() {
  if (!machine_ || !retry_.afterFault || !machine_->RetriesAfterFault()) return;
  Stop(kRetryTask);
  Start(Retry(*retry_.afterFault), kRetryTask);
}

void SpinCycle::CancelRetry() {
  if (IsRetryPending()) Stop(kRetryTask);
}

void SpinCycle::AddNext(SpinStage stage) {
  if (stage_ >= stages_.size()) return Log::Warn("A stage \"{}\" was added with no stage running", stage.name);
  // It is due by being added: the stage that adds it has decided.
  stage.due = nullptr;
  stages_.insert(stages_.begin() + static_cast<std::ptrdiff_t>(stage_) + 1, std::move(stage));
}

Task SpinCycle::Request(bool followUp) {
  answered_ = false;
  SetState(SpinState::Awaiting);
  sent_ = followUp ? machine_->RequestFollowUp() : machine_->RequestSpin();
  if (!sent_) co_return;
  ++spins_;
  co_await Until([this] { return answered_; });
  SetState(SpinState::Landing);
  co_await machine_->Land();
  SetState(SpinState::Showing);
}

Task SpinCycle::FollowUp() {
  co_await Request(true);
  // Nothing sent: the stages after this one have nothing to show.
  if (!sent_) stages_.resize(std::min(stages_.size(), stage_ + 1));
}

Task SpinCycle::WaitForPlayer() {
  proceed_ = false;
  waiting_ = true;
  co_await Until([this] { return proceed_; });
  waiting_ = false;
}

Task SpinCycle::Play() {
  while (true) {
    chainWin_ = 0;
    spins_ = 0;
    co_await Request(false);
    // Nothing sent: the coins or the connection have said why, and a retry would only say it again.
    if (!sent_) {
      Idle(true, false);
      co_return;
    }
    stages_ = machine_->Stages();
    for (stage_ = 0; stage_ < stages_.size(); ++stage_) {
      // The stage is copied: it may add stages, which moves the list under it.
      const SpinStage stage = stages_[stage_];
      if (!stage.due || stage.due()) co_await stage.run();
    }
    stages_.clear();
    const std::optional<double> next = machine_->NextSpinAfter();
    if (!next) break;
    co_await Seconds(*next);
  }
  Idle(false, false);
}

void SpinCycle::SetState(SpinState state) {
  state_ = state;
  onState.Emit(state);
}

void SpinCycle::OnDisabled() {
  state_ = SpinState::Idle;
  stages_.clear();
  waiting_ = false;
}

ZUVI_SCRIPT(SpinCycle)

}  // namespace ZUVI::SLOTS
