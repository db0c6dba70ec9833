/*
 * Checks the small helpers that games share for showing money, bounded counts, jackpot lists and
 * chat. Most tests call a helper directly and compare the exact text or number that comes back.
 * The counting label needs more: a World must exist before the label is added to its scene, and
 * the count moves as the test steps that world's time. The chat log and the repeat guard keep
 * state between calls, so in their tests the order of the calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "games/common/bounded_count.h"
#include "games/common/chat_log.h"
#include "games/common/counting_label.h"
#include "games/common/jackpots.h"
#include "games/common/money_text.h"

namespace ZUVI::GAMES {
namespace {

// Kept writes a minus where there is one, Dropped leaves it out and Shown puts a plus before a
// positive amount. The two longest amounts have more digits than a double can hold exactly, so
// formatting by way of floating point would change their last digits.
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

// The tick sets the pace and the duration the number of steps; whatever they are, the count lands on its target.
TEST(BoundedCount, KeepsACountInItsRangeAndHoldsOneOutsideAtItsNearerEnd) {
  // The first pair spells out its type so that the bare braces after it can take the same one. The
  // extremes of int are there because arithmetic on them before the comparison could overflow.
  for (const auto [count, bounded] : {std::pair{0, 0},
                                      {7, 7},
                                      {10, 10},
                                      {-5, 0},
                                      {11, 10},
                                      {std::numeric_limits<int>::min(), 0},
                                      {std::numeric_limits<int>::max(), 10}}) {
    EXPECT_EQ(BoundedCount(count, 10, "free spins"), bounded) << count;
  }
}

// The step is the distance times tick over duration. From 1000 to 2000 in 0.5 s at the default
// tick of 0.08 s that is 160, so six steps reach 1.960 and the seventh is cut short to land on
// 2.000. A duration below one tick, as in the last case, lands on the first step.
TEST(CountingLabel, StepsEvenlyAtItsTickAndLandsExactly) {
  struct Case {
    std::int64_t from, to;
    float seconds;
    CountStyle style;
    std::vector<std::string> shown;  // after each tick
  } cases[] = {
      {1000, 2000, 0.5f, {}, {"1.160", "1.320", "1.480", "1.640", "1.800", "1.960", "2.000"}},
      {500, 200, 0.24f, {}, {"400", "300", "200"}},
      {0, 100, 0.2f, {.tick = 0.05f}, {"25", "50", "75", "100"}},
      {-50, 50, 0.01f, {}, {"50"}},
  };
  for (const Case& c : cases) {
    World world;
    Text& label = SceneRoot().AddChild("label").Add<Text>();
    CountingLabel& count = CountingLabel::On(label.node());
    count.Count(c.from, c.to, c.seconds, 0, c.style);
    // The start value is on the label at once, before any tick has passed.
    EXPECT_EQ(label.GetText(), FormatMoney(c.from));
    for (const std::string& shown : c.shown) {
      // Time moves by exactly one tick, so each pass of the loop sees one new text.
      world.Step(c.style.tick);
      EXPECT_EQ(label.GetText(), shown) << c.from << " to " << c.to;
    }
    EXPECT_FALSE(count.IsCounting());
    world.Run(1);
    EXPECT_EQ(label.GetText(), FormatMoney(c.to)) << "nothing moves after the last step";
  }
}

TEST(CountingLabel, ANewCountStartsFromWhatItShowsAndOnlyAPunchedOneSwells) {
  World world;
  Text& label = SceneRoot().AddChild("label").Add<Text>();
  // The counter takes its start from the label's text, dots included: "1.000" counts as 1000,
  // which is why counting to 1000 has nothing to do.
  label.SetText("1.000");
  CountingLabel& count = CountingLabel::On(label.node());
  count.CountTo(1000, 1);
  EXPECT_FALSE(count.IsCounting()) << "nothing to count";

  count.CountTo(123456789, 1, 0, {.tick = 0.05f});
  world.Run(0.5);
  const std::int64_t halfway = count.Shown();
  EXPECT_GT(halfway, 1000);
  count.CountTo(0, 1, 0, {.tick = 0.05f});
  // Just over one tick, so the second count has made its first step. Had it started from the first
  // count's target instead, one step of a twentieth would leave about 117 million, far above the
  // halfway value.
  world.Step(0.051);
  EXPECT_LT(count.Shown(), halfway) << "a second count starts from what the first showed";
  world.Run(1.1);
  EXPECT_EQ(label.GetText(), "0");
  EXPECT_EQ(label.node().scale().x, 1) << "no punch unless asked";

  // The duration equals the default tick, so the count lands in a single step and the punch begins
  // there. The later run of 1.1 s outlasts the punch's one second.
  count.Count(0, 10, 0.08f, 0, {.punch = 0.2f, .punchSeconds = 1});
  world.Step(0.08f);
  EXPECT_EQ(label.GetText(), "10");
  world.Step(0.1);
  EXPECT_GT(label.node().scale().x, 1.01f) << "the label swells when the count lands";
  world.Run(1.1);
  EXPECT_FLOAT_EQ(label.node().scale().x, 1) << "and comes back to its size";
}

// The result runs mini, minor, major, grand, whatever the order of the list. With major before
// minor in the list, 1, 2, 3, 4 becomes 1, 3, 2, 4. A fifth value is ignored, but three values
// give no result rather than a partial one.
TEST(Jackpots, AListIsReadInTheGamesOrderAndATooShortOneIsNot) {
  const std::vector<std::int64_t> list{1, 2, 3, 4, 5};
  EXPECT_EQ(ByTier(list, kMiniMinorMajorGrand), (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(ByTier(list, kMiniMajorMinorGrand), (std::vector<std::int64_t>{1, 3, 2, 4}));
  EXPECT_EQ(ByTier(std::vector<std::int64_t>{1, 2, 3}, kMiniMinorMajorGrand), std::nullopt);
}

TEST(ChatLog, KeepsTheNewestLinesAndCountsUnreadPlayerLines) {
  ChatLog log;
  // Received moves the unread count and Add stores the line; neither does the other's work, so a
  // chat line from a player needs both calls.
  const auto receive = [&](ChatLineKind kind, std::string text = {}) {
    log.Received(kind == ChatLineKind::Own);
    log.Add({.kind = kind, .text = std::move(text)});
  };
  for (int i = 0; i < 60; ++i) receive(ChatLineKind::Other, std::to_string(i));
  // Of 60 lines numbered from 0 the log keeps 51, so the oldest nine are gone and "9" is in front.
  ASSERT_EQ(log.Lines().size(), 51u);
  EXPECT_EQ(log.Lines().front().text, "9");
  EXPECT_EQ(log.UnreadBadge(), "5+");

  // Opening the log clears the unread count, and closing it again does not bring the count back.
  log.SetOpen(true);
  EXPECT_EQ(log.UnreadBadge(), "");
  log.SetOpen(false);
  log.Add({.kind = ChatLineKind::System, .text = "s"});
  log.Add({.kind = ChatLineKind::Joined, .name = "an"});
  EXPECT_EQ(log.Unread(), 0);
  for (int i = 0; i < 5; ++i) receive(ChatLineKind::Other);
  EXPECT_EQ(log.UnreadBadge(), "5");
  // By default an own line counts as well; it is the sixth, and the badge turns from "5" to "5+".
  receive(ChatLineKind::Own);
  EXPECT_EQ(log.UnreadBadge(), "5+");
}

TEST(ChatLog, OwnLinesNeedNotCountAndTheBadgeMayStartEarlier) {
  ChatLog log({.badgeFrom = 5, .ownLinesUnread = false});
  for (int i = 0; i < 4; ++i) log.Received(true);
  EXPECT_EQ(log.Unread(), 0);
  for (int i = 0; i < 4; ++i) log.Received(false);
  EXPECT_EQ(log.UnreadBadge(), "4");
  // The badge stops counting at badgeFrom and, unless badgeFigure says otherwise, shows the figure
  // one below it: the fifth line gives "4+".
  log.Received(false);
  EXPECT_EQ(log.UnreadBadge(), "4+");

  // A badge that reads "5+" from the fifth line on.
  ChatLog fromFive({.badgeFrom = 5, .badgeFigure = 5, .ownLinesUnread = false});
  for (int i = 0; i < 4; ++i) fromFive.Received(false);
  EXPECT_EQ(fromFive.UnreadBadge(), "4");
  for (int i = 0; i < 3; ++i) fromFive.Received(false);
  EXPECT_EQ(fromFive.UnreadBadge(), "5+");
}

// The third identical line in a row is spam and also resets the run, so the fourth and fifth pass
// and the sixth is caught. Another sender's line in between does not break the run.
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
