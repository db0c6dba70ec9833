#include "account/update_profile_controller.h"

#include "account/user_model.h"
#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "boot/tracking.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/stores/country_model.h"
#include "framework/stores/static_model.h"
#include "framework/widgets/scroll_text_view.h"
#include "net/web/screen_requests.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

struct JSONGetUserProfileForUpdateDetail {
  int UserID = 0;
  std::string DisplayName{}, Country{};
  bool Gender = false;
  bool CanEdit = false;
  int Age = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGetUserProfileForUpdateDetail, (), (UserID, DisplayName, Country, Gender, CanEdit, Age))

struct JSONCreateCaptchaData {
  std::string capchar{};
};
BOOST_DESCRIBE_STRUCT(JSONCreateCaptchaData, (), (capchar))

/// Sends the text of a field as it is left.
void OnEnd(Node& popup, std::string_view path, Object* owner, int action) {
  popup.Find<InputField>(path)->onEndEdit.Connect(owner, [action](const std::string& text) { Notify(action, text); });
}

}  // namespace

void PopupUpdateProfileView::Bind(Node& popup) {
  // The popup also holds the personal details form, which this one never shows.
  if (const Ref<Node> other = popup.Find("_bg")) other->SetActive(false);
  if (const Ref<Node> close = popup.Find("_btnClose")) close->SetActive(false);
  NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupUpdateUserProfile_Hide);
  NotifyOnTap(popup, "_BG/_btnCountry", KeyAction::PopupUpdateUserProfile_ClickChangeCountry);
  NotifyOnTap(popup, "_BG/_btnSave", KeyAction::PopupUpdateUserProfile_SaveChange);
  NotifyOnTap(popup, "_BG/_captchaContain/_btnRefresh", KeyAction::PopupUpdateUserProfile_RequestCaptcha);
  OnEnd(popup, "_BG/_inpName", this, KeyAction::PopupUpdateUserProfile_OnEndEditName);
  OnEnd(popup, "_BG/_inpAge", this, KeyAction::PopupUpdateUserProfile_OnEndEditAge);
  OnEnd(popup, "_BG/_captchaContain/_inpCaptcha", this, KeyAction::PopupUpdateUserProfile_OnEndEditCaptcha);
  popup.Find<Toggle>("_BG/_genderToggle/_togMale")->onValueChanged.Connect(this, [](bool on) {
    if (on) Notify(KeyAction::PopupUpdateUserProfile_ClickChangeGender, false);
  });
  popup.Find<Toggle>("_BG/_genderToggle/_togFemale")->onValueChanged.Connect(this, [](bool on) {
    if (on) Notify(KeyAction::PopupUpdateUserProfile_ClickChangeGender, true);
  });
}

void PopupUpdateProfileView::Fill(const PopupUpdateProfileModel& model, const UserModel* user) {
  if (!IsLoaded()) return;
  Node& popup = this->popup();
  const int level = user ? user->Level() : 0;
  // The face that the lobby shows, or else the one its link names.
  if (Node* avatar = popup.Find("_BG/_avatar/_imgMaskAvatar/_imgAvatar").get(); avatar && user) {
    if (user->SpriteAvatar()) {
      SetPicture(*avatar, "", user->SpriteAvatar());
    } else if (!user->Avatar().empty()) {
      ShowWebPicture(*avatar, user->Avatar(), user->AvatarChecksum());
    }
  }
  SetScrollingText(popup, "_BG/_avatar/_imgBgName/_mask/_txtName", EscapeTags(KhmerUtil::Convert(model.editName)),
                   false);
  SetText(popup, "_BG/_txtID", Tr("key_userprofile_MA_TK", model.gotUserID));
  SetText(popup, "_BG/_avatar/_imgLevel/_txtLevel", std::to_string(level));
  InputField& name = *popup.Find<InputField>("_BG/_inpName");
  name.SetTextSilently(model.editName);
  name.SetReadOnly(!model.canEditName);
  popup.Find<InputField>("_BG/_inpAge")->SetTextSilently(model.editAge);
  if (model.editGender) {
    popup.Find<Toggle>("_BG/_genderToggle/_togMale")->SetOnSilently(!*model.editGender);
    popup.Find<Toggle>("_BG/_genderToggle/_togFemale")->SetOnSilently(*model.editGender);
  }
  const OneDataCountry country = CountryModel::Instance().GetDataByCode(model.editCountry);
  SetText(popup, "_BG/_btnCountry/_txtCountry", KhmerUtil::Convert(country.NameShow));
  if (country.sprite) SetPicture(popup, "_BG/_btnCountry/_imgFlag", country.sprite);
}

void PopupUpdateProfileView::ShowCaptcha(const Picture& picture) {
  if (!IsLoaded()) return;
  SetVisible(popup(), "_BG/_captchaContain/_imgCaptcha", static_cast<bool>(picture));
  if (picture) SetPicture(popup(), "_BG/_captchaContain/_imgCaptcha", picture);
}

PopupUpdateProfileController::PopupUpdateProfileController()
    : PopupController(KeyAction::PopupUpdateUserProfile_Show, KeyAction::PopupUpdateUserProfile_Hide) {
  AddEvent(KeyAction::PopupUpdateUserProfile_Show, [this] {
    Tracking::LogEvent("QELO_SHOW_UPDATE_PROFILE");
    Notify(KeyAction::PopupUpdateUserProfile_UpdateData);
    Open();
  });
  AddEvent(KeyAction::PopupUpdateUserProfile_ShowOK, [this] {
    model_.isShowing = true;
    model_.editName = model_.gotDisplayName;
    model_.editAge = model_.gotAge > 0 ? std::to_string(model_.gotAge) : "";
    model_.editCountry = model_.gotCountry;
    model_.editGender = model_.gotGender;
    Refresh();
    RequestCaptcha();
  });
  AddEvent(KeyAction::PopupUpdateUserProfile_Hide, [this] {
    Close();
    model_.isShowing = false;
  });
  AddEvent(KeyAction::PopupUpdateUserProfile_UpdateData, &PopupUpdateProfileController::Fetch);
  AddEvent(KeyAction::PopupUpdateUserProfile_SaveChange, &PopupUpdateProfileController::Save);
  AddEvent(KeyAction::PopupUpdateUserProfile_ClickChangeCountry,
           [this] { Notify(KeyAction::PopupChooseCountry_Show, model_.gotCountry); });
  AddEvent(KeyAction::PopupUpdateUserProfile_ClickChangeGender, [this](bool female) { model_.editGender = female; });
  AddEvent(KeyAction::PopupUpdateUserProfile_OnEndEditAge, [this](const std::string& age) {
    if (!age.empty()) model_.editAge = age;
  });
  AddEvent(KeyAction::PopupUpdateUserProfile_OnEndEditName, [this](const std::string& name) {
    // An emptied name keeps the one before, and says why.
    if (name.empty()) return ShowPopupOneBtn(Tr("key_login_tooltip_showname"));
    if (model_.canEditName) model_.editName = name;
  });
  AddEvent(KeyAction::PopupUpdateUserProfile_OnEndEditCaptcha,
           [this](const std::string& text) { model_.editCaptcha = text; });
  AddEvent(KeyAction::PopupUpdateUserProfile_RequestCaptcha, &PopupUpdateProfileController::RequestCaptcha);
  AddEvent(KeyAction::PopupUpdateUserProfile_OnEndEditCountry, [this](const std::string& code) {
    model_.editCountry = code;
    Refresh();
  });
  AddEvent(KeyAction::PopupUpdateUserProfile_LinkAccount, [] {
    ShowWaiting();
    StaticModel::Instance().updateValue("isOnLinkAcc", true);
    Notify(KeyAction::Login_TapLoginFace);
  });
}

void PopupUpdateProfileController::Refresh() {
  const UserModel* user = GetModule<UserModel>();
  if (PopupUpdateProfileView* view = Loaded()) view->Fill(model_, user);
}

void PopupUpdateProfileController::Fetch() {
  ShowWaiting();
  WebService::Instance().GetUserProfileForUpdate().WhenDone(this, [this](const WebCall& call) {
    HideWaiting();
    if (!call.error().empty()) return ShowPopupOneBtn(FailureWords(call));
    const auto answer = call.Answer<JSONGetUserProfileForUpdateDetail>();
    if (answer.Result != 1) return;
    model_.gotAge = answer.Data.Age;
    model_.editAge = answer.Data.Age > 0 ? std::to_string(answer.Data.Age) : "";
    model_.gotCountry = model_.editCountry = answer.Data.Country;
    model_.gotDisplayName = model_.editName = answer.Data.DisplayName;
    model_.gotUserID = std::to_string(answer.Data.UserID);
    model_.gotGender = answer.Data.Gender;
    model_.editGender = answer.Data.Gender;
    model_.canEditName = answer.Data.CanEdit;
    Refresh();
  });
}

void PopupUpdateProfileController::RequestCaptcha() {
  WebService::Instance().CreateCaptcha().Then<JSONCreateCaptchaData>(this, [this](const auto& answer) {
    if (!answer.Ok()) return;
    const std::optional<std::string> bytes = Base64Decode(answer.Data.capchar);
    model_.sprCaptcha = bytes ? Picture::Decode(*bytes, "captcha") : Picture();
    if (PopupUpdateProfileView* view = Loaded()) view->ShowCaptcha(model_.sprCaptcha);
  });
}

void PopupUpdateProfileController::Save() {
  if (model_.editName.empty()) return ShowPopupOneBtn(Tr("key_login_tooltip_showname"));
  // The age is checked before anything is sent, so that a typing slip costs no captcha.
  const std::optional<int> age = ParseNumber<int>(model_.editAge);
  if (!model_.editAge.empty() && (!age || *age < 1 || *age > kOldest)) return ShowPopupOneBtn(Tr("key_age_invalid"));
  if (model_.editCaptcha.empty()) return ShowPopupOneBtn(Tr("key_capcha_register_empty"));
  const std::string name = model_.editName, country = model_.editCountry;
  // A gender never filled in goes as female, as the portal has always read it.
  const bool gender = model_.editGender.value_or(true);
  const int shownAge = age.value_or(0);
  ShowWaiting();
  Tracking::LogEvent("QELO_UPDATE_INFO");
  WebService::Instance()
      .UpdateUserProfile(name, country, model_.editAge, gender, model_.editCaptcha)
      .WhenDone(this, [this, name, country, gender, shownAge](const WebCall& call) {
        HideWaiting();
        RequestCaptcha();
        if (!call.error().empty()) return ShowPopupOneBtn(Tr("key_popup_err_network"));
        const WebAnswer<> answer = call.Answer();
        if (answer.Result != 1) {
          return ShowPopupOneBtn(answer.Message.empty() ? Tr("key_account_unknow_error") : answer.Message);
        }
        // A save that the server took is reported as done, and the profile shows the new values.
        ShowPopupOneBtn(answer.Message.empty() ? Tr("key_update_profile_done") : answer.Message);
        Notify(KeyAction::GetUserBaseInfo_RenewDataWhenUpdateProfile, name, country, shownAge, gender);
        Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        Notify(KeyAction::InfoUserProfile_UpdateData);
        model_.gotDisplayName = name;
        model_.gotCountry = country;
        model_.gotAge = shownAge;
        model_.gotGender = gender;
      });
}

}  // namespace ZUVI
