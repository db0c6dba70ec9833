// The popup of flags from which the player chooses a language on the first start.
#pragma once

#include <map>
#include <span>
#include <string>

#include "boot/popup_choose_lang_model.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

class PopupChooseLangView : public PopupView {
 public:
  PopupChooseLangView();

  /// False when the popup lacks the parts of its list.
  bool Fill(std::span<const OneDataLang> rows);
  void Select(const std::string& code);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;

  std::map<std::string, Ref<Node>> mapShow;
};

}  // namespace ZUVI
