// A drop-down whose options have a picture and a text: <use prefab="DropDownExtend"/>.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;
class Prefab;

class DropDownExtend : public Component {
 public:
  struct OptionData {
    Picture image{};
    std::string text{};
  };

  static constexpr float TIME_EFFECT = 0.5f;

  /// The player picked an option.
  Signal<int> onValueChanged;
  /// The player opened or closed the list.
  Signal<> OnTap;

  /// The attribute `row` names the prefab of an option.
  void Read(const Markup& markup);

  /// The rows follow at the next `Show`.
  void SetOptions(std::vector<OptionData> options) { options_ = std::move(options); }
  int value() const { return value_; }
  /// Shows that option as the choice, if there is one, and closes the list. Raises nothing.
  void SetValue(int value);

  void Show();
  void Close();
  bool isOpen() const { return open_; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void AddRow();
  void Unfold(bool open);

  std::shared_ptr<const Prefab> row_prefab_;
  std::vector<OptionData> options_;
  std::vector<Ref<Node>> rows_;
  int value_ = 0;
  bool open_ = false;
};

}  // namespace ZUVI
