// The lobby's login popup: social network, quick play, a small panel for a name and password, and the privacy terms,
// which must be accepted before any of them logs in.
#pragma once

#include <optional>
#include <string>

#include "framework/popups/popup_view.h"

namespace ZUVI {

class LoginView : public PopupView {
 public:
  LoginView();

  /// A saved password shows as a stand-in: only what the logins send of it is kept.
  void ShowLoginPanel(const std::string& userNameSave, bool passSaved);
  void HideLoginPanel();
  /// Opens or closes the name-and-password panel; toggles it without an argument.
  void Login_GlobalOpenLoginUsernamePass(std::optional<bool> open);
  void ShowClickAnim(bool show);

  /// Whether the player may log in without seeing the terms.
  static bool isDoneTutorial();

  // What the popup's buttons run.
  void OnTapLoginNorButton();
  void OnTapLoginFaceButton();
  void OnTapLoginFastButton();

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override { isOpen = false; }
  /// When the terms are still to be accepted, points at them instead.
  bool PassTerms();

  /// What the password field shows for a saved password.
  static constexpr char kSavedPassword[] = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

  std::string userName_;
  bool passSaved_ = false;
  bool isOpen = false;
};

}  // namespace ZUVI
