// How a table sends a chat line: TaiXiu and XocDia use the room chat of the system channel, Baccarat its own command.
#pragma once

#include <string>

namespace ZUVI::XARN::TABLE {

class ChatTransport {
 public:
  virtual ~ChatTransport() = default;
  /// Nothing is shown until the server sends the line back.
  virtual void Send(int roomId, const std::string& text) const = 0;
};

/// The system channel's room chat (request 20).
class RoomChat final : public ChatTransport {
 public:
  void Send(int roomId, const std::string& text) const override;
};

}  // namespace ZUVI::XARN::TABLE
