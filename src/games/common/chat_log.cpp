/*
 * Keeps a bounded list of chat lines, an unread count independent of it, and a per-sender check
 * for repeated text.
 */
#include "games/common/chat_log.h"

#include <string>
#include <utility>

namespace ZUVI::GAMES {

void ChatLog::Received(bool own) {
  if (!open_ && (!own || rules_.ownLinesUnread)) ++unread_;
}

void ChatLog::Add(ChatLine line) {
  while (!lines_.empty() && lines_.size() >= rules_.maxLines) lines_.pop_front();
  lines_.push_back(std::move(line));
}

void ChatLog::SetOpen(bool open) {
  open_ = open;
  if (open) unread_ = 0;
}

std::string ChatLog::UnreadBadge() const {
  if (unread_ <= 0) return {};
  // With badgeFrom 6 and no badgeFigure, five unread show "5" and six show "5+".
  if (unread_ >= rules_.badgeFrom) {
    return std::to_string(rules_.badgeFigure > 0 ? rules_.badgeFigure : rules_.badgeFrom - 1) + "+";
  }
  return std::to_string(unread_);
}

bool RepeatGuard::IsSpam(std::int64_t sender, std::string_view text) {
  Last& last = last_[sender];
  if (last.text == text) {
    ++last.count;
  } else {
    last.text = text;
    last.count = 1;
  }
  if (last.count < repeat_) return false;
  // The reset makes a fourth identical line count as the first of a new run.
  last = {};
  return true;
}

}  // namespace ZUVI::GAMES
