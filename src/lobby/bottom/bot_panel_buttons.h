// The buttons of the bottom bar. Each sends its action, which the bar's controller turns into the feature's own.
#pragma once

#include "lobby/lobby_element.h"

namespace ZUVI {

/// One bar button: its tap and the server's state of its lobby button.
class BotPanelButton : public Element {
 public:
  BotPanelButton(int action, LOBBY_BUTTON button) : action_(action), button_(button) {}

 protected:
  void OnStarted() override;

 private:
  int action_;
  LOBBY_BUTTON button_;
};

class BotPanelView_Chat : public LobbyElement {
 public:
  void UpdateInfoChatText();
  void HideChatRedDotInfo();
  void OnReceiveIncomingChat(const std::string&) {}
  int countValueChat = 0;

 protected:
  void OnStarted() override;

 private:
  Ref<Node> redDotChat;
};

class BotPanelView_Mission : public LobbyElement {
 public:
  void OnReceiveMissionInfo() {}

 protected:
  void OnStarted() override;
};

class BotPanelView_Leaderboard : public LobbyElement {
 protected:
  void OnStarted() override;
};

/// The forum and the guild can be switched off by the server's configuration; the guild then says "coming soon".
class BotPanelView_Switchable : public BotPanelButton {
 public:
  using BotPanelButton::BotPanelButton;
  /// Greys the button out and relabels it, once its button is known.
  void DisableMainButton(bool relabel);
  bool _hasBeenDisabled = false;

 protected:
  void OnStarted() override;

 private:
  bool relabel_ = false;
  bool started_ = false;
};

class BotPanelView_VIP : public BotPanelButton {
 public:
  BotPanelView_VIP() : BotPanelButton(KeyAction::BotPanel_OnClickVIP, LOBBY_BUTTON::ButtonVip) {}
  void BotPanel_UpdateVIPinfo(int vip, const std::string& nameVip, const std::string& link);
};

}  // namespace ZUVI
