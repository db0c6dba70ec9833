/*
 * Runs a sequence as tasks under one name on its owner, with `running_` telling whether its finish
 * is still due.
 */
#include "games/table/kit/round_sequence.h"

namespace ZUVI::XARN::TABLE {

void RoundSequence::Start(Component& owner, Task task, std::function<void()> finish) {
  Finish();
  owner_ = &owner;
  finish_ = std::move(finish);
  running_ = true;
  owner.Start(std::move(task), name_);
}

void RoundSequence::Also(Task task) {
  if (running_ && owner_) owner_->Start(std::move(task), name_);
}

bool RoundSequence::Finish() {
  if (!running_) return false;
  running_ = false;
  if (owner_) owner_->Stop(name_);
  // The flag and `finish_` are cleared before the call, so a finish that itself calls Finish
  // returns at once.
  if (std::function<void()> finish = std::exchange(finish_, {})) finish();
  return true;
}

void RoundSequence::Done() {
  running_ = false;
  finish_ = {};
}

bool RoundSequence::Running() const { return running_ && owner_ && owner_->IsRunning(name_); }

}  // namespace ZUVI::XARN::TABLE
