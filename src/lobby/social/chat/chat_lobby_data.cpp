/*
 * Takes chat lines from the master server to the history and the popup, and the player's own lines
 * to the server. The listener hears the server and the logout and calls the manager, which decodes
 * a line, stores it and then announces it by notification. The history, the chosen area and the
 * unread count are shared state that logout resets together.
 */
#include "lobby/social/chat/chat_lobby_data.h"

#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/notify/notify.h"
#include "lobby/chat_counter.h"
#include "net/master_server_manager.h"
#include "net/servers.h"
#include "session/session.h"

namespace ZUVI {

ChatLobbyDataChat& ChatLobbyDataChat::Instance() { return Service<ChatLobbyDataChat>(); }

void ChatLobbyDataChat::AddDataChat(std::int32_t userId, std::int32_t area, std::string disPlayName,
                                    std::string content) {
  listInfoChat.push_back({userId, area, std::move(disPlayName), std::move(content)});
  // One line is added per call, so dropping one is enough: the 101st pushes out the oldest.
  if (listInfoChat.size() > kMaxLines) listInfoChat.pop_front();
  // A reference to the shared counter, so the increment reaches the other users of it. The count
  // is not lowered when an old line drops out.
  int& unread = UnreadChatLines();
  ++unread;
}

void ChatLobbyDataChat::Clear() {
  listInfoChat.clear();
  areaChat = 1;
  UnreadChatLines() = 0;
}

namespace {

/// Lives as long as the world, so that lines are kept in every scene.
class ChatLobbyListener : public Object {
 public:
  // Only connects here. The manager is fetched inside the callbacks, because its Instance() is
  // what creates this listener.
  ChatLobbyListener() {
    MasterServerManager::Instance().onReceiveChatLobby.Connect(
        this, [](const CMD_S_ChatLobby& line) { ChatLobbyManager::Instance().dealReceiveChatLobby(line); });
    Session::Instance().onLogOut.Connect(this, [] { ChatLobbyManager::Instance().HideChat(); });
  }
  ~ChatLobbyListener() override {
    MasterServerManager::Instance().onReceiveChatLobby.Disconnect(this);
    Session::Instance().onLogOut.Disconnect(this);
  }
};

}  // namespace

ChatLobbyManager& ChatLobbyManager::Instance() {
  Service<ChatLobbyListener>();
  return Service<ChatLobbyManager>();
}

ChatLobbyManager::ChatLobbyManager() = default;
ChatLobbyManager::~ChatLobbyManager() = default;

// Base64 turns every 3 bytes, or a remainder of them, into 4 characters: 150 bytes make exactly
// 200 and fit, 151 make 204 and do not. Bytes count, not letters, so 50 letters of three bytes
// each fill the record.
std::optional<CMD_C_ChatLobby> ChatLobbyManager::MakeRecord(int chatType, int area, std::string_view content) {
  const std::string encoded = Base64Encode(content);
  if (encoded.size() > kContentLength) return std::nullopt;
  CMD_C_ChatLobby record;
  record.ChatType = chatType;
  record.Area = area;
  std::copy(encoded.begin(), encoded.end(), record.Content.bytes.begin());
  return record;
}

bool ChatLobbyManager::SendMessageChatLobby(int chatType, int area, std::string_view content) {
  const auto record = MakeRecord(chatType, area, content);
  if (!record) return false;
  MasterServer::Instance().Send(wire::master::kChat, *record);
  return true;
}

void ChatLobbyManager::dealReceiveChatLobby(const CMD_S_ChatLobby& line) {
  std::string name = DecodeFromUtf8(line.DisplayName.raw());
  std::string content = DecodeFromUtf8(line.Content.raw());
  // Stored before it is announced, so a popup that redraws from the history already finds the line
  // there.
  ChatLobbyDataChat::Instance().AddDataChat(line.UserID, line.Area, name, content);
  // Inside a fish room nothing receives the line; the popup shows it from the history when it next opens.
  onReceiveChatMesssage(line.UserID, line.Area, name, content);
}

void ChatLobbyManager::onReceiveChatMesssage(int userid, int area, const std::string& displayName,
                                             const std::string& content) {
  Notify(KeyAction::ChatLobby_CreateChat, userid, area, displayName, content);
}

// Clearing also sets the area back to 1, so the next popup opens on the world's lines.
void ChatLobbyManager::HideChat() {
  Notify(KeyAction::ChatLobby_Close);
  ChatLobbyDataChat::Instance().Clear();
}

}  // namespace ZUVI
