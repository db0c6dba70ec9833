// The settings popup's actions: it opens on the popup stack, and changes and keeps the settings.
#pragma once

#include <memory>
#include <string>

#include "framework/popups/popup_controller.h"
#include "lobby/popups/popup_setting_view.h"

namespace ZUVI {

class PopupChooseLangModel;
class PopupSettingModel;

class PopupSettingController : public PopupController<PopupSettingView> {
 public:
  PopupSettingController();
  ~PopupSettingController() override;

  bool isShow() const override;
  PopupSettingModel& model() const { return *model_; }
  const PopupChooseLangModel* languages() const { return modelLang_.get(); }

 protected:
  void OnStarted() override;

 private:
  void ShowPopup();
  void HidePopup();
  void ToggleSound();
  void ToggleFPS();
  void ToggleGraphic();
  void ChangeLanguage(const std::string& code);
  void ChooseLanguage(int index);
  void Support();
  void Exit();

  std::unique_ptr<PopupSettingModel> model_;
  std::unique_ptr<PopupChooseLangModel> modelLang_;
};

}  // namespace ZUVI
