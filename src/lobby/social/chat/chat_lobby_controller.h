// The lobby chat popup's actions: it opens and closes the popup, adds arriving lines and sends the player's.
#pragma once

#include "framework/popups/popup_controller.h"
#include "lobby/social/chat/chat_lobby_view.h"

namespace ZUVI {

class ChatLobbyModel : public IModel {
 public:
  bool isViewShow = false;
};

class ChatLobbyController : public PopupController<ChatLobbyView> {
 public:
  static constexpr int timeCountSpam = 10;

  ChatLobbyController();

  bool isShow() const override;

  /// The popup's send: refuses a player below VIP 1, and anyone within ten seconds of their last line.
  void SendChat(const std::string& text);
  bool keySendChat() const { return keySendChat_; }
  int currentTime() const { return currentTime_; }

 private:
  void onShowUI();
  void onCloseUI();
  void onCreateChat(int userId, int area, const std::string& name, const std::string& text);
  void reloadSendChat();

  bool keySendChat_ = true;
  int currentTime_ = 0;
};

}  // namespace ZUVI
