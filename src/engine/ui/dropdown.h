// A control that shows one choice and opens a list of the others.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/ui/control.h"

namespace ZUVI {

class Dropdown final : public Pressable {
 public:
  struct Look {
    Picture list{};
    Picture row{};
    Picture chosenRow{};
    float rowHeight = 56;
    int visibleRows = 5;
  };

  Look look;
  Signal<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  /// Chooses the first, without reporting it.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  /// Kept among the options; reports a change.
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();

 private:
  void OnClicked() override { Open(); }
  void OnDisabled() override;
  void AddRow(Node& content, int index);

  std::vector<std::string> options_;
  Ref<Node> list_;
  int value_ = 0;
};

}  // namespace ZUVI
