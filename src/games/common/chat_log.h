// The table chat's lines, what is unread while the panel is closed, and the guard against a line sent again and again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace ZUVI::GAMES {

struct ChatRules {
  std::size_t maxLines = 51;
  /// From this many unread lines the badge shows one less with a "+", or `badgeFigure` when it is set.
  int badgeFrom = 6;
  int badgeFigure = 0;
  bool ownLinesUnread = true;
  /// The line that makes this many identical ones in a row is replaced by a notice.
  int spamRepeat = 3;
};

enum class ChatLineKind { Own, Other, System, Joined, Left };

struct ChatLine {
  ChatLineKind kind = ChatLineKind::Other;
  std::string name{};  ///< The sender, or the user who came or went.
  std::string text{};  ///< As received: escape it before it is shown as rich text.
};

class ChatLog {
 public:
  explicit ChatLog(ChatRules rules = {}) : rules_(rules) {}

  /// Drops the oldest line to make room.
  void Add(ChatLine line);
  /// A player's line arrived, whether it is shown or replaced by a notice: unread while the panel is closed.
  void Received(bool own);
  void Clear() { lines_.clear(); }

  void SetOpen(bool open);
  bool IsOpen() const { return open_; }
  int Unread() const { return unread_; }
  /// Empty while nothing is unread.
  std::string UnreadBadge() const;

  const std::deque<ChatLine>& Lines() const { return lines_; }
  const ChatRules& rules() const { return rules_; }

 private:
  ChatRules rules_;
  std::deque<ChatLine> lines_;
  bool open_ = false;
  int unread_ = 0;
};

/// Counts identical lines in a row for each sender.
class RepeatGuard {
 public:
  explicit RepeatGuard(int repeat = 3) : repeat_(repeat) {}

  /// True for the line that completes a run of `repeat`; the count then starts again.
  bool IsSpam(std::int64_t sender, std::string_view text);
  void Forget(std::int64_t sender) { last_.erase(sender); }
  void Clear() { last_.clear(); }

 private:
  struct Last {
    std::string text;
    int count = 0;
  };

  int repeat_;
  std::map<std::int64_t, Last> last_;
};

}  // namespace ZUVI::GAMES
