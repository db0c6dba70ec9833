#include "account/register_face_controller.h"

#include "account/login_model.h"
#include "base/log.h"
#include "boot/tracking.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "net/web/web_service.h"

namespace ZUVI {

void RegisterFaceView::ShowWith(std::string name) {
  name_ = std::move(name);
  if (IsLoaded()) return OnShown();
  Show();
}

void RegisterFaceView::Bind(Node& popup) {
  OnTap(popup, "_bg/_btnClose", this, [this] { Hide(); });
  OnTap(popup, "_bg/_btnRegister", this, [this] {
    const Ref<InputField> input = this->popup().Find<InputField>("_bg/_inputUsername");
    Notify(KeyAction::RegisterFace_ClickRegisterFace, input ? input->GetText() : std::string());
  });
  ServerConfig(popup);
}

void RegisterFaceView::OnShown() {
  if (name_.empty()) return;
  popup().Find<InputField>("_bg/_inputUsername")->SetTextSilently(name_);
  Notify(KeyAction::RegisterFace_ClickRegisterFace, name_);
}

RegisterFaceController::RegisterFaceController()
    : PopupController(KeyAction::RegisterFace_ShowRegisterFace, KeyAction::RegisterFace_ClickRegisterFace) {
  AddEvent(KeyAction::RegisterFace_ShowRegisterFace, [this](const Args& args) {
    std::string name;
    if (args.size() > 3) {
      id = args.Get<std::string>(0).value_or("");
      email = args.Get<std::string>(1).value_or("");
      token = args.Get<std::string>(2).value_or("");
      name = args.Get<std::string>(3).value_or("");
    }
    RegisterFaceView& form = view();
    Notify(KeyAction::PopUpContainer_AddStackShow, this);
    form.ShowWith(name);
  });
  AddEvent(KeyAction::RegisterFace_ClickRegisterFace, &RegisterFaceController::Register);
}

void RegisterFaceController::Register(const std::string& name) {
  if (name.empty()) return ShowPopupOneBtn(Tr("key_register_displayname_empty"));
  ShowWaiting();
  WebService::Instance()
      .RegisterOpenProviderMobile(name, id, "Facebook", email, token)
      .WhenDone(this, [this](const WebCall& call) {
        HideWaiting();
        // A lost answer and a wordless refusal both say that the game could not reach its server; the form stays.
        if (!call.error().empty()) return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
        const WebAnswer<> answer = call.Answer();
        if (answer.Result != 1) {
          return ShowPopupOneBtn(answer.Message.empty() ? Tr("key_error_open_game_slot") : answer.Message);
        }
        HideAllPopup();
        if (auto* login = GetModule<LoginModel>()) login->justRegisterface = true;
        Close();
        Tracking::LogEvent("QELO_COMPLETED_REGISTRATION", std::nullopt, "MethodName", std::string("Facebook"));
        Notify(KeyAction::Login_TapLoginFace);
      });
}

}  // namespace ZUVI
