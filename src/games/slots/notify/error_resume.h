// A server error during auto spin pauses it: the error shows, and a few seconds later it closes by itself, the spin
// is pressed again and auto spin goes on, a countdown saying when. The player who answers the error first keeps auto
// spin off and has the controls back; one who turned auto spin on again meanwhile gets the retry sooner.
// The error popup's OK is "OnErrorOk".
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class SlotScreen;
class SlotSession;
class SpinCycle;
class NotifyToasts;

struct ErrorResumeProfile {
  double resumeSeconds = 4;  ///< After an error during auto spin.
  double retrySeconds = 2;   ///< After the OK, when auto spin was turned on again.
  /// The countdown's text until the retry; none when empty.
  std::string countdownKey;
  /// The rising notice when auto spin goes on again; none when empty.
  std::string resumedKey;
};

class ErrorResume : public Component {
 public:
  void Setup(ErrorResumeProfile profile, SlotScreen& screen, SlotSession& session, SpinCycle& cycle);
  bool IsPending() const;

 private:
  void OnError();
  void OnOk();
  void DelaySpin(double seconds);
  void Cancel();

  ErrorResumeProfile profile_;
  SlotScreen* screen_ = nullptr;
  SpinCycle* cycle_ = nullptr;
};

}  // namespace ZUVI::SLOTS
