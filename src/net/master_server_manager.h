// What the master server tells the lobby, and a few requests to it.
#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "net/config/game_config.h"
#include "net/wire/records/lobby.h"

namespace ZUVI {

class MasterServerManager {
 public:
  static MasterServerManager& Instance();

  /// The server has greeted us: now is the time to log in.
  Signal<> onMasterConfirmConnect;
  /// The notice's type and text.
  Signal<std::uint32_t, std::string> onNoticeSystemCallback;
  Signal<bool> onChangePasswordCallback;
  Signal<CMD_S_ShowPopupMaster> onMasterShowPopup;
  /// From either server: a text to show with an OK button, whatever the scene.
  Signal<std::string> onNotifyPopup;
  /// Only while the lobby is shown.
  Signal<std::uint32_t> onGetCountUserOnline;
  /// The last count that the server sent, in whatever scene; a lobby built later shows it at once.
  std::optional<std::uint32_t> countUserOnline;
  Signal<CMD_S_ChatLobby> onReceiveChatLobby;

  void RequestNoticeSystem1();
  void RequestNoticeSystem2();
  void ChangePassword(std::string_view oldPassword, std::string_view newPassword);
  /// `RoomManager` gets the answers.
  void GetFreeRoomList(EnumViewMode viewMode);
  void GetRichRoomList(EnumViewMode viewMode);
};

}  // namespace ZUVI
