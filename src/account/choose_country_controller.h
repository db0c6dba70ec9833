// The country chooser: the server's countries with their flags, a search, and the choice handed to the profile edit.
#pragma once

#include <string>

#include "framework/popups/popup_controller.h"
#include "framework/stores/country_model.h"

namespace ZUVI {

class PopupChooseCountryView : public PopupView {
 public:
  PopupChooseCountryView() : PopupView(PopupStyle{.prefab = "ZENTAB_PopupChooseCountry", .box = "_BG"}) {}

  /// Lists the countries whose name holds `filter`, without regard to case, and marks `chosen`.
  void Fill(const std::string& filter, const std::string& chosen);
  /// Marks `chosen` among the rows as they stand.
  void Mark(const std::string& chosen);

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::PopupChooseCountry_ShowOK); }
};

class PopupChooseCountryController : public PopupController<PopupChooseCountryView> {
 public:
  PopupChooseCountryController();

 private:
  void ShowChooser(std::optional<std::string> code);
  void Refill();
  void Fetch();

  std::string oldCountry, nameFlagChoose, filter_;
  bool hasGetDataCountry = false;
  bool isShowing = false;
};

}  // namespace ZUVI
