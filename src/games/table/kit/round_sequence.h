// A round's staged sequence (a reveal, a deal, a payout), started by the game when its server says so; the kit does
// not decide when a round ends. A new round finishes the old sequence at once: nothing of it runs later, and what
// the new round relies on (chips put away, coins shown as they are) is done by the sequence's `finish`.
//
//   reveal_.Start(*this, Reveal(result), [this] { chips_.Clear(); ShowCoins(); });
//   ...
//   reveal_.Finish();  // the next round's start
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::XARN::TABLE {

class RoundSequence {
 public:
  /// `name` keeps the tasks of several sequences of one owner apart.
  explicit RoundSequence(std::string name = "round") : name_(std::move(name)) {}

  /// Finishes a sequence still running, then starts `task` on `owner`. Further steps started with `Also` belong to it.
  void Start(Component& owner, Task task, std::function<void()> finish = {});
  /// A task of the running sequence that runs beside it, such as one chip's flight; finished with it.
  void Also(Task task);
  /// Ends the running sequence at once and runs its finish. False when none was running.
  bool Finish();
  /// The sequence ended by itself: its finish is not run again.
  void Done();
  bool Running() const;

 private:
  std::string name_;
  Ref<Component> owner_;
  std::function<void()> finish_;
  bool running_ = false;
};

}  // namespace ZUVI::XARN::TABLE
