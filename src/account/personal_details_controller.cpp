#include "account/personal_details_controller.h"

#include "account/short_date.h"

#include "base/digest.h"
#include "base/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

/// The form's fields in the order of the record that the update sends, with the label key of each.
struct FieldPath {
  const char* group;
  const char* input;
  const char* key;
};
constexpr FieldPath kFields[] = {
    {"_bg/_group/fullName", "_inputUsername", "key_fullname"},
    {"_bg/_group/dateOfBirth", "_inputdateOfBirth", "key_dateOfBirth"},
    {"_bg/_group/_gCap/captcha", "_inputcaptcha", "key_captcha_nor"},
    {"_bg/_group/address", "_inputaddress", "key_address"},
    {"_bg/_group/_gCMND/cmnd", "_inputcmnd", "key_cmnd_nor"},
    {"_bg/_group/_gCMND/cmndcreateDate", "_inputcmndcreateDate", "key_cmndcreateDate"},
    {"_bg/_group/_gCMND/cmndFrom", "_inputcmndFrom", "key_cmndFrom"},
    {"_bg/_group/_gEmailPhone/phone", "_inputphone", "key_phone"},
    {"_bg/_group/_gEmailPhone/privateEmail", "_inputprivateEmail", "key_privateEmail"},
};
/// The captcha, the identity card's number and the private e-mail, by their place in `kFields`.
constexpr std::size_t kRequired[] = {2, 4, 8};
constexpr std::size_t kCaptchaField = 2;

struct JSONCreateCaptchaData {
  std::string capchar{};
};
BOOST_DESCRIBE_STRUCT(JSONCreateCaptchaData, (), (capchar))

struct JSONUpdateProfile_Data {
  int Result = 0, Code = 0;
  std::string Message{};
};
BOOST_DESCRIBE_STRUCT(JSONUpdateProfile_Data, (), (Result, Code, Message))

/// The field's group at its path, or of its name anywhere in the form, so that the form may arrange its groups.
Node& Group(Node& popup, const FieldPath& field) {
  if (const Ref<Node> found = popup.Find(field.group)) return *found;
  const std::string_view path = field.group;
  const Ref<Node> named = popup.At("_bg").FindNamed(path.substr(path.rfind('/') + 1));
  if (!named) throw std::runtime_error(fmt::format("the form has no {}", field.group));
  return *named;
}

InputField& FieldInput(Node& popup, const FieldPath& field) {
  return *Group(popup, field).Find<InputField>(field.input);
}

}  // namespace

void UpdateUserProfileView::Bind(Node& popup) {
  // The popup also holds the profile edit's form, which this one never shows.
  if (const Ref<Node> other = popup.Find("_BG")) other->SetActive(false);
  popup.At("_bg").SetActive(true);
  popup.At("_btnClose").SetActive(true);
  NotifyOnTap(popup, "_btnClose", KeyAction::UpdateUserProfile_Hide);
  NotifyOnTap(popup, "_bg/_group/_gCap/_btnRefreshCap", KeyAction::UpdateUserProfile_getCapcha);
  SetTextKey(popup, "_bg/_txtHeader", "key_userprofile_update");
  for (const FieldPath& field : kFields) SetTextKey(Group(popup, field), "_key", field.key);
  OnTap(popup, "_bg/_btnUpdate", this, [this] {
    Args fields;
    for (const FieldPath& field : kFields) fields.Add(FieldInput(this->popup(), field).GetText());
    // The captcha, the identity card's number and the private e-mail must be given; the others may stay empty.
    for (const std::size_t required : kRequired) {
      if (fields.TextAt(required).empty()) return ShowNotify(Tr("key_note_input_true_form"));
    }
    NotifyWith(KeyAction::UpdateUserProfile_TapUpdate, fields);
  });
  ServerConfig(popup);
}

void UpdateUserProfileView::Fill(const UpdateInfoOfUser_Data& data) {
  if (!IsLoaded()) return;
  Node& form = popup();
  // Names and addresses in the Khmer script's shaping; dates as the phone writes them, and none where they are
  // no date.
  const DateCulture culture = DateCulture::Phone();
  const auto date = [&](const std::string& text) { return text.empty() ? text : ShortDate(text, culture); };
  const std::string values[] = {KhmerUtil::Convert(data.FullName),
                                date(data.DateOfBirth),
                                "",
                                KhmerUtil::Convert(data.Address),
                                data.CMND,
                                date(data.CMNDCreateDate),
                                data.CMNDFroom,
                                data.Phone,
                                KhmerUtil::Convert(data.PrivateEmail)};
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    InputField& input = FieldInput(form, kFields[i]);
    // A detail that the portal does not keep leaves what was typed, and asks for it.
    const bool given =
        i == 1 || i == 5 ? !(i == 1 ? data.DateOfBirth : data.CMNDCreateDate).empty() : !values[i].empty();
    if (!given) {
      input.Placeholder().SetText(Tr("key_userprofile_input_pls"));
    } else if (i != 2) {
      input.SetTextSilently(values[i]);
    }
  }
}

void UpdateUserProfileView::ShowCaptcha(const Picture& picture) {
  if (!IsLoaded()) return;
  SetVisible(popup(), "_bg/_group/_gCap/_imCap", static_cast<bool>(picture));
  if (picture) SetPicture(popup(), "_bg/_group/_gCap/_imCap", picture);
  // A code belongs to its picture: a new one, or none, asks for the code afresh.
  FieldInput(popup(), kFields[kCaptchaField]).SetTextSilently("");
}

UpdateUserProfileController::UpdateUserProfileController()
    : PopupController(KeyAction::UpdateUserProfile_Show, KeyAction::UpdateUserProfile_Hide) {
  AddEvent(KeyAction::UpdateUserProfile_Show, [this] {
    if (!isViewShow_) Open();
  });
  AddEvent(KeyAction::UpdateUserProfile_Hide, [this] {
    Close();
    isViewShow_ = false;
  });
  AddEvent(KeyAction::UpdateUserProfile_Show_OK, [this] {
    isViewShow_ = true;
    Notify(KeyAction::UpdateUserProfile_CallAPIGetData);
    Notify(KeyAction::UpdateUserProfile_getCapcha);
  });
  AddEvent(KeyAction::UpdateUserProfile_CallAPIGetData, &UpdateUserProfileController::Fetch);
  AddEvent(KeyAction::UpdateUserProfile_getCapcha, &UpdateUserProfileController::RequestCaptcha);
  AddEvent(KeyAction::UpdateUserProfile_UpdateUI, [this] {
    if (UpdateUserProfileView* view = Loaded()) view->Fill(data_);
  });
  AddEvent(KeyAction::UpdateUserProfile_TapUpdate, &UpdateUserProfileController::Update);
}

void UpdateUserProfileController::Fetch() {
  data_ = {};
  WebService::Instance().GetInfoOfUser().WhenDone(this, [this](const WebCall& call) {
    if (!call.error().empty()) return;
    const auto answer = call.Answer<UpdateInfoOfUser_Data>();
    if (answer.Result == 1) {
      data_ = answer.Data;
    } else {
      ShowNotify(answer.Message.empty() ? Tr("key_disconnected_from_network") : answer.Message);
    }
    Notify(KeyAction::UpdateUserProfile_UpdateUI);
  });
}

void UpdateUserProfileController::RequestCaptcha() {
  if (UpdateUserProfileView* view = Loaded()) view->ShowCaptcha({});
  WebService::Instance().CreateCaptcha().Then<JSONCreateCaptchaData>(this, [this](const auto& answer) {
    if (!answer.Ok()) return;
    const std::optional<std::string> bytes = Base64Decode(answer.Data.capchar);
    if (UpdateUserProfileView* view = Loaded())
      view->ShowCaptcha(bytes ? Picture::Decode(*bytes, "captcha") : Picture());
  });
}

void UpdateUserProfileController::Update(const Args& fields) {
  if (fields.size() != std::size(kFields)) return;
  // As typed: the form's fields bound their lengths, and the portal checks the rest.
  std::string values[std::size(kFields)];
  for (std::size_t i = 0; i < std::size(kFields); ++i) values[i] = fields.TextAt(i);
  WebService::Instance()
      .RequestUpdateFullDataMainUser(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                     values[7], values[8])
      .WhenDone(this, [](const WebCall& call) {
        Notify(KeyAction::UpdateUserProfile_CallAPIGetData);
        Notify(KeyAction::UpdateUserProfile_getCapcha);
        // The portal's own words tell whether the update took; a lost or wordless answer still says something.
        if (!call.error().empty()) return ShowNotify(Tr("key_disconnected_from_network"));
        const std::string message = call.Answer<JSONUpdateProfile_Data>().Data.Message;
        ShowNotify(message.empty() ? Tr("key_unknows_error") : message);
      });
}

}  // namespace ZUVI
