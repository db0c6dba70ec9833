// The message boxes that need no bootstrap and stay open across scene changes.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/popups/popup.h"
#include "framework/singleton.h"

namespace ZUVI {

/// An empty message shows nothing and gives an empty handle, except in the waiting and the flash popup. Labels are
/// texts, not keys. A reused window starts without callbacks.
class PopupManager : public Singleton<PopupManager> {
 public:
  static constexpr double TIMEOUT_WAITING = 30;
  static constexpr int SIZE_FONT_DEFAULT = 32;

  Ref<Popup> CreatePopup_OK(std::string_view message, int fontSize = SIZE_FONT_DEFAULT);
  Ref<Popup> CreatePopup_OK_CANCLE(std::string_view message, int fontSize = SIZE_FONT_DEFAULT);
  Ref<Popup> CreatePopup_TRY_CANCLE(std::string_view message, int fontSize = SIZE_FONT_DEFAULT);
  /// The time-out raises `onTimeOutCallback` and leaves the popup open.
  Ref<Popup> CreatePopup_Wating(double timeOut = TIMEOUT_WAITING, std::string_view msg = {});
  Ref<Popup> CreatePopup_FLASH(std::string_view message, double timeOut, int fontSize = SIZE_FONT_DEFAULT);
  Ref<Popup> CreatePopup_Customs_OneButton(std::string_view message, std::string_view keyButton,
                                           int fontSize = SIZE_FONT_DEFAULT);
  Ref<Popup> CreatePopup_Customs_TwoButton(std::string_view message, std::string_view keyButton_Ok,
                                           std::string_view keyButton_Cancle, int fontSize = SIZE_FONT_DEFAULT);
  Ref<PopupExCardSuccess> CreatePopup_ExCardSuccess(std::string_view message, std::string_view pin,
                                                    std::string_view seri, int fontSize = SIZE_FONT_DEFAULT);

  /// Each takes the place of every open popup, and its button dismisses them all.
  void CreatePopup_ErrNetwork();
  void CreatePopup_WrongFormat(std::string_view message = {});

  void DismissAllPopup();
  void DismissAllPopupImmediately();
  void RemovePopup(Popup& popup, bool immediately);
  bool HasOpenPopup() const { return !open_.empty(); }

 private:
  void OnInstanceCreated() override;

  Ref<Popup> ShowPooled(TypePopup type, std::string_view prefab, std::string_view message, int fontSize);
  Popup& Instantiate(std::string_view prefab);
  Popup& Open(Popup& popup, std::string_view message, int fontSize);
  void ShowFailure(std::string_view message);
  void DismissAll(bool immediately);
  void CheckMaskOn();

  Ref<Node> canvas_;
  std::vector<Ref<Popup>> open_;
  std::map<TypePopup, Ref<Popup>> pool_;
};

}  // namespace ZUVI
