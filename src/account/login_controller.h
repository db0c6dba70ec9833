// The player's login and logout in the lobby: by account, quick play or social network, the automatic login at lobby
// start, and the after-login fetch.
#pragma once

#include <string>

#include "account/login_model.h"
#include "framework/notify/controller.h"
#include "framework/popups/popup_controller.h"
#include "net/web/web_call.h"

namespace ZUVI {

class LoginView;
struct JSONLoginApiData;

class LoginController : public Controller, public IPopupController {
 public:
  LoginController();

  void Show(const Args& args) override { NotifyWith(KeyAction::Login_ShowLoginPanel, args); }
  void Hide() override { Notify(KeyAction::Login_HideLoginPanel); }
  bool isShow() const override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFocus(bool focused) override;

  LoginModel* model() const { return GetModule<LoginModel>(); }
  LoginView& view();
  void Init();

  void LoginPanel_ShowLoginPanel();
  void LoginPanel_HideLoginPanel();
  void LoginPanel_TapLogin(const Args& args);
  /// Signs in with an account: the web login, then the master server's.
  void LoginWithAccount(const std::string& username, const PasswordProof& password);
  void LoginPanel_TapLoginFace();
  void LoginPanel_TapLoginFast();
  void Login_TapLoginFastWithWaiting();
  void LoginPanel_TapForgetPass();
  void LoginPanel_SuccessLogin();
  void LoginPanel_LogOut();
  void LoginPanel_AutoLogin();
  void Login_ClearSave();
  void LoginMasterViaFlashVar();

  void onMasterConfirmConnect();
  void onLoginFailCallback(const std::string& error, bool isKey, int errorCode);
  /// Logs once a process, for whoever times a start from outside, when the lobby first shows a signed-in player.
  Task TellSignedInLobbyShown();
  /// Ends a login that the master server, connected, never answers, and says so.
  Task WatchLogin();
  Task IEonLoginFailCallback(std::string error);
  Task IEResetForcus();
  void onLoginApi(const WebCall& call);
  void RegisterInstantPlay(std::string displayName);
  void IE_RegisterInstantPlay(const WebCall& call, bool retried);
  void onLogOut(const WebCall& call);

  // The social network's login.
  void LoginOK(bool isOK, const std::string& tokenGot);
  void onLoginOpenProviderMobile(const WebCall& call);
  void onProfile(const std::string& error, const std::string& id, const std::string& name, const std::string& email);
  void onLinkAccountPlayNow(const WebCall& call);

  // The after-login fetch.
  void getDataServer();
  Task DelayGetDataServer();
  void ContinueTutorial();
  /// The first-run tutorial is bound and waits for its first step.
  bool IsTutorialDue() const;
  Task IE_ShowPopupQueueServer();
  /// Sends `id`, and waits for `flag` unless nobody in this scene answers `id`.
  Task SendAndWait(int id, bool LoginModel::* flag);
  /// Until start-up's cover is gone, so that what follows shows on the lobby; a cover that does not go is not waited
  /// for long.
  static Task UntilCoverGone();
  void SendPendingPurchase();

  static constexpr int kTutorialDue = 104;
  /// The event's reward popup is seen this long before the tutorial begins.
  static constexpr double kTutorialAfterEventPopup = 1.5;
  /// How long the login's popups wait for start-up's cover to go, in tenths of a second.
  static constexpr int kCoverWaitTicks = 150;

  Ref<LoginView> loginView_;
  bool loop = true;
  std::string token, email, id;
};

}  // namespace ZUVI
