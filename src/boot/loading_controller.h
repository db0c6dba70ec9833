// The start-up chain: it runs the fetch steps one after another, each until its result is in, and then loads the
// lobby.
#pragma once

#include <string>

#include "framework/notify/controller.h"

namespace ZUVI {

class LoadingView;

class LoadingController : public Controller {
 public:
  /// How long a step may take before it counts as failed, so that a silent server never hangs start-up.
  static constexpr double kStepSeconds = 45;

  LoadingController();

 private:
  void OnStarted() override;
  void OnFocus(bool focused) override;

  void Loading_StartGame();
  Task IE_StartGame();
  Task IE_RequestPermission();

  LoadingView* view() const;
  void ShowText(std::string_view key) const;
  /// True once the field has a value; false when the step ran out of time, which marks it failed.
  Task WaitFor(std::string* field, bool* arrived);
  bool Fail();

  bool isWatingUpdateLanague = false;
  Ref<LoadingView> view_;
};

}  // namespace ZUVI
