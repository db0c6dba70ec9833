#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "games/common/chat_log.h"
#include "games/common/money_text.h"

namespace ZUVI::GAMES {
namespace {

TEST(MoneyText, GroupsWithDotsExactlyAndKeepsOrDropsTheSign) {
  struct Case {
    std::int64_t coins;
    MoneySign sign;
    std::string text;
  } cases[] = {
      {0, MoneySign::Kept, "0"},
      {999, MoneySign::Kept, "999"},
      {1000, MoneySign::Kept, "1.000"},
      {-1234567, MoneySign::Kept, "-1.234.567"},
      {-1234567, MoneySign::Dropped, "1.234.567"},
      {1234567, MoneySign::Shown, "+1.234.567"},
      {123456789012345678, MoneySign::Kept, "123.456.789.012.345.678"},
      {std::numeric_limits<std::int64_t>::max(), MoneySign::Kept, "9.223.372.036.854.775.807"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.coins, c.sign), c.text) << c.coins;
}

TEST(ChatLog, KeepsTheNewestLinesAndCountsUnreadPlayerLines) {
  ChatLog log;
  const auto receive = [&](ChatLineKind kind, std::string text = {}) {
    log.Received(kind == ChatLineKind::Own);
    log.Add({.kind = kind, .text = std::move(text)});
  };
  for (int i = 0; i < 60; ++i) receive(ChatLineKind::Other, std::to_string(i));
  ASSERT_EQ(log.Lines().size(), 51u);
  EXPECT_EQ(log.Lines().front().text, "9");
  EXPECT_EQ(log.UnreadBadge(), "5+");

  log.SetOpen(true);
  EXPECT_EQ(log.UnreadBadge(), "");
  log.SetOpen(false);
  log.Add({.kind = ChatLineKind::System, .text = "s"});
  log.Add({.kind = ChatLineKind::Joined, .name = "an"});
  EXPECT_EQ(log.Unread(), 0);
  for (int i = 0; i < 5; ++i) receive(ChatLineKind::Other);
  EXPECT_EQ(log.UnreadBadge(), "5");
  receive(ChatLineKind::Own);
  EXPECT_EQ(log.UnreadBadge(), "5+");
}

TEST(ChatLog, OwnLinesNeedNotCountAndTheBadgeMayStartEarlier) {
  ChatLog log({.badgeFrom = 5, .ownLinesUnread = false});
  for (int i = 0; i < 4; ++i) log.Received(true);
  EXPECT_EQ(log.Unread(), 0);
  for (int i = 0; i < 4; ++i) log.Received(false);
  EXPECT_EQ(log.UnreadBadge(), "4");
  log.Received(false);
  EXPECT_EQ(log.UnreadBadge(), "4+");
}

TEST(RepeatGuard, ReplacesEveryThirdIdenticalLineOfOneSender) {
  RepeatGuard guard;
  const bool expected[] = {false, false, true, false, false, true};
  for (bool spam : expected) EXPECT_EQ(guard.IsSpam(7, "hi"), spam);
  EXPECT_FALSE(guard.IsSpam(7, "hi"));
  EXPECT_FALSE(guard.IsSpam(7, "other"));  // a different line starts the count again
  EXPECT_FALSE(guard.IsSpam(7, "hi"));
  EXPECT_FALSE(guard.IsSpam(8, "hi"));  // senders are counted apart
  EXPECT_FALSE(guard.IsSpam(7, "hi"));
  EXPECT_TRUE(guard.IsSpam(7, "hi"));
}

}  // namespace
}  // namespace ZUVI::GAMES
