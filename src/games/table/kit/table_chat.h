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

/// How a table shows its lines: the colour of the sender's name, the player's own and others', and whether lines
/// received while the panel is closed count on the toggle's badge (as `ChatRules` says, the own lines too or not).
struct ChatLook {
  std::string ownColour = "#ffd75e";
  std::string otherColour = "#ffd75e";
  bool countUnread = false;
  GAMES::ChatRules rules{};
};

class TableChatPanel {
 public:
  /// `panel` holds `Lines` and `Compose/Input`; `toggle` the `Icon` and the `Badge` with its `Text`.
  TableChatPanel(const ChatTransport& transport, ChatKeys keys, ChatLook look = {})
      : transport_(transport), keys_(std::move(keys)), look_(std::move(look)), log_(look_.rules) {}

  void Attach(Node& panel, Node& toggle);
  /// A player's line; `own` for the player's own, which the server sent back.
  void OnMessage(const std::string& sender, const std::string& text, bool own = false);
  /// A line of the table's own, in its own markup: a refusal or a warning, not a player's words.
  void AddSystem(const std::string& markup);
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
  ChatLook look_;
  GAMES::ChatLog log_;
  Ref<Node> panel_;
  Ref<Node> toggle_;
};

}  // namespace ZUVI::XARN::TABLE
