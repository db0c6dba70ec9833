// The older scene pair that talks to the master server alone: a login by name or a registration with a numeric
// captcha, and a bare lobby after it.
#include "account/facebook_manager.h"
#include "base/digest.h"
#include "base/text.h"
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
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/servers.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

InputField& Field(std::string_view path) { return *SceneRoot().Find<InputField>(path); }

}  // namespace

class LoginScene : public Component {
  void OnStarted() override {
    Node& root = SceneRoot();
    OnTap(root, "_canvas/_login/btnLogin", this, [this] { onClickLogin(); });
    OnTap(root, "_canvas/_register/btnRegister", this, [this] { onClickRegister(); });
    OnTap(root, "_canvas/_register/_captcha/btnReloadCaptcha", this, [] {
      Field("_canvas/_register/_captcha/inputRegisterCaptchar").SetText("");
      AuthorManager::Instance().RequestCaptcha();
      SoundManager::Instance().PlaySoundButtonClick();
    });
    AuthorManager& author = AuthorManager::Instance();
    Field("_canvas/_login/inputLoginUsername").SetTextSilently(author.Username);
    Field("_canvas/_login/inputLoginPassword").SetTextSilently(author.Password);
    for (const char* path : {"_canvas/_register/inputRegisterUsername", "_canvas/_register/inputRegisterDisplayname"}) {
      Field(path).onEndEdit.Connect(
          this, [](const std::string& text) { AuthorManager::Instance().RegisterVerifyName(text); });
    }
    Field("_canvas/_register/inputResgisterPassword").onEndEdit.Connect(this, [](const std::string& text) {
      AuthorManager::Instance().RegisterVerifyPass(text);
    });
    Field("_canvas/_register/_captcha/inputRegisterCaptchar").onEndEdit.Connect(this, [](const std::string& text) {
      if (ParseNumber<std::int64_t>(text) != static_cast<std::int64_t>(AuthorManager::Instance().Captcha)) {
        Field("_canvas/_register/_captcha/inputRegisterCaptchar").SetText("");
      }
    });
    author.TempUsername = author.Username;
    author.TempPassword = author.Password;
    const GameConfig& config = GameConfig::Instance();
    MasterServer::Instance().Connect(config.IpName(), config.IpPort());
  }

  void OnEnabled() override {
    FacebookManager::Init();
    AuthorManager& author = AuthorManager::Instance();
    MasterServer::Instance().onConnect.Connect(this, [](bool) {
      // Raised on the socket's thread; the login goes out on the main one.
      Service<DoMainThread>().Post([] {
        AuthorManager& author = AuthorManager::Instance();
        if (!author.FlashVars.empty()) {
          author.LoginViaFlashVars(author.FlashVars, author.TempUsername, MD5String(author.TempPassword));
        }
      });
    });
    author.onCaptcharCallback.Connect(this, [](const std::string& captcha, bool isText) {
      if (isText) SetText(SceneRoot(), "_canvas/_register/_captcha/txtCaptcha", captcha);
    });
    author.onVerifyUsernameCallback.Connect(
        this, [](const std::string& info, int) { SetText(SceneRoot(), "_canvas/_register/txtNote", info); });
    author.onVerifyPassCallback.Connect(
        this, [](const std::string& info, int) { SetText(SceneRoot(), "_canvas/_register/txtNote", info); });
    author.onLoginSuccessCallback.Connect(this, [] {
      const MSG_GP_UserInfo& info = GamerManager::Instance().UserInfo;
      WebService& web = WebService::Instance();
      web.Token = info.szTokenWebservice.str();
      web.SetServerCode(info.szZipCode.str());
      web.SetUserId(info.dwUserID);
      AuthorManager& author = AuthorManager::Instance();
      author.Username = info.nickName.str();
      author.Password = Field("_canvas/_login/inputLoginPassword").GetText();
      Service<Scenes>().Load("Scenes/LobbyScene");
    });
    author.onRegisterCallback.Connect(this, [](const AuthorManager::Registration& registration) {
      SetText(SceneRoot(), "_canvas/_register/txtNote", registration.success ? "" : registration.messageKey);
    });
  }

  void OnDisabled() override {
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

/// The bare lobby of the older pair: it greets the player and asks the master server for its notice.
class LobbyScene : public Component {
  void OnStarted() override {
    SetText(SceneRoot(), "_canvas/txtWelcome", AuthorManager::Instance().Username);
    OnTap(SceneRoot(), "_canvas/btnBinhDan", this, [] {});
    OnTap(SceneRoot(), "_canvas/btnDaiGia", this, [] {});
  }
};

ZUVI_SCRIPT(LobbyScene)

}  // namespace ZUVI
