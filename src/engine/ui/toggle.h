// A control that is on or off: a check box, a switch, or one tab of a group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/ui/control.h"

namespace ZUVI {

/// Its children named "On" and "Box/Check" are shown while it is on, and "Off" while it is off.
class Toggle final : public Pressable {
 public:
  /// Its image's pictures and its label's colours, where they depend on the state.
  struct Look {
    Picture onPicture{};
    Picture offPicture{};
    std::optional<Color> onText{};
    Color offText{};
  };

  Signal<bool> onValueChanged;

  bool IsOn() const { return on_; }
  /// Turning it on turns the rest of its group off. Each toggle that changes reports it.
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  /// A group is the toggles of one group name under the nearest ancestor that has several. A tap cannot turn the chosen
  /// one off unless `allowOff`.
  void SetGroup(std::string name, bool allowOff = false);
  void SetLook(Look look);

 private:
  void OnCreated() override;
  void OnClicked() override;
  void Set(bool on, bool report);
  std::vector<Ref<Toggle>> RestOfGroup() const;
  void ShowState();

  Look look_;
  std::string group_;
  bool allow_off_ = false;
  bool on_ = false;
};

}  // namespace ZUVI
