/*
 * Runs the login popup, from wiring its buttons to sending the notifications that start a login.
 * ShowLoginPanel keeps the name and the saved-password flag, Bind wires the controls, and OnShown
 * fills the fields from what was kept. A login tap first asks isDoneTutorial, directly or through
 * PassTerms; once the terms are settled it sends a notification, so the login itself is carried
 * out elsewhere. isOpen follows the inner name-and-password panel, which starts closed.
 */
#include "account/login_view.h"

#include "base/coin_text.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "net/config/game_config.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr char kPolice[] = "_BG/_btnPolice";
constexpr char kToggle[] = "_BG/_btnPolice/_togglePolice";
constexpr char kPanel[] = "_panel";
constexpr char kCover[] = "bg_login_user_pass";
constexpr int kHighlightPolice = 401;  // The tutorial's checkpoint at the terms' check box.
constexpr float kPanelSeconds = 0.5f;

}  // namespace

LoginView::LoginView() : PopupView(PopupStyle{.prefab = "ZENTAB_PopupLogin", .box = "_BG"}) {}

// The key is the one PoliceController::Policy_Choose writes: 1 for accepted, 0 for declined.
// Without a link there are no terms to show, so an empty UrlPolicy counts as done too.
bool LoginView::isDoneTutorial() {
  return Service<KeyValueStore>().GetInt("key_agree_policy") != 0 || GameConfig::Instance().UrlPolicy.empty();
}

void LoginView::ShowLoginPanel(const std::string& userNameSave, bool passSaved) {
  // Both are kept before Show, because OnShown reads them to fill the fields.
  userName_ = userNameSave;
  passSaved_ = passSaved;
  Show();
}

void LoginView::HideLoginPanel() {
  Login_GlobalOpenLoginUsernamePass(false);
  Hide();
}

void LoginView::Bind(Node& popup) {
  const double reward = GameConfig::Instance().RewardFB;
  const Ref<Node> group = popup.Find("_BG/_Container/_btnFB/groupData/_groupReward");
  // The group stays only for a reward above zero with a text to carry it; otherwise it is hidden
  // whole.
  if (group && reward > 0 && group->Find("_txtCoinReward")) {
    SetText(*group, "_txtCoinReward", GoldToStringWithComma(reward));
  } else if (group) {
    group->SetActive(false);
  }

  // With the terms settled the box is hidden and the acceptance is sent at once. Otherwise the box
  // starts unticked, and a change of it sends the new state, so unticking withdraws the
  // acceptance.
  if (GameConfig::Instance().UrlPolicy.empty() || isDoneTutorial()) {
    SetVisible(popup, kPolice, false);
    Notify(KeyAction::Policy_Choose, true);
  } else {
    Toggle& toggle = *popup.Find<Toggle>(kToggle);
    // PassTerms asks for the focus by this same number, so the two calls must keep using one
    // constant.
    Notify(KeyAction::TutorialQelo_AddCheckpoint, kHighlightPolice, toggle.node());
    toggle.SetOnSilently(false);
    toggle.onValueChanged.Connect(this, [hint = popup.Find("_BG/_btnPolice/_hint")](bool on) {
      // The hint says that the box is not ticked yet: once it is, the hint has nothing left to say.
      if (on && hint) hint->SetActive(false);
      Notify(KeyAction::Policy_Choose, on);
    });
    OnTap(popup, "_BG/_btnPolice/key_agree_police", this,
          [] { Notify(KeyAction::WebView_ShowPopup, GameConfig::Instance().UrlPolicy); });
  }
  OnTap(popup, "_BG/_Container/_btnFB", this, [this] { OnTapLoginFaceButton(); });
  OnTap(popup, "_BG/_Container/_btnInstant", this, [this] {
    if (PassTerms()) Notify(KeyAction::Login_TapLoginFastWithWaiting);
  });
  NotifyOnTap(popup, "_BG/_Container/_rowAccount/_btnRegister", KeyAction::Login_TapRegister);
  NotifyOnTap(popup, "_BG/_Container/_rowAccount/_btnForget", KeyAction::Login_TapForgetPass);
  NotifyOnTap(popup, "_BG/_btnClose", KeyAction::Login_HideLoginPanel);

  NotifyOnTap(popup, "bg_login_user_pass/btnOpenLogin", KeyAction::Login_GlobalOpenLoginUsernamePass);
  NotifyOnTap(popup, "_panel/_box/_btnClose", KeyAction::Login_GlobalOpenLoginUsernamePass, false);
  NotifyOnTap(popup, "_panel/_dim", KeyAction::Login_GlobalOpenLoginUsernamePass, false);
  OnTap(popup, "_panel/_box/_btnLogin", this, [this] { OnTapLoginNorButton(); });
  // Closed whatever state the prefab has, with isOpen set to match.
  popup.At(kPanel).SetActive(false);
  isOpen = false;
  ServerConfig(popup);
}

void LoginView::OnShown() {
  InputField* name = popup().Find<InputField>("_panel/_box/_inputUsername").get();
  InputField* pass = popup().Find<InputField>("_panel/_box/_inputPass").get();
  if (name) name->SetTextSilently(userName_);
  if (pass) pass->SetTextSilently(passSaved_ ? kSavedPassword : "");
  Notify(KeyAction::Login_ShowLoginPanel_OK);
}

bool LoginView::PassTerms() {
  if (isDoneTutorial()) return true;
  Notify(KeyAction::TutorialQelo_ShowFocus, kHighlightPolice);
  // Without a tutorial to point at the check box, the box itself says what is missing.
  if (IsLoaded()) {
    if (const Ref<Node> police = popup().Find(kPolice)) PunchScale(*police, 0.12f, 0.5f);
    // Ticking the box hides the hint and unticking does not bring it back, so a refused login
    // shows it again.
    SetVisible(popup(), "_BG/_btnPolice/_hint", true);
  }
  return false;
}

void LoginView::OnTapLoginNorButton() {
  if (!isDoneTutorial()) {
    // The panel is closed first because the check box that PassTerms points at lies outside it,
    // under _BG.
    Login_GlobalOpenLoginUsernamePass(false);
    PassTerms();
    return;
  }
  const Ref<InputField> name = popup().Find<InputField>("_panel/_box/_inputUsername");
  const Ref<InputField> pass = popup().Find<InputField>("_panel/_box/_inputPass");
  const std::string typedName = name ? name->GetText() : "";
  const std::string typedPass = pass ? pass->GetText() : "";
  // Only the proof of a saved password is kept: the field shows a stand-in for it, which means the saved one as long
  // as it and the name stand as they were shown.
  if (passSaved_ && typedPass == kSavedPassword && typedName == userName_) {
    // The bullets are never sent here as a password: an empty string goes in their place, and the
    // true says that the saved one is meant.
    return Notify(KeyAction::Login_TapLogin, typedName, std::string(), true);
  }
  Notify(KeyAction::Login_TapLogin, typedName, typedPass);
}

void LoginView::OnTapLoginFaceButton() {
  if (PassTerms()) Notify(KeyAction::Login_TapLoginFace);
}

void LoginView::OnTapLoginFastButton() {
  if (PassTerms()) Notify(KeyAction::Login_TapLoginFast);
}

void LoginView::Login_GlobalOpenLoginUsernamePass(std::optional<bool> open) {
  // No argument means the opposite of the present state: closed becomes open. Without a loaded
  // popup just the flag changes, and Bind sets it back to closed.
  isOpen = open.value_or(!isOpen);
  if (!IsLoaded()) return;
  Node& panel = popup().At(kPanel);
  if (isOpen) {
    panel.SetActive(true);
    AnimatePopupOpen(panel, panel.Find("_box").get(), kPanelSeconds);
  } else if (panel.active()) {
    // It shrinks and fades out, and then takes no more taps.
    Node* box = panel.Find("_box").get();
    // An opening animation may still be running; it is stopped so that it does not pull against
    // the shrinking and fading.
    KillTweens(panel);
    if (box) {
      KillTweens(*box);
      ScaleTo(*box, 0, kPanelSeconds).Eased(Ease::InBack);
    }
    // Opening again kills this tween, and with it the call.
    FadeTo(panel, 0, kPanelSeconds).Eased(Ease::InBack).OnComplete([&panel] { panel.SetActive(false); });
  }
  // The cover is the panel's counterpart: it shows while the panel is closed and carries the
  // button that opens it.
  SetVisible(popup(), kCover, !isOpen);
}

void LoginView::ShowClickAnim(bool show) {
  if (IsLoaded() && popup().Find("_BG/_Container/_btnInstant/_clickHere")) {
    SetVisible(popup(), "_BG/_Container/_btnInstant/_clickHere", show);
  }
}

}  // namespace ZUVI
