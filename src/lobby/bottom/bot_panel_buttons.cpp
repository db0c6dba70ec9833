/*
 * Connects the bottom bar's buttons: as each starts, it binds its tap to an action and reports its
 * lobby button to ServerConfig. The chat button also keeps an unread badge, whose count starts
 * from the shared UnreadChatLines() and then rises by one per update. The switchable button may be
 * told to disable itself before it has started, so it remembers the request and applies it on
 * start.
 */
#include "lobby/bottom/bot_panel_buttons.h"

#include "base/digest.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "lobby/chat_counter.h"

namespace ZUVI {
namespace {

constexpr int kMostUnread = 99;

}  // namespace

void BotPanelButton::OnStarted() {
  NotifyOnTap(node(), "", action_);
  ServerConfig(node(), button_);
}

void BotPanelView_Chat::OnStarted() {
  NotifyOnTap(node(), "", KeyAction::BotPanel_OnClickChat);
  redDotChat = node().Find("RedDot");
  if (redDotChat) redDotChat->SetActive(false);
  if (UnreadChatLines() > 0) {
    // One less than the stored count, because UpdateInfoChatText adds one before it writes: 5
    // unread lines give 4 here and show 5.
    countValueChat = UnreadChatLines() - 1;
    UpdateInfoChatText();
  }
  ServerConfig(node(), LOBBY_BUTTON::ButtonChat);
}

void BotPanelView_Chat::UpdateInfoChatText() {
  if (!redDotChat) return;
  if (countValueChat < kMostUnread) ++countValueChat;
  redDotChat->SetActive(true);
  if (redDotChat->Find("TextCountChat")) {
    SetText(*redDotChat, "TextCountChat", KhmerUtil::Convert(std::to_string(countValueChat)));
  }
}

// Clears the shared counter along with the badge; otherwise a button started later would bring the
// old count back.
void BotPanelView_Chat::HideChatRedDotInfo() {
  if (!redDotChat) return;
  redDotChat->SetActive(false);
  countValueChat = 0;
  UnreadChatLines() = 0;
}

void BotPanelView_Mission::OnStarted() {
  NotifyOnTap(node(), "", KeyAction::BotPanel_OnClickMission);
  ServerConfig(node(), LOBBY_BUTTON::ButtonMission);
}

void BotPanelView_Leaderboard::OnStarted() {
  NotifyOnTap(node(), "", KeyAction::BotPanel_OnClickLeaderBoard);
  ServerConfig(node(), LOBBY_BUTTON::ButtonBoxTop);
}

void BotPanelView_Switchable::OnStarted() {
  BotPanelButton::OnStarted();
  started_ = true;
  // Repeats a call that came before the start, when DisableMainButton could only record it.
  if (_hasBeenDisabled) DisableMainButton(relabel_);
}

void BotPanelView_Switchable::DisableMainButton(bool relabel) {
  _hasBeenDisabled = true;
  relabel_ = relabel;
  if (!started_ || !relabel) return;
  if (Button* button = node().Peek<Button>(); button && button->pictures.disabled) {
    if (Image* image = node().Peek<Image>()) image->SetPicture(button->pictures.disabled);
  }
  // The label may sit on the button's own node or on one below it; the node's own is preferred.
  Text* label = node().Peek<Text>();
  if (!label) {
    const Ref<Text> below = node().GetBelow<Text>();
    label = below ? below.get() : nullptr;
  }
  if (label) label->SetText(Tr("key_lobby_COMINGSOON"));
}

void BotPanelView_VIP::BotPanel_UpdateVIPinfo(int vip, const std::string& nameVip, const std::string& link) {
  Node& block = node();
  if (block.Find("_txtVip")) SetText(block, "_txtVip", Tr("key_VIP_nor") + " " + std::to_string(vip));
  if (block.Find("_txtNameVip")) SetText(block, "_txtNameVip", KhmerUtil::Convert(nameVip));
  if (Ref<Node> gem = block.Find("_imgGem")) ShowWebPicture(*gem, link, MD5String(link));
}

}  // namespace ZUVI
