/*
 * Connects the lobby chat's notifications to its popup and decides whether a typed line may go
 * out. Opening and closing also keep the "showing" flags of the chat model and the bottom bar in
 * step. Sending is limited by a VIP check and by a countdown that lives here, not in the view.
 */
#include "lobby/social/chat/chat_lobby_controller.h"

#include "account/user_model.h"
#include "boot/tracking.h"
#include "engine/tasks/countdown.h"
#include "framework/language/tr.h"
#include "lobby/bottom/bot_panel_model.h"
#include "lobby/social/chat/chat_lobby_data.h"

namespace ZUVI {

ChatLobbyController::ChatLobbyController() : PopupController(KeyAction::ChatLobby_ShowUI, KeyAction::ChatLobby_Close) {
  AddEvent(KeyAction::ChatLobby_ShowUI, &ChatLobbyController::onShowUI);
  AddEvent(KeyAction::ChatLobby_Close, &ChatLobbyController::onCloseUI);
  AddEvent(KeyAction::ChatLobby_CreateChat, &ChatLobbyController::onCreateChat);
  // The view asks for this itself when it is shown, so the history is drawn only once its nodes
  // are bound.
  AddEvent(KeyAction::ChatLobby_CreateOldChat, [this] {
    if (ChatLobbyView* view = Loaded()) view->InstanceOldChat();
  });
}

bool ChatLobbyController::isShow() const {
  const ChatLobbyModel* model = GetModule<ChatLobbyModel>();
  return model && model->isViewShow;
}

void ChatLobbyController::onShowUI() {
  Tracking::LogEvent("QELO_SHOW_CHAT");
  if (BotPanelModel* bar = GetModule<BotPanelModel>()) bar->isChatShowing = true;
  if (ChatLobbyModel* model = GetModule<ChatLobbyModel>()) model->isViewShow = true;
  // Without this pointer the view's Send does nothing, so it is set before the popup opens.
  view().controller = this;
  Open();
  Notify(KeyAction::BotPanel_HideChatRedDot);
}

void ChatLobbyController::onCloseUI() {
  if (BotPanelModel* bar = GetModule<BotPanelModel>()) bar->isChatShowing = false;
  if (ChatLobbyModel* model = GetModule<ChatLobbyModel>()) model->isViewShow = false;
  Close();
}

// A line that arrives while the popup is closed asks for the red dot. It is offered to the view
// whenever one is loaded, and the view drops lines of the other area.
void ChatLobbyController::onCreateChat(int userId, int area, const std::string& name, const std::string& text) {
  ChatLobbyView* view = Loaded();
  if (!isShow()) Notify(KeyAction::BotPanel_UpdateChatRedDot);
  if (view) view->InstanceChat(userId, area, name, text);
}

// The field is emptied after a sent line and also after a refusal for VIP level or waiting time;
// only a line that is too long is left in it.
void ChatLobbyController::SendChat(const std::string& text) {
  ChatLobbyView* view = Loaded();
  if (!view) return;
  const UserModel* user = GetModule<UserModel>();
  if (!user || user->LevelVip() <= 0) {
    ShowPopupOneBtn(Tr("key_chat_unlock"));
  } else if (keySendChat_) {
    // A line too long to send stays in the field for the player to shorten.
    if (!ChatLobbyManager::Instance().SendMessageChatLobby(1, ChatLobbyDataChat::Instance().areaChat, text)) return;
    reloadSendChat();
  } else {
    view->AddSpamLine(Tr("key_chat_spam", currentTime_));
  }
  view->ClearInput();
}

void ChatLobbyController::reloadSendChat() {
  keySendChat_ = false;
  // Set at once, so that a second try before the countdown's first report already names the full
  // ten seconds.
  currentTime_ = timeCountSpam;
  // On the controller, which outlives the popup: closing and opening again does not end the wait. By the clock, so
  // that time in the background counts.
  Start(ZUVI::CountDown(Countdown(timeCountSpam),
                        [this](int left) {
                          // With 3 left the wait line says 3 and sending stays shut; at 0 it opens
                          // again.
                          currentTime_ = left;
                          keySendChat_ = left <= 0;
                        }),
        "reloadSendChat");
}

}  // namespace ZUVI
