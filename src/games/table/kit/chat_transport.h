// How a table sends a chat line: TaiXiu and XocDia use the room chat of the system channel, Baccarat the adapter's
// table chat, which also carries its emotions.
#pragma once

#include <cstdint>
#include <string>

namespace ZUVI::XARN::TABLE {

class ChatTransport {
 public:
  virtual ~ChatTransport() = default;
  /// Nothing is shown until the server sends the line back.
  virtual void Send(int roomId, const std::string& text) const = 0;
  /// An emotion of the player's, where the table has them.
  virtual void SendEmotion(std::int64_t, const std::string&) const {}
};

/// The system channel's room chat (request 20). The line comes back as a public message.
class RoomChat final : public ChatTransport {
 public:
  void Send(int roomId, const std::string& text) const override;
};

/// The table chat of the extension channel ("ch" to the whole table, uid -2), which comes back as "sc"; emotions go
/// as the adapter's emoticon command.
class TableChat final : public ChatTransport {
 public:
  static constexpr std::int64_t kWholeTable = -2;
  void Send(int roomId, const std::string& text) const override;
  void SendEmotion(std::int64_t userId, const std::string& emotion) const override;
};

}  // namespace ZUVI::XARN::TABLE
