// The card table's chat: lines sent and received, the unread badge, and the emoticons.
#include "games/cards/kit/card_room.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI::CARDS {

using namespace XARN;

namespace {

/// The chat's own user id: the server fills in the sender.
constexpr std::int64_t kChatSender = -2;
/// Where the chat and the emoticon picker go when they slide out: to the right, off the screen.
constexpr Vec3 kPanelAway{560, 0, 0};

}  // namespace

void CardRoom::SendChat() {
  InputField& input = table_->At<InputField>("Chat/_input");
  const std::string text = input.GetText();
  if (roomId_ == -1 || text.empty()) return;
  input.SetText("");
  // Where the guard stands before sending, a watcher's line is refused here and never reaches the room; a guard
  // against the last line received asks for the seat first.
  const bool seated = SeatOf(XarnUserManager::Instance().Me().UserID()) != nullptr;
  const auto watcherRefused = [this] {
    AddChatLine({.kind = GAMES::ChatLineKind::System, .text = Tr(Key("chat_only_user_can_chat"))});
  };
  if (policy_->profile().chatGuard == ChatGuard::LastReceived && !seated) return watcherRefused();
  if (!MaySend(text)) return;
  if (policy_->GuardsBeforeSending() && !seated) return watcherRefused();
  XarnRoomManager::Instance().RequestSendChat(kChatSender, text);
}

bool CardRoom::MaySend(const std::string& text) {
  if (policy_->MaySend(XarnUserManager::Instance().Me().UserID(), text)) return true;
  AddChatLine({.kind = GAMES::ChatLineKind::System, .text = Tr(Key("please_do_not_spam"))});
  return false;
}

void CardRoom::OnChat(const XarnReceiveChatMessageContent& line) {
  // The guard against the last line received hears every line, a watcher's and the server's too.
  policy_->Heard(line.cc);
  if (line.suc != 1) {
    AddChatLine({.kind = GAMES::ChatLineKind::System, .text = line.cc});
    if (!game_->Profile().refusedChatLineShown) return;
  }
  const bool own = line.uisr == XarnUserManager::Instance().Me().UserID();
  chat_.Received(own);
  if (game_->Profile().watcherSeesNotice && !SeatOf(XarnUserManager::Instance().Me().UserID())) {
    return AddChatLine({.kind = GAMES::ChatLineKind::System, .text = Tr(Key("chat_only_user_can_chat"))});
  }
  CardSeat* seat = SeatOf(line.uisr);
  // Where the guard stands at the sender, the others drop such a line without a word.
  const bool notifies = own || policy_->profile().chatGuard != ChatGuard::SenderOnly;
  if (!seat && !game_->Profile().watcherLinesShown) {
    if (!notifies) return;
    return AddChatLine({.kind = GAMES::ChatLineKind::System, .text = Tr(Key("chat_only_user_can_chat"))});
  }
  // A line repeated too often in a row becomes a notice. A watcher's line never counts.
  if (seat && policy_->IsSpamOnReceipt(line.uisr, own, line.cc)) {
    if (!notifies) return;
    return AddChatLine({.kind = GAMES::ChatLineKind::System, .text = Tr(Key("please_do_not_spam"))});
  }
  AddChatLine({.kind = own ? GAMES::ChatLineKind::Own : GAMES::ChatLineKind::Other, .name = line.ns, .text = line.cc});
}

void CardRoom::AddComingLine(std::int64_t uid, GAMES::ChatLineKind kind, const XarnUserInfo* user) {
  // An arrival or a leave told again, as a network that delivers it twice, says nothing new.
  const auto [told, first] = comings_.try_emplace(uid, kind);
  if (!first && told->second == kind) return;
  told->second = kind;
  AddChatLine({.kind = kind, .name = user ? user->NickName() : ""});
}

void CardRoom::AddChatLine(GAMES::ChatLine line) {
  chat_.Add(line);
  Node& lines = table_->At<ScrollView>("Chat/_lines").Content();
  // Rows go at the end of the frame, so those already on their way out are not counted.
  std::vector<Node*> rows;
  for (int i = 1; i < lines.ChildCount(); ++i) {
    if (!lines.Child(i).IsDoomed()) rows.push_back(&lines.Child(i));
  }
  for (std::size_t i = 0; i + chat_.Lines().size() <= rows.size(); ++i) rows[i]->Destroy();
  Node& row = lines.Child(0).Clone(lines);
  row.SetActive(true);
  std::string text;
  switch (line.kind) {
    case GAMES::ChatLineKind::Own:
    case GAMES::ChatLineKind::Other:
      text = FormatTextWithColor(line.kind == GAMES::ChatLineKind::Own ? "#ffe14d" : "#6fe3ff",
                                 EscapeTags(line.name) + ": ") +
             EscapeTags(line.text);
      break;
    case GAMES::ChatLineKind::System:
      text = FormatTextWithColor("#ff6b6b", Tr(Key("chat_system")) + ": ") + EscapeTags(line.text);
      break;
    case GAMES::ChatLineKind::Joined:
    case GAMES::ChatLineKind::Left:
      text = FormatTextWithColor("#9be39b", EscapeTags(line.name)) + " " +
             Tr(Key(line.kind == GAMES::ChatLineKind::Joined ? "chat_joined" : "chat_left"));
      break;
  }
  SetText(row, "", text);
  table_->At<ScrollView>("Chat/_lines").ScrollToBottom();
  SetVisible(*table_, "_btnChat/_redDot", chat_.Unread() > 0);
  SetText(*table_, "_btnChat/_redDot/_txtUnread", chat_.UnreadBadge());
}

void CardRoom::ToggleChat() {
  Click();
  chat_.SetOpen(!chat_.IsOpen());
  SlidePanel("Chat", chat_.IsOpen(), kPanelAway);
  if (chat_.IsOpen()) {
    ShowEmoticons(false);
    SetVisible(*table_, "_btnChat/_redDot", false);
  }
}

void CardRoom::ShowEmoticons(bool shown) {
  // Nothing to hide stays as it is: a hidden picker does not slide out again.
  if (!shown && !emoticonsShown_) return table_->At("Emoticons").SetActive(false);
  emoticonsShown_ = shown;
  SlidePanel("Emoticons", shown, kPanelAway);
  if (shown && chat_.IsOpen() && game_->Profile().emoticonsCloseChat) {
    chat_.SetOpen(false);
    SlidePanel("Chat", false, kPanelAway);
  }
}

void CardRoom::SendEmoticon(int index) {
  Click();
  XarnUserManager::Instance().RequestSendEmoticon(XarnUserManager::Instance().Me().UserID(),
                                                  std::to_string(index) + ".swf");
  ShowEmoticons(false);
}

}  // namespace ZUVI::CARDS
