// The older scene's social login panel: the social network's token becomes a portal login, and the master server is
// reached at the address that the answer names, with its one-time ticket. A display-name form serves a first
// registration through the social network.
#include "account/facebook_manager.h"
#include "account/login_answer.h"
#include "boot/tracking.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notify/notify.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"
#include "platform/secret_store.h"
#include "platform/social_network.h"

namespace ZUVI {

// Two ways lead through this panel: a known account goes from LogginRequest through LoginOK to the
// master server, and a new one takes the detour over OnProfile, the name form and LogOn before
// LoginOK runs again. The fields carry the token, id and email of the attempt from one callback to
// the next.
class FaceLogin : public Component {
 public:
  enum class ProviderName { Web = 0, Yahoo = 1, Google = 2, Facebook = 3, Mobile = 4 };

  // Forgets the data of an earlier attempt, so that its id or email can't slip into a later
  // registration, and raises loop to let one profile answer through.
  void LogginRequest() {
    loop = true;
    email.clear();
    id.clear();
    token.clear();
    Service<SocialNetwork>().Login(this, [this](bool ok, const std::string& given) { LoginOK(ok, given); });
  }

  void LoginOK(bool ok, const std::string& given) {
    // The check stands in the callback, so it also covers the login that LogOn starts.
    if (RefusedOnEmulator()) return;
    if (!ok) return PopupManager::Instance().CreatePopup_WrongFormat(Tr("key_fail_login_face"));
    // Kept as a member because RegisterOpenProviderMobile needs it again after the name form.
    token = given;
    PopupManager::Instance().DismissAllPopupImmediately();
    Wait(kLoginWait);
    WebService::Instance().LoginOpenProviderMobile(kProvider, token).WhenDone(this, [this](const WebCall& call) {
      PopupManager::Instance().DismissAllPopupImmediately();
      if (!call.error().empty()) return PopupManager::Instance().CreatePopup_ErrNetwork();
      const WebAnswer<JSONLoginApiData> answer = call.Answer<JSONLoginApiData>();
      // A player new to the portal is asked for a display name, starting from the social network's own.
      if (answer.Result == kNewPlayer) return RequestProfile();
      if (answer.Result != 1) return PopupManager::Instance().CreatePopup_WrongFormat();
      AuthorManager& author = AuthorManager::Instance();
      author.TempPassword = PasswordProof::Of("");
      // Until the master login has started, the stored login stays untouched; afterwards the
      // social token takes the place of the stored name and password.
      if (!StartMasterLogin(answer.Data)) {
        return author.onLoginFailCallback.Emit("key_cannot_connect_to_server", true, 0);
      }
      Service<KeyValueStore>().Delete("key_username");
      Service<SecretStore>().Delete("key_password");
      Service<SecretStore>().Set("key_tokenFace", answer.Data.token);
      Tracking::LogEvent("QELO_LOGIN", std::nullopt, "LoginType", std::string(kProvider));
    });
  }

  void RequestProfile() {
    Service<SocialNetwork>().RequestProfile(this, [this](const SocialProfile& profile) { OnProfile(profile); });
  }

  // Stops on an error, and also while loop is down, as it is after LogOn's repeated login: a
  // portal that still doesn't know the account then ends in a popup rather than in the same form
  // again.
  void OnProfile(const SocialProfile& profile) {
    if (!profile.error.empty() || !loop) {
      if (const Ref<Popup> popup =
              PopupManager::Instance().CreatePopup_OK(Tr("key_login_fb_error_unknown"), kPopupFontSize)) {
        popup->DismissOnAnyButton();
      }
      return;
    }
    // A profile may come without an email; the member then stays empty, as LogginRequest left it.
    if (!profile.email.empty()) email = profile.email;
    id = profile.id;
    nameFace = profile.name;
    PopupManager::Instance().DismissAllPopupImmediately();
    loop = false;
    WebService::Instance().CheckDisplayName(nameFace).WhenDone(this, [this](const WebCall& call) {
      const WebAnswer<> answer = call.Answer();
      if (!answer.error.empty()) return PopupManager::Instance().CreatePopup_ErrNetwork();
      // Another receiver takes the name over only when both figures are 1 and something listens
      // for the key; otherwise this panel's own form opens.
      if (answer.Result == 1 && answer.Code == 1 && HasReceiver(KeyAction::RegisterFace_ClickRegisterFace)) {
        return Notify(KeyAction::RegisterFace_ClickRegisterFace, nameFace);
      }
      Show();
    });
  }

  // Each opening needs a fresh verdict on the name before LogOn goes on. The form starts at _ori
  // plus 1000 in y and returns to _ori in 0.75 seconds; measuring from _ori instead of the present
  // position keeps repeated slides from adding up.
  void Show() {
    enoughConditionDisplayName = false;
    if (!_content) return;
    _content->SetActive(true);
    _content->SetPosition(_ori + Vec3(0, kSlide, 0));
    MoveTo(*_content, _ori, 0.75f);
  }

  void Close() {
    SoundManager::Instance().PlaySoundButtonClick();
    if (!_content) return;
    MoveTo(*_content, _ori - Vec3(0, kSlide, 0), 0.5f);
    // The node is switched off 0.25 seconds after the half-second slide should have ended, so the
    // form isn't cut off on its way.
    After(0.75, [this] { setActive(); }, "hide");
  }
  void setActive() {
    if (_content) _content->SetActive(false);
  }

  void onInputDisplayNameDone(const std::string& name) {
    WebService::Instance().CheckDisplayName(name).WhenDone(this, [this](const WebCall& call) {
      if (!call.error().empty()) return;
      const WebAnswer<> answer = call.Answer();
      enoughConditionDisplayName = answer.Result == 1 || answer.Code == 1;
      // The verdict reaches the note through the shared callback that this panel itself listens
      // to; an empty text wipes an earlier complaint.
      AuthorManager::Instance().onVerifyDisplayNameCallback.Emit(enoughConditionDisplayName ? "" : answer.Message, 0);
    });
  }

  void _onVerifyDisplayNameCallback(const std::string& info, int) {
    if (txtNoteForUser) txtNoteForUser->SetText(info);
  }

  void LogOn() {
    if (RefusedOnEmulator()) return;
    SoundManager::Instance().PlaySoundButtonClick();
    const std::string name = inputDisplayName ? inputDisplayName->GetText() : "";
    if (name.empty()) {
      if (txtNoteForUser) txtNoteForUser->SetText(Tr("key_register_displayname_empty"));
      return;
    }
    // Nothing happens until the portal has approved a name through onInputDisplayNameDone, so a
    // tap ahead of the first answer has no effect.
    if (!enoughConditionDisplayName) return;
    PopupManager::Instance().DismissAllPopupImmediately();
    Close();
    Wait(kRegisterWait);
    WebService::Instance()
        .RegisterOpenProviderMobile(name, id, kProvider, email, token)
        .WhenDone(this, [this](const WebCall& call) {
          PopupManager::Instance().DismissAllPopupImmediately();
          if (!call.error().empty()) return PopupManager::Instance().CreatePopup_ErrNetwork();
          if (call.Answer().Result != 1) return PopupManager::Instance().CreatePopup_WrongFormat();
          Tracking::LogEvent("QELO_COMPLETED_REGISTRATION", std::nullopt, "MethodName", std::string(kProvider));
          // Registering doesn't log the player in: the network is asked for a token again and
          // LoginOK runs from the start.
          Service<SocialNetwork>().Login(this, [this](bool ok, const std::string& given) { LoginOK(ok, given); });
        });
  }

 private:
  static constexpr char kProvider[] = "Facebook";

  /// An emulator signs in only where the portal lets emulators play; otherwise the player is told so.
  static bool RefusedOnEmulator() {
    const GameConfig& config = GameConfig::Instance();
    if (!config.IsSimulator() || config.EnableEmulator) return false;
    if (const Ref<Popup> popup =
            PopupManager::Instance().CreatePopup_OK(Tr("key_emulator_can_not_do"), kPopupFontSize)) {
      popup->DismissOnAnyButton();
    }
    return true;
  }

  /// The scene has no bootstrap of its own: the shared popups wait, and a call that outlasts them failed.
  void Wait(double seconds) {
    if (const Ref<Popup> waiting = PopupManager::Instance().CreatePopup_Wating(seconds)) {
      waiting->onTimeOutCallback.Connect(this, [] { PopupManager::Instance().CreatePopup_ErrNetwork(); });
    }
  }
  /// The portal's answer for a social account that it does not know yet.
  static constexpr int kNewPlayer = 2;
  static constexpr float kSlide = 1000;
  static constexpr int kPopupFontSize = 32;
  static constexpr double kLoginWait = 25;
  static constexpr double kRegisterWait = 30;

  // The lookups tolerate a scene without some of these nodes: a button or field is wired only when
  // it is found.
  void OnEnabled() override {
    FacebookManager::Init();
    AuthorManager::Instance().onVerifyDisplayNameCallback.Connect(this, &FaceLogin::_onVerifyDisplayNameCallback);
    Node& root = node();
    _content = root.Find("_content");
    if (_content) {
      txtNoteForUser = _content->Find<Text>("_dialog/txtNoteForUser");
      inputDisplayName = _content->Find<InputField>("_dialog/inputDisplayName");
      if (inputDisplayName)
        inputDisplayName->onEndEdit.Connect(this, [this](const std::string& name) { onInputDisplayNameDone(name); });
      if (_content->Find("_dialog/_buttons/btnLogOn"))
        OnTap(*_content, "_dialog/_buttons/btnLogOn", this, [this] { LogOn(); });
      if (_content->Find("_dialog/_buttons/btnClose"))
        OnTap(*_content, "_dialog/_buttons/btnClose", this, [this] { Close(); });
      // The resting place, read at enabling; both Show and Close measure their slides from it.
      _ori = _content->position();
    }
    if (root.Find("btnFacebook")) OnTap(root, "btnFacebook", this, [this] { LogginRequest(); });
  }
  // Pairs with the Connect in OnEnabled, so that a disabled panel gets no verdicts.
  void OnDisabled() override { AuthorManager::Instance().onVerifyDisplayNameCallback.Disconnect(this); }

  // Raised by a tap on the login button and lowered once a profile has been accepted.
  bool loop = false;
  std::string token, email, id, nameFace;
  Ref<Node> _content;
  Ref<Text> txtNoteForUser;
  Ref<InputField> inputDisplayName;
  Vec3 _ori{0};
  bool enoughConditionDisplayName = false;
};

ZUVI_SCRIPT(FaceLogin)

}  // namespace ZUVI
