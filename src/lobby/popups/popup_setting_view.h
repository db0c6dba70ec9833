// The lobby's settings popup: sound, frame rate, graphics, language, and the links to the guide, the coin history,
// support, account binding and logout.
#pragma once

#include "framework/popups/popup_view.h"

namespace ZUVI {

class PopupSettingView : public PopupView {
 public:
  PopupSettingView();

  /// Shows "ButtonOn" or "ButtonOff" of a toggle item below "Container/MainVerLayout".
  void ShowToggle(std::string_view item, bool on);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  void BindToggle(Node& popup, std::string_view item, bool on, int action, bool silentOn);
  void FillLanguages(Node& popup);
};

}  // namespace ZUVI
