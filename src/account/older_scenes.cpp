// The older scene pair that talks to the master server alone: a login by name or a registration with a numeric
// captcha, and a bare lobby after it.
#include "account/facebook_manager.h"
#include "base/digest.h"
#include "base/text.h"
#include "boot/older_server_config.h"
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "framework/do_main_thread.h"
#include "framework/sound/sound_manager.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"
#include "net/game_server_manager.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/room_manager.h"
#include "net/servers.h"
#include "net/web/config_fetch.h"
#include "net/web/web_service.h"
#include "platform/billing.h"

namespace ZUVI {
namespace {

// Looks the field up from the scene's root at each call, so handlers need not hold a pointer to
// it. The result is dereferenced untested: the path must exist in the scene.
InputField& Field(std::string_view path) { return *SceneRoot().Find<InputField>(path); }

/// A configuration fetched again while the scene is up applies to it; a fetch that failed brings nothing.
void FollowServerConfig(const Object* owner, OlderConfigParts parts) {
  // The two events differ in what they bring: the first a configuration that may be absent, the
  // second one that is there. Both handlers hold their own copy of parts, as they run after this
  // function has returned.
  ConfigFetch& fetch = ConfigFetch::Instance();
  fetch.onServerConfigCheckUpdateHandler.Connect(owner, [parts](const ConfigFetch::Config& config) {
    if (config) ApplyOlderServerConfig(*config, parts);
  });
  fetch.onServerConfigHandler.Connect(
      owner, [parts](const JSONServerConfigDataContent& config) { ApplyOlderServerConfig(config, parts); });
}

// The counterpart of FollowServerConfig. It must be given the same owner, since that is what the
// handlers are found by.
void StopFollowingServerConfig(const Object* owner) {
  ConfigFetch::Instance().onServerConfigCheckUpdateHandler.Disconnect(owner);
  ConfigFetch::Instance().onServerConfigHandler.Disconnect(owner);
}

}  // namespace

// The login and registration screen. OnStarted wires the form and connects to the master server,
// while OnEnabled subscribes to the answers. A tap only sends a request through AuthorManager; the
// outcome comes back through its callbacks, which write into the note or, after a login, load the
// lobby.
class LoginScene : public Component {
  void OnStarted() override {
    Node& root = SceneRoot();
    OnTap(root, "_canvas/_login/btnLogin", this, [this] { onClickLogin(); });
    OnTap(root, "_canvas/_register/btnRegister", this, [this] { onClickRegister(); });
    OnTap(root, "_canvas/_register/_captcha/btnReloadCaptcha", this, [] {
      // The typed code belongs to the captcha being replaced, so it goes before a new one is asked
      // for. The new text arrives through onCaptcharCallback.
      Field("_canvas/_register/_captcha/inputRegisterCaptchar").SetText("");
      AuthorManager::Instance().RequestCaptcha();
      SoundManager::Instance().PlaySoundButtonClick();
    });
    AuthorManager& author = AuthorManager::Instance();
    Field("_canvas/_login/inputLoginUsername").SetTextSilently(author.Username);
    // The account name and the display name go through the same check, made when the player leaves
    // the field.
    for (const char* path : {"_canvas/_register/inputRegisterUsername", "_canvas/_register/inputRegisterDisplayname"}) {
      Field(path).onEndEdit.Connect(
          this, [](const std::string& text) { AuthorManager::Instance().RegisterVerifyName(text); });
    }
    Field("_canvas/_register/inputResgisterPassword").onEndEdit.Connect(this, [](const std::string& text) {
      AuthorManager::Instance().RegisterVerifyPass(text);
    });
    Field("_canvas/_register/_captcha/inputRegisterCaptchar").onEndEdit.Connect(this, [](const std::string& text) {
      // A text that does not parse gives no number, which compares as unequal, so it is cleared
      // just as a wrong number is. With a captcha of 4821, typing 4821 stays and 4812 empties the
      // field.
      if (ParseNumber<std::int64_t>(text) != static_cast<std::int64_t>(AuthorManager::Instance().Captcha)) {
        Field("_canvas/_register/_captcha/inputRegisterCaptchar").SetText("");
      }
    });
    // Set before Connect, because the onConnect handler logs in with these copies.
    author.TempUsername = author.Username;
    author.TempPassword = author.Password;
    const GameConfig& config = GameConfig::Instance();
    MasterServer::Instance().Connect(config.IpName(), config.IpPort());
  }

  void OnEnabled() override {
    FacebookManager::Init();
    // A new configuration may change the master server's address here, while the lobby leaves that
    // part out.
    FollowServerConfig(this, {.masterAddress = true});
    AuthorManager& author = AuthorManager::Instance();
    MasterServer::Instance().onConnect.Connect(this, [](bool) {
      // Raised on the socket's thread; the login goes out on the main one.
      Service<DoMainThread>().Post([] {
        AuthorManager& author = AuthorManager::Instance();
        // Only a start that brought FlashVars logs in by itself; without them the player uses the
        // form. The posted task captures nothing and fetches the manager anew, so it does not
        // depend on this scene still being there.
        if (!author.FlashVars.empty()) {
          author.LoginViaFlashVars(author.FlashVars, author.TempUsername, author.TempPassword.master);
        }
      });
    });
    author.onCaptcharCallback.Connect(this, [](const std::string& captcha, bool isText) {
      // Only a captcha that comes as text is shown; for the other kind the label keeps what it
      // had.
      if (isText) SetText(SceneRoot(), "_canvas/_register/_captcha/txtCaptcha", captcha);
    });
    author.onVerifyUsernameCallback.Connect(
        this, [](const std::string& info, int) { SetText(SceneRoot(), "_canvas/_register/txtNote", info); });
    author.onVerifyPassCallback.Connect(
        this, [](const std::string& info, int) { SetText(SceneRoot(), "_canvas/_register/txtNote", info); });
    author.onLoginSuccessCallback.Connect(this, [] {
      const MSG_GP_UserInfo& info = GamerManager::Instance().UserInfo;
      WebService& web = WebService::Instance();
      // The web service gets its token, server code and user id before the lobby loads, because
      // LobbyScene starts its portal calls right away and reads UserId for one of them.
      web.Token = info.szTokenWebservice.str();
      web.SetServerCode(info.szZipCode.str());
      web.SetUserId(info.dwUserID);
      AuthorManager& author = AuthorManager::Instance();
      author.Username = info.nickName.str();
      // The field is read before the scene changes, as it belongs to this one. What is kept is the
      // proof made from the text, not the text itself.
      author.Password = PasswordProof::Of(Field("_canvas/_login/inputLoginPassword").GetText());
      Service<Scenes>().Load("Scenes/LobbyScene");
    });
    author.onRegisterCallback.Connect(this, [](const AuthorManager::Registration& registration) {
      // A success empties the note, so an earlier refusal does not stay on the screen.
      SetText(SceneRoot(), "_canvas/_register/txtNote", registration.success ? "" : registration.messageKey);
    });
  }

  // Undoes every subscription of OnEnabled. The managers are reached through Instance and do not
  // belong to the scene, so a handler left behind could run later and look for fields that are
  // gone.
  void OnDisabled() override {
    StopFollowingServerConfig(this);
    MasterServer::Instance().onConnect.Disconnect(this);
    AuthorManager& author = AuthorManager::Instance();
    author.onVerifyUsernameCallback.Disconnect(this);
    author.onVerifyPassCallback.Disconnect(this);
    author.onCaptcharCallback.Disconnect(this);
    author.onLoginSuccessCallback.Disconnect(this);
    author.onRegisterCallback.Disconnect(this);
  }

  void onClickLogin() {
    SoundManager::Instance().PlaySoundButtonClick();
    AuthorManager::Instance().Login(Field("_canvas/_login/inputLoginUsername").GetText(),
                                    Field("_canvas/_login/inputLoginPassword").GetText());
  }

  void onClickRegister() {
    // A code that is empty or no number is sent as 0 rather than holding the registration back
    // here.
    const std::uint32_t captcha =
        ParseNumber<std::uint32_t>(Field("_canvas/_register/_captcha/inputRegisterCaptchar").GetText()).value_or(0);
    SoundManager::Instance().PlaySoundButtonClick();
    AuthorManager::Instance().RegisterWithNickName(Field("_canvas/_register/inputRegisterUsername").GetText(),
                                                   Field("_canvas/_register/inputRegisterDisplayname").GetText(),
                                                   Field("_canvas/_register/inputResgisterPassword").GetText(),
                                                   captcha);
  }
};

ZUVI_SCRIPT(LoginScene)

/// The bare lobby of the older pair: it greets the player, sends the portal a fixed round of calls whose answers it
/// reads and drops, asks the master server for its notice, and logs on to the first room of any room list that comes.
class LobbyScene : public Component {
  // Test values of the scene's start-up calls.
  static constexpr std::int64_t kArticleId = 1;
  static constexpr char kTestProduct[] = "qvmr.iap1";
  static constexpr char kTestPurchaseToken[] = "abcdef";

  void OnStarted() override {
    // LoginScene stored this name from the server's answer just before it loaded the lobby.
    SetText(SceneRoot(), "_canvas/txtWelcome", AuthorManager::Instance().Username);
    if (SceneRoot().Find("_canvas/btnBinhDan")) OnTap(SceneRoot(), "_canvas/btnBinhDan", this, [] {});
    if (SceneRoot().Find("_canvas/btnDaiGia")) OnTap(SceneRoot(), "_canvas/btnDaiGia", this, [] {});
    WebService& web = WebService::Instance();
    const std::string user = std::to_string(web.UserId());
    // The calls do not wait for one another: the loop only attaches a handler to each and goes on.
    for (const WebCall& call : {
             web.GetOfflineMessage(),
             web.GetEventInfos(),
             web.GetEventInfoDetail(kArticleId),
             web.GetLinkAvatar(user),
             web.GetUsersOnlineApi("0", "20"),
             web.GetPhone(),
             web.GetCMND(),
             web.GetForumLink(),
             web.GetListHistoryCoin("0", "20"),
             web.GetUserBaseInfo(),
             web.InitCreditTrans(""),
             web.CreditGoogleV2(StoreBilling::kPackageName, kTestProduct, kTestPurchaseToken),
         }) {
      call.WhenDone(this, [](const WebCall& answer) {
        // The answer is read only when the call reports no error, and the result is dropped on
        // purpose.
        if (answer.error().empty()) (void)answer.Answer();
      });
    }
    MasterServerManager::Instance().RequestNoticeSystem2();
  }

  void OnEnabled() override {
    // The lobby stays on the master server that it has.
    FollowServerConfig(this, {.masterAddress = false});
    // Second half of the way into a room: the room list's handler below starts the connection, and
    // its success leads to the logon. A failed connection ends the attempt, with no retry from
    // here.
    GameServer::Instance().onConnect.Connect(this, [](bool success) {
      // Raised on the socket's thread; the logon goes out on the main one.
      if (success) Service<DoMainThread>().Post([] { GameServerManager::Instance().LoginToListedRoom(); });
    });
    RoomManager::Instance().onGetListRoomCallback.Connect(this, [](bool success) {
      const std::vector<ComRoomInfo>& rooms = RoomManager::Instance().ComRoomInfos;
      // Besides failures this stops an empty list, on which front() would be undefined.
      if (!success || rooms.empty()) return;
      GameServer::Instance().Connect(rooms.front().szServiceIP.str(), static_cast<int>(rooms.front().uServicePort));
    });
  }

  // Mirrors OnEnabled, so that a room list or connection arriving after the lobby is left starts
  // nothing from here.
  void OnDisabled() override {
    StopFollowingServerConfig(this);
    GameServer::Instance().onConnect.Disconnect(this);
    RoomManager::Instance().onGetListRoomCallback.Disconnect(this);
  }
};

ZUVI_SCRIPT(LobbyScene)

}  // namespace ZUVI
