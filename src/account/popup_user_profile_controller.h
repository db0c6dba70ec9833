// The profile popup: an information tab with the player card, and an achievements tab, for the signed-in player or
// for another one by id.
#pragma once

#include <optional>

#include "framework/popups/popup_controller.h"

namespace ZUVI {

class PopupUserProfileView : public PopupView {
 public:
  PopupUserProfileView() : PopupView(PopupStyle{.prefab = "NewLb_Pre_PopupUserProfile", .box = "_BG"}) {}

  /// Opens the popup on a tab: own information, another player's by `id`, or the achievements.
  enum class Tab { Info, Achievements };
  void Open(Tab tab, std::optional<int> id);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override { Notify(KeyAction::PopupUserProfile_OnShowOk, false); }
  void Select(Tab tab);

  Tab tab_ = Tab::Info;
  std::optional<int> id_;
};

class PopupUserProfileController : public PopupController<PopupUserProfileView> {
 public:
  PopupUserProfileController();
  void Show(const Args& args) override;
  bool isShow() const override { return isShowView_; }

 private:
  void OpenTab(PopupUserProfileView::Tab tab, std::optional<int> id);

  bool isShowView_ = false;
};

}  // namespace ZUVI
