// The lobby chat's lines: what the master server brought, the area that the player talks in, and the line sent.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "net/wire/records/lobby.h"

namespace ZUVI {

/// The lines received in this run, in the lobby and inside a fish room alike.
class ChatLobbyDataChat {
 public:
  static constexpr std::size_t kMaxLines = 100;

  struct DataChat {
    std::int32_t useriD = 0;
    std::int32_t area = 0;
    std::string displayName{};
    std::string content{};
  };

  static ChatLobbyDataChat& Instance();

  /// Keeps the newest hundred, and counts the line as unread.
  void AddDataChat(std::int32_t userId, std::int32_t area, std::string disPlayName, std::string content);
  /// Forgets the lines, so that the next player to sign in does not read the last one's guild.
  void Clear();

  std::deque<DataChat> listInfoChat;
  /// 1 the world, 2 the guild: where lines are sent and which the popup shows.
  int areaChat = 1;
};

/// Sends the player's lines and hands received ones on.
class ChatLobbyManager {
 public:
  static constexpr std::size_t CMD_C_ChatLobbySize = 208;
  static constexpr std::size_t kContentLength = 200;

  /// The first call also starts listening to the master server.
  static ChatLobbyManager& Instance();
  ChatLobbyManager();
  ~ChatLobbyManager();

  /// False, sending nothing, when the text is longer than the record holds (150 bytes of UTF-8).
  bool SendMessageChatLobby(int chatType, int area, std::string_view content);
  /// The record of a line as it goes out, or nothing when it does not fit.
  static std::optional<CMD_C_ChatLobby> MakeRecord(int chatType, int area, std::string_view content);

  /// A line from the master server: stored, and shown when the lobby's chat is there to show it.
  void dealReceiveChatLobby(const CMD_S_ChatLobby& line);
  void onReceiveChatMesssage(int userid, int area, const std::string& displayName, const std::string& content);
  /// At logout: closes the popup and goes back to the world.
  void HideChat();
};

}  // namespace ZUVI
