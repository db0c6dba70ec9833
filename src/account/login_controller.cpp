#include "account/login_controller.h"

#include "account/display_name.h"
#include "account/login_answer.h"
#include "account/login_view.h"
#include "account/user_model.h"
#include "base/digest.h"
#include "base/log.h"
#include "boot/deep_link_controller.h"
#include "boot/get_config_model.h"
#include "boot/loading_view.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/loading/loading_logic.h"
#include "framework/popups/mini_popup_view.h"
#include "framework/popups/popup_manager.h"
#include "framework/stores/static_model.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/servers.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"
#include "platform/key_value_store.h"
#include "platform/secret_store.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "session/check_ping_pong_lobby_controller.h"
#include "session/session.h"

namespace ZUVI {
namespace {

constexpr char kLoginKind[] = "tl";
constexpr char kUsername[] = "key_username";
constexpr char kPassword[] = "key_password";
constexpr char kTokenFace[] = "key_tokenFace";
constexpr char kFirstTime[] = "key_is_first_time";
constexpr char kProvider[] = "Facebook";
/// The reconnect answers each of these; a longer one is refused before it is sent.
constexpr std::size_t kLongestCredential = 60;
constexpr double kFocusGrace = 2;

KeyValueStore& Store() { return Service<KeyValueStore>(); }
SecretStore& Secrets() { return Service<SecretStore>(); }
void SetLoginKind(LoginKind kind) { Store().SetInt(kLoginKind, static_cast<int>(kind)); }
/// The way the player chose to sign in is the next start's way at once, whatever comes of the attempt.
void AttemptLogin(LoginKind kind) {
  SetLoginKind(kind);
  if (LoginModel* login = GetModule<LoginModel>()) login->isSigningIn = true;
}
/// A tap on a way of signing in while a sign-in is under way would sign in twice; it is dropped.
bool SignInUnderWay() {
  const LoginModel* login = GetModule<LoginModel>();
  if (!login || !login->isSigningIn) return false;
  Log::Info("A sign-in is under way; the new one is dropped");
  return true;
}
/// The login under way has failed or been given up: what the player asked for meanwhile is dropped with it.
void EndAttempt() {
  if (LoginModel* login = GetModule<LoginModel>()) {
    login->isSigningIn = false;
    login->afterSignIn = {};
  }
}
/// A login's wait, which says by itself that no answer came and ends the attempt, so that the next tap signs in: a
/// silent server would otherwise leave a lobby with no name and no coins, and nothing to say why. A login that nobody
/// tapped for, as the start's own, shows it at once.
void ShowLoginWait() {
  ShowWaiting([] {
    EndAttempt();
    HideWaiting();
    ShowPopupOneBtn(Tr("key_connect_time_out"));
  });
}

struct JSONRegisterInstantPlayApi_Data {
  int status = 0;
  bool IsNew = false;
  std::string username{}, displayname{}, pass{};
};
BOOST_DESCRIBE_STRUCT(JSONRegisterInstantPlayApi_Data, (), (status, IsNew, username, displayname, pass))

}  // namespace

LoginController::LoginController() {
  AddEvent(KeyAction::Login_ShowLoginPanel, &LoginController::LoginPanel_ShowLoginPanel);
  AddEvent(KeyAction::Login_HideLoginPanel, &LoginController::LoginPanel_HideLoginPanel);
  AddEvent(KeyAction::Login_TapLogin, &LoginController::LoginPanel_TapLogin);
  AddEvent(KeyAction::Login_TapLoginFace, &LoginController::LoginPanel_TapLoginFace);
  AddEvent(KeyAction::Login_TapLoginFast, &LoginController::LoginPanel_TapLoginFast);
  AddEvent(KeyAction::Login_TapRegister, [] {
    Notify(KeyAction::Login_HideLoginPanel);
    Notify(KeyAction::Register_ShowRegisterPanel);
  });
  AddEvent(KeyAction::Login_TapForgetPass, &LoginController::LoginPanel_TapForgetPass);
  AddEvent(KeyAction::Login_SuccessLogin, &LoginController::LoginPanel_SuccessLogin);
  AddEvent(KeyAction::Login_FailLogin, [] {});
  AddEvent(KeyAction::Login_LoginGoogle, [] { Log::Error("LoginPanel_LoginGoogle chưa hoàn thành"); });
  AddEvent(KeyAction::Login_LogOut, &LoginController::LoginPanel_LogOut);
  AddEvent(KeyAction::Login_ShowLoginPanel_OK, [this] {
    if (LoginModel* login = model()) login->isViewShow = true;
    if (loginView_) loginView_->ShowClickAnim(Store().GetInt(kFirstTime) == 0);
  });
  AddEvent(KeyAction::Login_AutoLogin, &LoginController::LoginPanel_AutoLogin);
  AddEvent(KeyAction::Login_ClearSave, &LoginController::Login_ClearSave);
  AddEvent(KeyAction::Login_TapLoginFastWithWaiting, &LoginController::Login_TapLoginFastWithWaiting);
  AddEvent(KeyAction::Login_GlobalOpenLoginUsernamePass, [this](const Args& args) {
    if (loginView_) loginView_->Login_GlobalOpenLoginUsernamePass(args.Get<bool>(0));
  });
  AddEvent(KeyAction::LoginMasterViaFlashVar, &LoginController::LoginMasterViaFlashVar);
  AddEvent(KeyAction::Login_ShowAllPopupConfigServer, [this] {
    Stop("popup-queue");
    Start(IE_ShowPopupQueueServer(), "popup-queue");
  });
}

bool LoginController::isShow() const {
  const LoginModel* login = model();
  return login && login->isViewShow;
}

void LoginController::OnEnabled() {
  MasterServer::Instance().onConnect.Connect(this, [this](bool success) {
    if (!success) return;
    PopupManager::Instance().DismissAllPopupImmediately();
    HideWaiting();
    HideAllPopup();
    Stop("login-watch");
    if (const LoginModel* login = model(); login && login->isSigningIn) Start(WatchLogin(), "login-watch");
  });
  AuthorManager& author = AuthorManager::Instance();
  author.onLoginSuccessCallback.Connect(this, [this] {
    if (LoginModel* login = model()) login->isCallLogin = true;
    Notify(KeyAction::Login_SuccessLogin);
  });
  author.onLoginFailCallback.Connect(this, &LoginController::onLoginFailCallback);
  MasterServerManager::Instance().onMasterConfirmConnect.Connect(this, &LoginController::onMasterConfirmConnect);
}

void LoginController::OnDisabled() {
  MasterServer::Instance().onConnect.Disconnect(this);
  AuthorManager::Instance().onLoginSuccessCallback.Disconnect(this);
  AuthorManager::Instance().onLoginFailCallback.Disconnect(this);
  MasterServerManager::Instance().onMasterConfirmConnect.Disconnect(this);
  StopAllTasks();
}

void LoginController::OnFocus(bool focused) {
  if (!focused) return Stop("focus");
  if (LoginModel* login = model()) login->isJustMissForcus = true;
  Start(IEResetForcus(), "focus");
}

Task LoginController::IEResetForcus() {
  co_await Seconds(kFocusGrace);
  if (LoginModel* login = model()) login->isJustMissForcus = false;
}

LoginView& LoginController::view() {
  if (!loginView_) loginView_ = &node().Add<LoginView>();
  return *loginView_;
}

void LoginController::Init() {
  if (!LoginModel::inited && GetModule<UserModel>() && !GetModule<UserModel>()->isLoggedIn()) {
    LoginModel::username = Store().GetString(kUsername);
    LoginModel::pass = PasswordProof::FromSaved(Secrets().Get(kPassword));
    AuthorManager::Instance().Username = LoginModel::username;
    AuthorManager::Instance().Password = LoginModel::pass;
    LoginModel::inited = true;
  }
  view();
}

void LoginController::LoginPanel_ShowLoginPanel() {
  if (const auto* keepAlive = GetModule<CheckPingPongLobbyController>(); keepAlive && keepAlive->IsReconnecting()) {
    return;
  }
  if (const UserModel* user = GetModule<UserModel>(); user && user->isLoggedIn()) return;
  Init();
  view().ShowLoginPanel(LoginModel::username, Secrets().Has(kPassword));
  Notify(KeyAction::BannerAds_Reset);
}

void LoginController::LoginPanel_HideLoginPanel() {
  if (LoginModel* login = model()) {
    login->callbackLoginOK = {};
    login->paramscallbackLoginOK = {};
    login->isViewShow = false;
  }
  if (loginView_) loginView_->HideLoginPanel();
  HideWaiting();
}

void LoginController::LoginPanel_TapForgetPass() {
  // OK closes the popup whatever the device can do with the number: a desktop has no dialler.
  ShowPopupTwoBtn(
      Tr("key_phone_to_suport"), "fg_pass",
      [] {
        HidePopup("fg_pass");
        Service<DeviceBridge>().Phone(GameConfig::Instance().SupportPhone);
      },
      [] { HidePopup("fg_pass"); });
}

void LoginController::LoginPanel_TapLogin(const Args& args) {
  if (SignInUnderWay()) return;
  AttemptLogin(LoginKind::Account);
  LoginModel* login = model();
  if (args.size() < 2 || !login) return EndAttempt();
  login->tmpUserName = args.Get<std::string>(0).value_or("");
  login->tmpPass = args.Get<std::string>(1).value_or("");
  // The field still showing the saved password's stand-in: only its proof is kept.
  if (args.Get<bool>(2).value_or(false) && Secrets().Has(kPassword) && login->tmpUserName == LoginModel::username) {
    return LoginWithAccount(login->tmpUserName, LoginModel::pass);
  }
  if (login->tmpUserName.empty() || login->tmpPass.empty()) {
    EndAttempt();
    return ShowPopupOneBtn(Tr("key_empty_username_or_password"));
  }
  // Nobody's credentials are that long, and the master server's record could not carry them.
  if (login->tmpUserName.size() > kLongestCredential || login->tmpPass.size() > kLongestCredential) {
    EndAttempt();
    return ShowPopupOneBtn(Tr("key_user_password_error"));
  }
  LoginWithAccount(login->tmpUserName, PasswordProof::Of(login->tmpPass));
}

void LoginController::LoginWithAccount(const std::string& username, const PasswordProof& password) {
  AuthorManager& author = AuthorManager::Instance();
  author.TempUsername = username;
  author.TempPassword = password;
  ShowLoginWait();
  WebService::Instance().LoginApi(username, password.web).WhenDone(this, [this](const WebCall& call) {
    onLoginApi(call);
  });
}

void LoginController::onLoginApi(const WebCall& call) {
  const WebAnswer<JSONLoginApiData> answer = call.Answer<JSONLoginApiData>();
  AuthorManager& author = AuthorManager::Instance();
  if (!call.error().empty() || (answer.Result == 1 && !answer.error.empty())) {
    HideWaiting();
    return author.onLoginFailCallback.Emit("key_cannot_connect_to_server", true, 0);
  }
  if (answer.Result != 1) {
    HideWaiting();
    return author.onLoginFailCallback.Emit(answer.Message, false, 0);
  }
  if (!StartMasterLogin(answer.Data)) return author.onLoginFailCallback.Emit("key_cannot_connect_to_server", true, 0);
  Tracking::LogEvent("QELO_LOGIN", std::nullopt, "LoginType", std::string("System"));
}

void LoginController::onMasterConfirmConnect() {
  if (LoginModel* login = model()) login->isCallLogin = true;
  AuthorManager& author = AuthorManager::Instance();
  if (!author.FlashVars.empty()) {
    author.LoginViaFlashVars(author.FlashVars, author.TempUsername, author.TempPassword.master);
  }
}

void LoginController::onLoginFailCallback(const std::string& error, bool, int) {
  EndAttempt();
  Stop("login-watch");
  if (LoginModel* login = model()) login->isCallLogin = true;
  UserModel* user = GetModule<UserModel>();
  if (user && user->isLoggedIn()) {
    // A reconnect was refused: the player is no longer logged in there, so the login starts afresh rather than
    // running the success path on a session that the server has ended.
    user->setLoggedIn(false);
    Notify(KeyAction::Login_AutoLogin);
    return;
  }
  HideAllPopup();
  Start(IEonLoginFailCallback(error), "login-fail");
}

Task LoginController::WatchLogin() {
  // The login over the new connection has as long as its wait had, though the wait has left the lobby to the player:
  // a server that never answers it would otherwise hold every later sign-in, and say nothing.
  co_await RealSeconds(MiniPopupView::kWaitingSeconds);
  if (const LoginModel* login = model(); !login || !login->isSigningIn) co_return;
  EndAttempt();
  HideWaiting();
  ShowPopupOneBtn(Tr("key_connect_time_out"));
}

Task LoginController::TellSignedInLobbyShown() {
  co_await Until([] { return !LoadingView::isStateLoading(); });
  // This frame runs after the first one without the cover was drawn.
  co_await NextFrame();
  Log::Info("The lobby is on the screen, signed in");
}

Task LoginController::IEonLoginFailCallback(std::string error) {
  Loading_Logic::ReportReady();
  Notify(KeyAction::Loading_Destroy);
  co_await NextFrame();
  co_await NextFrame();
  LoginModel* login = model();
  if (login && login->isJustMissForcus) co_return;
  if (login) login->justRegisterface = false;
  if (UserModel* user = GetModule<UserModel>()) user->setLoggedIn(false);
  const std::string key = error.empty() ? "key_account_unknow_error" : error;
  const std::string text = Tr(key);
  ShowPopupOneBtn(text.empty() || text == key ? error : text);
}

void LoginController::LoginPanel_SuccessLogin() {
  static bool told = false;
  if (!std::exchange(told, true)) Start(TellSignedInLobbyShown(), "signed-in-shown");
  Notify(KeyAction::MiniPopup_HidePopupNoBtn);
  Stop("login-watch");
  Store().SetInt(kFirstTime, 1);
  Loading_Logic::ReportReady();
  Notify(KeyAction::Loading_Destroy);
  if (LoginModel* login = model()) login->isJustMissForcus = false;
  Stop("focus");
  HideWaiting();
  Action asked;
  if (LoginModel* login = model()) {
    login->isSigningIn = false;
    asked = std::exchange(login->afterSignIn, {});
  }
  if (UserModel* user = GetModule<UserModel>()) user->setLoggedIn(true);
  MasterServer::Instance().SendCurrentLanguage();

  const MSG_GP_UserInfo& info = GamerManager::Instance().UserInfo;
  WebService& web = WebService::Instance();
  if (const std::string token = info.szTokenWebservice.str(); !token.empty()) web.Token = token;
  web.SetServerCode(info.szZipCode.str());
  web.SetUserId(info.dwUserID);

  AuthorManager& author = AuthorManager::Instance();
  author.Username = LoginModel::username = author.TempUsername;
  author.Password = LoginModel::pass = author.TempPassword;
  StaticModel::Instance().updateValue("userName", LoginModel::username);
  StaticModel::Instance().updateValue("userID", web.UserId());
  if (Store().GetInt(kLoginKind) == static_cast<int>(LoginKind::Account)) {
    Store().SetString(kUsername, LoginModel::username);
    Secrets().Set(kPassword, LoginModel::pass.Saved());
  }
  if (LoginModel* login = model(); login && login->callbackLoginOK) {
    const auto callback = std::exchange(login->callbackLoginOK, {});
    callback(std::exchange(login->paramscallbackLoginOK, {}));
  }
  DeepLinkModel::Instance().ResetAll();
  Stop("after-login");
  if (GetConfigModel::Instance().dataJsonServer.DisableOPTLogin) {
    getDataServer();
  } else {
    Start(DelayGetDataServer(), "after-login");
  }
  Notify(KeyAction::Login_HideLoginPanel);
  // Last, so that hiding the login's wait leaves the wait of what it opens.
  if (asked) asked();
}

void LoginController::LoginPanel_AutoLogin() {
  LoginModel* login = model();
  UserModel* user = GetModule<UserModel>();
  if (!login || !user) return;
  if (user->isLoggedIn()) return Notify(KeyAction::Login_SuccessLogin);
  const auto reset = [] {
    SetLoginKind(LoginKind::None);
    Notify(KeyAction::Login_ShowLoginPanel);
    Loading_Logic::ReportReady();
    Notify(KeyAction::Loading_Destroy);
  };
  const int kind = Store().GetInt(kLoginKind);
  if (kind == static_cast<int>(LoginKind::QuickPlay)) {
    ShowLoginWait();
    return Notify(KeyAction::Login_TapLoginFast);
  }
  if (kind == static_cast<int>(LoginKind::Social)) {
    if (Secrets().Get(kTokenFace).empty()) return reset();
    ShowLoginWait();
    return Notify(KeyAction::Login_TapLoginFace);
  }
  if (kind == static_cast<int>(LoginKind::Account)) {
    login->tmpUserName = Store().GetString(kUsername);
    const std::string saved = Secrets().Get(kPassword);
    if (login->tmpUserName.empty() || saved.empty()) return reset();
    AttemptLogin(LoginKind::Account);
    return LoginWithAccount(login->tmpUserName, PasswordProof::FromSaved(saved));
  }
  if (kind <= 0) reset();
}

void LoginController::Login_ClearSave() {
  Store().Delete(kUsername);
  Secrets().Delete(kPassword);
  // A password that is gone must not linger in the popup's fields or in the next login's records.
  LoginModel::username.clear();
  LoginModel::pass = PasswordProof::Of("");
  AuthorManager& author = AuthorManager::Instance();
  author.Password = author.TempPassword = PasswordProof::Of("");
}

void LoginController::LoginPanel_LogOut() {
  EndAttempt();
  // What the signed-in player's login was still fetching and showing ends with his session, rather than go on
  // without it.
  Stop("after-login");
  Stop("popup-queue");
  Notify(KeyAction::CheckPingPongLobby_StopCheck);
  PopupManager::Instance().DismissAllPopupImmediately();
  if (UserModel* user = GetModule<UserModel>()) user->ResetAll();
  ShowWaiting();
  WebService& web = WebService::Instance();
  web.LogOut().WhenDone(this, [this](const WebCall& call) { onLogOut(call); });
  Notify(KeyAction::BotPanel_RenderNotLogin);
  AuthorManager::Instance().FlashVars.clear();
  web.Token.clear();
  web.SetUserId(0);
  GameServer::Instance().Disconnect();
  MasterServer::Instance().Disconnect();
  Session::Instance().onLogOut.Emit();
  Notify(KeyAction::BotPanel_ResetGetReward);
  if (Service<SocialNetwork>().IsLoggedIn()) Service<SocialNetwork>().LogOut();
  LoginModel::isLoginFirst = true;
}

void LoginController::onLogOut(const WebCall& call) {
  HideWaiting();
  // The local session is over already, whatever the portal says: the lobby shows the logged-out player either way,
  // rather than a name and coins of a session that is gone, and says when the portal did not confirm.
  const bool confirmed = call.error().empty() && call.Answer().Ok();
  if (!confirmed) Log::Warn("The logout was not confirmed by the web service");
  if (UserModel* user = GetModule<UserModel>()) user->ResetAll();
  Notify(KeyAction::TopPanel_RenderAlreadyLogin);
  Notify(KeyAction::CenterPanel_RenderAlreadyLogin);
  Notify(KeyAction::BotPanel_RenderAlreadyLogin);
  StaticModel& statics = StaticModel::Instance();
  if (statics.getValue<bool>("isOnChangeAcc")) {
    statics.updateValue("isOnChangeAcc", false);
    Notify(KeyAction::Login_TapLoginFace);
  } else {
    Notify(KeyAction::Login_ShowLoginPanel);
  }
  if (!confirmed) ShowPopupOneBtn(Tr("key_popup_err_network"));
}

void LoginController::LoginMasterViaFlashVar() {
  MasterServer& master = MasterServer::Instance();
  AuthorManager& author = AuthorManager::Instance();
  if (master.IsConnect()) return author.LoginViaFlashVars(author.FlashVars, author.Username, author.Password.master);
  master.Connect(master.IP(), master.Port());
}

// Quick play.

void LoginController::LoginPanel_TapLoginFast() {
  if (SignInUnderWay()) return;
  AttemptLogin(LoginKind::QuickPlay);
  RegisterInstantPlay(CleanDisplayName(GameConfig::Instance().DeviceModel, false));
}

void LoginController::Login_TapLoginFastWithWaiting() {
  if (SignInUnderWay()) return;
  AttemptLogin(LoginKind::QuickPlay);
  ShowWaiting([] {
    EndAttempt();
    HideAllPopup();
    ShowPopupOneBtn(Tr("key_error_open_game_slot"));
  });
  RegisterInstantPlay(CleanDisplayName(Service<Settings>().Get("device.name"), false));
}

void LoginController::RegisterInstantPlay(std::string displayName) {
  const bool retry = displayName.empty();
  WebService::Instance().RegisterInstantPlay(displayName).WhenDone(this, [this, retry](const WebCall& call) {
    IE_RegisterInstantPlay(call, retry);
  });
}

void LoginController::IE_RegisterInstantPlay(const WebCall& call, bool retried) {
  if (!call.error().empty() || call.text().empty()) {
    EndAttempt();
    HideWaiting();
    return ShowPopupOneBtn(Tr("key_popup_err_network"));
  }
  const WebAnswer<JSONRegisterInstantPlayApi_Data> answer = call.Answer<JSONRegisterInstantPlayApi_Data>();
  // One retry without a name; a second refusal is reported rather than asked again for ever.
  if (answer.Result == 2 && !retried) return RegisterInstantPlay("");
  if (!answer.Ok()) {
    EndAttempt();
    HideWaiting();
    return ShowPopupOneBtn(answer.Message.empty() ? Tr("key_account_unknow_error") : answer.Message);
  }
  GameConfig::Instance().IsLoginFastPlay = true;
  Tracking::LogEvent("QELO_QUICK_REGISTRATION", std::nullopt, "MethodName", std::string("QELO_QUICK_REGISTRATION"));
  AuthorManager& author = AuthorManager::Instance();
  author.TempUsername = answer.Data.username;
  // The server's own password for the guest goes to the web login as it is.
  author.TempPassword = {.web = answer.Data.pass, .master = MD5String(answer.Data.pass)};
  WebService::Instance().LoginApi(answer.Data.username, answer.Data.pass).WhenDone(this, [this](const WebCall& login) {
    onLoginApi(login);
  });
}

// The social network.

void LoginController::LoginPanel_TapLoginFace() {
  // Linking the signed-in account to the social network is no new way of signing in: the next start signs in as
  // this one did, rather than asking for a social token that the link never gave.
  if (SignInUnderWay()) return;
  if (StaticModel::Instance().getValue<bool>("isOnLinkAcc")) {
    if (LoginModel* login = model()) login->isSigningIn = true;
  } else {
    AttemptLogin(LoginKind::Social);
  }
  loop = true;
  Service<SocialNetwork>().Login(this, [this](bool isOK, const std::string& got) { LoginOK(isOK, got); });
}

void LoginController::LoginOK(bool isOK, const std::string& tokenGot) {
  token = tokenGot;
  StaticModel& statics = StaticModel::Instance();
  const bool linking = statics.getValue<bool>("isOnLinkAcc");
  // A link is asked for one attempt only, whatever comes of it.
  statics.updateValue("isOnLinkAcc", false);
  if (linking || !isOK || (GameConfig::Instance().IsSimulator() && !GameConfig::Instance().EnableEmulator)) {
    // Linking an account is no login.
    EndAttempt();
  }
  if (GameConfig::Instance().IsSimulator() && !GameConfig::Instance().EnableEmulator) {
    HideAllPopup();
    return ShowPopupOneBtn(Tr("key_emulator_can_not_do"));
  }
  if (!isOK) {
    if (LoginModel* login = model()) login->justRegisterface = false;
    HideAllPopup();
    return ShowPopupOneBtn(Tr("key_fail_login_face"));
  }
  HideAllPopup();
  if (linking) {
    ShowWaiting([] {
      HideAllPopup();
      ShowPopupOneBtn(Tr("key_popup_err_network"));
    });
    WebService::Instance().LinkAccountPlayNow(kProvider, token).WhenDone(this, [this](const WebCall& call) {
      onLinkAccountPlayNow(call);
    });
    return;
  }
  // The wait covers the buttons, and ends the sign-in when no answer comes, so that it can be asked again.
  ShowWaiting([] {
    EndAttempt();
    HideAllPopup();
    ShowPopupOneBtn(Tr("key_connect_time_out"));
  });
  WebService::Instance().LoginOpenProviderMobile(kProvider, token).WhenDone(this, [this](const WebCall& call) {
    onLoginOpenProviderMobile(call);
  });
}

void LoginController::onLoginOpenProviderMobile(const WebCall& call) {
  HideAllPopup();
  const WebAnswer<JSONLoginApiData> answer = call.Answer<JSONLoginApiData>();
  // Anything but a known account ends the login here: with an error, or in the registration of a new one.
  if (!call.error().empty() || answer.Result != 1) EndAttempt();
  if (!call.error().empty()) return ShowPopupOneBtn(Tr("key_popup_err_network"));
  if (answer.Result == 1) {
    // The social session's master login names no password of its own.
    AuthorManager::Instance().TempPassword = PasswordProof::Of("");
    if (!StartMasterLogin(answer.Data)) {
      return AuthorManager::Instance().onLoginFailCallback.Emit("key_cannot_connect_to_server", true, 0);
    }
    GameConfig::Instance().IsLoginFastPlay = false;
    Store().Delete(kUsername);
    Secrets().Delete(kPassword);
    Secrets().Set(kTokenFace, answer.Data.token);
    Tracking::LogEvent("QELO_LOGIN", std::nullopt, "LoginType", std::string("Facebook"));
    return;
  }
  if (answer.Result == 2) {
    Service<SocialNetwork>().RequestProfile(this, [this](const SocialProfile& profile) {
      onProfile(profile.error, profile.id, profile.name, profile.email);
    });
    return;
  }
  ShowPopupOneBtn(Tr("key_popup_err_network"));
}

void LoginController::onProfile(const std::string& error, const std::string& profileId, const std::string& name,
                                const std::string& profileEmail) {
  HideAllPopup();
  if (!error.empty() || !loop) return ShowPopupOneBtn(Tr("key_popup_err_network"));
  if (!profileEmail.empty()) email = profileEmail;
  id = profileId;
  Notify(KeyAction::RegisterFace_ShowRegisterFace, id, email, token, CleanDisplayName(name, true));
  loop = false;
}

void LoginController::onLinkAccountPlayNow(const WebCall& call) {
  HideAllPopup();
  const WebAnswer<> answer = call.Answer();
  if (!call.error().empty() || answer.Message.empty()) return ShowPopupOneBtn(Tr("key_popup_err_network"));
  if (answer.Result == 9999) {
    ShowPopupTwoBtn(
        answer.Message, "change_acc",
        [] {
          ShowWaiting();
          StaticModel::Instance().updateValue("isOnChangeAcc", true);
          StaticModel::Instance().updateValue("isOnLinkAcc", false);
          Notify(KeyAction::PopupUserProfile_HideAll);
          Notify(KeyAction::PopupSetting_Hide);
          Notify(KeyAction::Login_LogOut);
        },
        [] { HidePopup("change_acc"); });
    return;
  }
  ShowPopupOneBtn(answer.Message);
  if (LoginModel* login = model()) login->justRegisterface = false;
  Notify(KeyAction::GetUserBaseInfo_CallAPIFull);
}

}  // namespace ZUVI
