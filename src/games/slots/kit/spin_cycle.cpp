#include "games/slots/kit/spin_cycle.h"

#include "base/log.h"
#include "engine/content/script.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kPlayTask[] = "play";

}  // namespace

bool SpinCycle::Spin() {
  if (!machine_ || state_ != SpinState::Idle || !IsLive()) return false;
  Start(Play(), kPlayTask);
  return true;
}

void SpinCycle::Answer() {
  if (state_ != SpinState::Awaiting) return Log::Warn("Dropped a spin's answer that came with no spin out");
  answered_ = true;
}

void SpinCycle::Refuse() {
  if (state_ != SpinState::Awaiting) return;
  Stop(kPlayTask);
  SetState(SpinState::Idle);
  if (machine_) machine_->OnIdle();
}

Task SpinCycle::Play() {
  while (true) {
    answered_ = false;
    SetState(SpinState::Awaiting);
    if (!machine_->RequestSpin()) break;
    co_await Until([this] { return answered_; });
    SetState(SpinState::Landing);
    co_await machine_->Land();
    SetState(SpinState::Showing);
    for (const SpinStage& stage : machine_->Stages()) {
      if (stage.due && stage.due()) co_await stage.run();
    }
    const std::optional<double> next = machine_->NextSpinAfter();
    if (!next) break;
    co_await Seconds(*next);
  }
  SetState(SpinState::Idle);
  machine_->OnIdle();
}

void SpinCycle::SetState(SpinState state) {
  state_ = state;
  onState.Emit(state);
}

void SpinCycle::OnDisabled() { state_ = SpinState::Idle; }

ZUVI_SCRIPT(SpinCycle)

}  // namespace ZUVI::SLOTS
