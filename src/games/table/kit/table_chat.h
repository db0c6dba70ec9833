// A table's chat panel: the lines received, with the join and leave notices, the field that sends a line through
// the table's transport, and the toggle's unread badge. Names and texts go into the rich text escaped.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "games/common/chat_log.h"
#include "games/table/kit/chat_transport.h"

namespace ZUVI::XARN::TABLE {

/// The language keys of the lines that a table words itself; each takes the name as {0}.
struct ChatKeys {
  std::string joined;
  std::string left;
};

class TableChatPanel {
 public:
  /// `panel` holds `Lines` and `Compose/Input`; `toggle` the `Icon` and the `Badge` with its `Text`.
  TableChatPanel(const ChatTransport& transport, ChatKeys keys) : transport_(transport), keys_(std::move(keys)) {}

  void Attach(Node& panel, Node& toggle);
  void OnMessage(const std::string& sender, const std::string& text);
  void OnJoined(const std::string& name);
  void OnLeft(const std::string& name);
  /// Sends what the field holds to `roomId`, and empties it. False when there was nothing to send.
  bool Send(int roomId);
  /// Shows or hides the panel; returns whether it is now shown.
  bool Toggle();
  bool IsOpen() const { return log_.IsOpen(); }
  const GAMES::ChatLog& log() const { return log_; }

 private:
  void Add(const GAMES::ChatLine& line);
  void Show();

  const ChatTransport& transport_;
  ChatKeys keys_;
  GAMES::ChatLog log_;
  Ref<Node> panel_;
  Ref<Node> toggle_;
};

}  // namespace ZUVI::XARN::TABLE
