/*
 * Shows the mailbox inside an area given by the caller, as a paged list and a detail panel of
 * which one is visible at a time. Taps travel as events to the controller, which changes the model
 * and then has the view redraw from it. Opening a mail first blanks the detail and then fills it
 * when the answer comes, so the detail is painted twice. Links and HTML pages are not drawn by the
 * view: it asks the web view to lay them over the detail, and leaving the detail or the box must
 * hide that again.
 */
#include "lobby/social/mail/email_controller.h"

#include <string>
#include <string_view>

#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/lobby_user.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"

namespace ZUVI {
namespace {

/// The words of an HTML text: its tags become spaces, and runs of blanks one space.
std::string HtmlWords(std::string_view html) {
  // Works byte by byte and compares only with ASCII characters, so UTF-8 letters pass unharmed.
  // "<p>Hi</p> <b>you</b>" gives "Hi you". Entities such as &amp; are left as they are, and a "<"
  // that is never closed swallows the rest of the text.
  std::string words;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<') inTag = true;
    // Judged before the flag is cleared, so that the closing ">" still counts as part of its tag.
    const bool blank = inTag || c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (c == '>') inTag = false;
    if (blank) {
      if (!words.empty() && words.back() != ' ') words += ' ';
    } else {
      words += c;
    }
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

/// The mail record has no title: a link is named by who sent it, a page of HTML by its words, a text by itself.
std::string MailTitle(const JSONGetOfflineMessageItemData& mail) {
  // Type 1 holds a link and type 2 HTML; any other value is treated as plain text.
  if (mail.TypeContent == 1)
    return mail.SenderName.empty() ? Tr("key_mail_link") : Tr("key_mail_link_title", ShownName(mail.SenderName));
  return mail.TypeContent == 2 ? HtmlWords(mail.MessageContent) : mail.MessageContent;
}

constexpr Color kReadText{208 / 255.0f, 208 / 255.0f, 208 / 255.0f, 1};

}  // namespace

EmailView::EmailView()
    : PopupView(PopupStyle{.prefab = KeyResLobby::LOADER_NewLb_Pre_PanelMail, .box = "", .animated = false}) {}

void EmailView::Bind(Node& panel) {
  for (const auto& [path, key] : {std::pair{"_mailAll/_groupTitle/_txtNameSend", "key_sender_mail"},
                                  std::pair{"_mailAll/_groupTitle/_txtHeader", "key_TIEUDE"},
                                  std::pair{"_mailAll/_groupTitle/_txtDate", "key_mail_receive_date"},
                                  std::pair{"_mailDetail/_txtHeader", "key_Message"}}) {
    if (panel.Find(path)) SetTextKey(panel, path, key);
  }
  listMem.clear();
  listButtonPage.clear();
  if (Ref<Node> rows = panel.Find("_mailAll/_groupData")) {
    for (const Ref<Node>& row : rows->ChildList()) {
      // Only children with a button count as rows. Their number sets how many mails one page can
      // show.
      if (!row->Find<Button>("")) continue;
      row->SetActive(false);
      listMem.push_back(row);
    }
  }
  if (Ref<Node> pages = panel.Find("_mailAll/_groupPage")) {
    for (const Ref<Node>& button : pages->ChildList()) {
      if (!button->Find<Button>("") && !button->Find<Toggle>("")) continue;
      // The button's place in the list is its page number, starting at 0; children that are
      // neither button nor toggle take no number.
      const int page = static_cast<int>(listButtonPage.size());
      if (Ref<Toggle> toggle = button->Find<Toggle>("")) {
        toggle->onValueChanged.Connect(this, [page](bool on) {
          // A toggle reports being switched off as well, and the page being left must not ask to
          // be shown.
          if (on) Notify(KeyAction::Email_TapPage, page);
        });
      } else {
        NotifyOnTap(*button, "", KeyAction::Email_TapPage, page);
      }
      button->SetActive(false);
      listButtonPage.push_back(button);
    }
  }
  _groupOver = panel.Find("_mailAll");
  _groupDetail = panel.Find("_mailDetail");
  if (_groupDetail) _groupDetail->SetActive(false);
  if (panel.Find("_mailDetail/_btnBack")) {
    OnTap(panel, "_mailDetail/_btnBack", this, [] {
      // Sent without a number, it keeps the current page. The redraw brings the list back and
      // shows the mail just opened as read.
      Notify(KeyAction::Email_TapPage);
      Notify(KeyAction::WebView_Hide);
    });
  }
  _btnCopyPinCode = panel.Find("_mailDetail/_bg/_viewport/_content/_btnCoppyPin");
  if (_btnCopyPinCode) {
    NotifyOnTap(*_btnCopyPinCode, "", KeyAction::Email_TapCopyPinCode);
    _btnCopyPinCode->SetActive(false);
  }
  ServerConfig(panel);
}

// Draws the first page from what the model already holds; the answer to the list request draws it
// again.
void EmailView::OnShown() { Notify(KeyAction::Email_TapPage, 0); }

void EmailView::OnHidden() {
  // A message's page goes with the box, whichever way the box is left.
  Notify(KeyAction::WebView_Hide);
  listMem.clear();
  listButtonPage.clear();
  _groupOver = _groupDetail = _btnCopyPinCode = nullptr;
}

void EmailView::Mail_TapPage(const std::map<int, JSONGetOfflineMessageItemData>& page, int current, int lastPage) {
  if (!IsLoaded()) return;
  if (_groupOver) _groupOver->SetActive(true);
  if (_groupDetail) _groupDetail->SetActive(false);
  for (const Ref<Node>& row : listMem) row->SetActive(false);
  for (int i = 0; i < static_cast<int>(listButtonPage.size()); ++i) {
    Node& button = *listButtonPage[i];
    // lastPage is the number of the last page, not a count: 2 shows the buttons 0, 1 and 2, while
    // 0 means a single page and shows none.
    button.SetActive(lastPage > 0 && i <= lastPage);
    // This runs while Email_TapPage is being handled, and a toggle that reported the change would
    // send that event again.
    if (Ref<Toggle> toggle = button.Find<Toggle>("")) toggle->SetOnSilently(i == current);
    if (button.Find("_on")) SetVisible(button, "_on", i == current);
  }
  std::size_t slot = 0;
  for (const auto& [position, mail] : page) {
    // Slots count from 0 on every page, while the position is the mail's key in the model. The tap
    // must carry the position, or it would open the wrong mail.
    if (slot >= listMem.size()) break;
    Node& row = *listMem[slot++];
    row.SetActive(true);
    NotifyOnTap(row, "", KeyAction::Email_TapMail, position);
    const Color color = mail.IsRead ? kReadText : kWhite;
    // The title needs a variable of its own, because the pairs below hold pointers to the texts.
    const std::string title = MailTitle(mail);
    for (const auto& [path, text] : {std::pair{"_txtSender", &mail.ReceiverName}, std::pair{"_txtTitle", &title},
                                     std::pair{"_txtDate", &mail.SendDate}}) {
      if (!row.Find(path)) continue;
      SetText(row, path, KhmerUtil::Convert(*text));
      TextAt(row, path).SetColor(color);
    }
    if (row.Find("_unread")) SetVisible(row, "_unread", !mail.IsRead);
  }
}

void EmailView::Mail_TapMail() {
  if (_groupDetail) _groupDetail->SetActive(true);
  if (_groupOver) _groupOver->SetActive(false);
}

void EmailView::Mail_UpdateDatDetailMail(const JSONGetOfflineMessageItemData& mail) {
  // An answer that lands after the box was closed ends here, since OnHidden has dropped the nodes.
  if (!IsLoaded() || !_groupDetail) return;
  Node& detail = *_groupDetail;
  if (_btnCopyPinCode) {
    // A MessageId of 0 marks the blank record used while the detail is loading; it shows no code,
    // no text and no date.
    const bool pin = mail.MessageId != 0 && !mail.PinCode.empty() && mail.MessageType == 0;
    _btnCopyPinCode->SetActive(pin);
    // The code is shown as well as copied: a player may want to type it elsewhere.
    if (pin && _btnCopyPinCode->Find("Text"))
      SetText(*_btnCopyPinCode, "Text", Tr("key_copy_pin_code", KhmerUtil::Convert(mail.PinCode)));
  }
  const std::string content = mail.MessageId != 0 ? mail.MessageContent : "";
  const std::string date = mail.MessageId != 0 ? mail.SendDate : "";
  if (detail.Find("_txtDate")) SetText(detail, "_txtDate", KhmerUtil::Convert(date));
  // Links and HTML leave the text empty, so that their raw source does not show behind the web
  // view.
  if (detail.Find("_bg/_viewport/_content/_text"))
    SetText(detail, "_bg/_viewport/_content/_text", mail.TypeContent == 0 ? KhmerUtil::Convert(content) : "");
  if (mail.MessageId != 0 && mail.MessageType != 0) {
    // The node is handed over so that the page can be laid over this part of the detail.
    if (Ref<Node> area = detail.Find("_bg")) {
      if (mail.TypeContent == 1) Notify(KeyAction::WebView_Show, mail.MessageContent, area.get());
      if (mail.TypeContent == 2) Notify(KeyAction::WebView_ShowByHtmlString, mail.MessageContent, area.get());
    }
  }
}

EmailController::EmailController() {
  AddEvent(KeyAction::Email_ShowUI, [this](Node& area) {
    // The view is made at the first showing and kept for later ones.
    if (!view_) view_ = area.Add<EmailView>();
    view_->ShowIn(area);
    Notify(KeyAction::Email_CallAPIGetAll);
  });
  AddEvent(KeyAction::Email_HideUI, [this] {
    if (view_) view_->Hide();
  });
  AddEvent(KeyAction::Email_CallAPIGetAll, &EmailController::CallAPIGetAll);
  AddEvent(KeyAction::Email_CallAPIGetDetail, &EmailController::CallAPIGetDetail);
  AddEvent(KeyAction::Email_TapPage, [this](std::optional<int> page) {
    // Without a number the page stays as it was, which the back button relies on.
    if (page) model.pageCurent = *page;
    if (view_) view_->Mail_TapPage(model.GetDataInPage(model.pageCurent), model.pageCurent, model.countPage);
  });
  AddEvent(KeyAction::Email_TapMail, &EmailController::TapMail);
  AddEvent(KeyAction::Email_UpdateDatDetailMail, [this] {
    if (view_) view_->Mail_UpdateDatDetailMail(model.detailMail);
  });
  AddEvent(KeyAction::Email_TapCopyPinCode, [this] {
    for (const auto& [position, mail] : model.ListData) {
      // The code is looked up in the list by the id that TapMail stored, so it can be copied
      // before the detail has come. An id of 0 is ruled out because blank records would match it.
      if (mail.MessageId != 0 && mail.MessageId == model.idOpenCurent) {
        Service<DeviceBridge>().CopyTextToClipboard(mail.PinCode);
        return;
      }
    }
  });
}

void EmailController::CallAPIGetAll() {
  requests_.Newest("mails", WebService::Instance().GetOfflineMessage(), [this](const WebCall& call) {
    // After a transfer error the old list stays, and the page is drawn from it all the same.
    if (call.error().empty()) model.UpdateOverViewMail(call.text());
    Notify(KeyAction::Email_TapPage, model.pageCurent);
  });
}

void EmailController::CallAPIGetDetail(std::int64_t id) {
  // Emptied and repainted before the request goes out, so that the mail opened before is not seen
  // under the new one while waiting.
  model.ResetData_detailMail();
  Notify(KeyAction::Email_UpdateDatDetailMail);
  // Only the mail opened last: the detail of one opened before it may come later.
  requests_.Newest("detail", WebService::Instance().GetOfflineMessageDetail(id), [this](const WebCall& call) {
    if (call.error().empty()) model.UpdateDetailMail(call.text());
    Notify(KeyAction::Email_UpdateDatDetailMail);
  });
}

void EmailController::TapMail(int position) {
  // A copy, taken before UpdateReadData changes the list; the id and receiver used below come from
  // it.
  const JSONGetOfflineMessageItemData mail = model.GetDataMail(position);
  model.idOpenCurent = mail.MessageId;
  model.UpdateReadData(position, true);
  if (mail.ReceiverId != 0) {
    Notify(KeyAction::Email_CallAPIGetDetail, model.idOpenCurent);
  } else {
    // No detail will come: the detail must not show the message opened before, nor its late answer.
    requests_.Forget("detail");
    model.ResetData_detailMail();
    Notify(KeyAction::Email_UpdateDatDetailMail);
  }
  // Comes last, when the detail has already been blanked or refilled, so the panel does not appear
  // with the former mail.
  if (view_) view_->Mail_TapMail();
}

}  // namespace ZUVI
