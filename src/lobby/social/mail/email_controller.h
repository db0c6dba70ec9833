// The mail box: the player's messages ten to a page, and one message with its PIN code or its web content.
#pragma once

#include <vector>

#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"
#include "lobby/social/mail/email_model.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

class EmailView : public PopupView {
 public:
  EmailView();

  void Mail_TapPage(const std::map<int, JSONGetOfflineMessageItemData>& page, int current, int lastPage);
  void Mail_TapMail();
  void Mail_UpdateDatDetailMail(const JSONGetOfflineMessageItemData& mail);

 private:
  void Bind(Node& panel) override;
  void OnShown() override;
  void OnHidden() override;

  std::vector<Ref<Node>> listMem;
  std::vector<Ref<Node>> listButtonPage;
  Ref<Node> _groupOver;
  Ref<Node> _groupDetail;
  Ref<Node> _btnCopyPinCode;
};

class EmailController : public Controller {
 public:
  EmailController();

  EmailModel model;

 private:
  void CallAPIGetAll();
  void CallAPIGetDetail(std::int64_t id);
  void TapMail(int position);

  Ref<EmailView> view_;
  ScreenRequests requests_;
};

}  // namespace ZUVI
