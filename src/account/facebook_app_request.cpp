// A tester's button for the social network's invite: a scene may hold this component with a button whose tap is
// "InviteTest". The texts are the testers' own and are not translated.
#include "account/facebook_manager.h"
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/ui/handlers.h"
#include "framework/notices/notify_manager.h"
#include "framework/popups/popup_manager.h"

namespace ZUVI {

// InviteTest sends the invitation, OnInviteTestResult shows the outcome, and its retry popup leads
// back to InviteTest, so a tester can go round until it succeeds or is cancelled.
class FacebookAppRequest : public Component {
 public:
  void InviteTest() {
    // The answer may come after the scene has gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    FacebookManager::InviteFrends({.message = "thu mesage", .title = "thu title", .data = "thu data"},
                                  [self = Ref<FacebookAppRequest>(*this)](const FaceAppRequestOutput& output) {
                                    if (self) self->OnInviteTestResult(output);
                                  });
  }

  void OnInviteTestResult(const FaceAppRequestOutput& output) {
    PopupManager& popups = PopupManager::Instance();
    popups.DismissAllPopup();
    // Shared by the two failures that can be tried again; OK starts the whole invitation anew,
    // while Cancel just closes the popups.
    const auto retry = [this](const char* text) {
      const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK_CANCLE(text, kFontSize);
      if (!popup) return;
      popup->onPopupClickOKCallback.Connect(this, [this] {
        InviteTest();
        PopupManager::Instance().DismissAllPopup();
      });
      popup->onPopupClickCancelCallback.Connect(this, [] { PopupManager::Instance().DismissAllPopup(); });
    };
    switch (output.error) {
      case TypeErrorInvite::NotLoginMaster:
        if (const Ref<Popup> popup = popups.CreatePopup_OK("Chua dang nhap", kFontSize)) {
          popup->onPopupClickOKCallback.Connect(this, [] { PopupManager::Instance().DismissAllPopup(); });
        }
        return;
      case TypeErrorInvite::LoginFaceError: return retry("Dang nhap face book thats bat, thu lai");
      case TypeErrorInvite::RequestError: return retry("Request app face book thats bat, thu lai");
      case TypeErrorInvite::OK:
        // The result is optional by type, so an absent one adds an empty id to the text instead of
        // being read.
        return ShowNotify("Moi thanh cong " + (output.data ? output.data->requestId : std::string()));
      // Nothing new is shown here; the popups were already dismissed above.
      case TypeErrorInvite::ErrorUnknow: return;
    }
  }

 private:
  static constexpr int kFontSize = 32;

  void OnCreated() override { BindTap(node(), "InviteTest", this, &FacebookAppRequest::InviteTest); }
};

ZUVI_SCRIPT(FacebookAppRequest)

}  // namespace ZUVI
