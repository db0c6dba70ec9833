/*
 * Checks the parts that sandbox commands are built from, without a network. A line is split into
 * words, a command is found by its longest name and takes the words left over as arguments, and
 * faults, timers and the database are driven directly. Wrong input is expected to throw:
 * CommandError from words, commands and faults, std::runtime_error from the database.
 */
#include <gtest/gtest.h>

#include "sandbox/core/clock.h"
#include "sandbox/core/commands.h"
#include "sandbox/core/database.h"
#include "sandbox/core/faults.h"
#include "sandbox/core/words.h"

namespace ZUVI::sandbox {
namespace {

TEST(Words, SplitQuotesAndComments) {
  // The raw string hands the splitter a backslash and an n as two characters. Inside double quotes
  // they become a line break, while the backslash in the bare x\y stays, and single quotes keep
  // the double quotes within them.
  const auto words = SplitWords(R"(tap "Play now" 'a "b"' x\y "line\nbreak" # a comment)");
  EXPECT_EQ(TextsOf(words), (std::vector<std::string>{"tap", "Play now", "a \"b\"", "x\\y", "line\nbreak"}));
  EXPECT_FALSE(words[0].quoted);
  EXPECT_TRUE(words[1].quoted);
  EXPECT_THROW(SplitWords("tap \"open"), CommandError);
  EXPECT_TRUE(SplitWords("   # nothing").empty());
}

TEST(Words, Comparisons) {
  struct Case {
    std::string_view actual, comparison, wanted;
    bool result;
  };
  // Texts that are both numbers compare by value: as plain text "9" would come after "10", and
  // "10" would differ from "10.0". Other texts compare by their letters.
  for (const Case& c : {Case{"10", "=", "10.0", true}, Case{"9", "<", "10", true}, Case{"abc", "<", "abd", true},
                        Case{"100", ">=", "99", true}, Case{"Lan", "!=", "Lan", false},
                        Case{"a long line", "contains", "long", true}, Case{"a long line", "lacks", "long", false}}) {
    EXPECT_EQ(Compare(c.actual, c.comparison, c.wanted), c.result)
        << c.actual << " " << c.comparison << " " << c.wanted;
  }
  EXPECT_FALSE(IsComparison("=="));
}

TEST(Commands, LongestNameWinsAndArgumentsAreChecked) {
  Commands commands;
  int coins = 0;
  // A word in capitals stands for an argument that must be given, one in brackets for an argument
  // that may be left out. A handler that returns nothing makes Run answer with an empty text.
  commands.Add("wallet set COINS", "sets", [&](Arguments& arguments) { coins = arguments.Int(); });
  commands.Add("wallet", "shows", [&] { return coins; });
  commands.Add("greet [NAME]", "greets", [](Arguments& arguments) { return "hello " + arguments.Word("you"); });

  EXPECT_EQ(commands.Run({"wallet", "set", "25"}), "");
  EXPECT_EQ(commands.Run({"wallet"}), "25");
  EXPECT_EQ(commands.Run({"greet"}), "hello you");
  // "expect" runs the command named after it and compares its answer, here 25 > 20. It throws
  // where the comparison fails.
  EXPECT_NO_THROW(commands.Run({"expect", "wallet", ">", "20"}));
  EXPECT_THROW(commands.Run({"expect", "wallet", "=", "20"}), CommandError);
  EXPECT_THROW(commands.Run({"wallet", "set", "many"}), CommandError);
  EXPECT_THROW(commands.Run({"wallet", "set"}), CommandError);
  EXPECT_THROW(commands.Run({"greet", "a", "b"}), CommandError);
  EXPECT_THROW(commands.Run({"nothing"}), CommandError);
  EXPECT_NE(commands.Run({"help", "wallet"}).find("wallet set COINS"), std::string::npos);
  EXPECT_EQ(commands.Run({"help", "wallet"}).find("greet"), std::string::npos);
}

TEST(Faults, PatternsAndCounts) {
  EXPECT_TRUE(Matches("1600/*", "1600/14"));
  EXPECT_TRUE(Matches("*", ""));
  EXPECT_TRUE(Matches("*/2", "g/2"));
  EXPECT_FALSE(Matches("1600/1", "1600/14"));

  Faults faults;
  Arguments twice({"times", "2"});
  faults.Add({.kind = "delay", .pattern = "100/*", .number = 3}, twice);
  Arguments once({});
  faults.Add({.kind = "drop", .pattern = "*"}, once);
  // A name that does not match uses nothing up: 200/1 leaves both delays for 100/1 and 100/2, and
  // 100/3 finds none. Without "times" a fault serves once.
  EXPECT_FALSE(faults.Take("delay", "200/1"));
  EXPECT_EQ(faults.Take("delay", "100/1")->number, 3);
  EXPECT_TRUE(faults.Take("delay", "100/2"));
  EXPECT_FALSE(faults.Take("delay", "100/3"));
  EXPECT_TRUE(faults.Take("drop", "x"));
  EXPECT_FALSE(faults.Take("drop", "x"));
  Arguments never({"times", "0"});
  EXPECT_THROW(faults.Add({.kind = "drop"}, never), CommandError);
}

TEST(Clock, TimersRunInOrderAndEndWithTheirOwner) {
  Clock clock(1000);
  std::vector<std::string> ran;
  // The room's timers sit behind a pointer so that another timer's callback can destroy them while
  // the clock is advancing. The tick runs at 1, the room ends at 1.5, and both the next tick and
  // "late", due at 2, must not run.
  auto room = std::make_unique<Timers>(clock);
  Timers other(clock);
  room->After(2, [&] { ran.push_back("late"); });
  const TimerId tick = room->Every(1, [&] { ran.push_back(fmt::format("tick {}", clock.Now())); });
  other.After(1.5, [&] {
    ran.push_back("end the room");
    room.reset();
  });
  EXPECT_DOUBLE_EQ(room->Remaining(tick), 1);
  clock.AdvanceTo(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"tick 1", "end the room"}));
  EXPECT_EQ(clock.Now(), 10);
  // The clock counts from 0, and its starting value is added for Unix time: 1000 + 10.
  EXPECT_EQ(clock.UnixTime(), 1010);
  EXPECT_FALSE(clock.NextDue());

  // A timer that throws is spent; the next call goes on with the others.
  Timers timers(clock);
  timers.After(1, [] { throw std::runtime_error("broken"); });
  timers.After(2, [&] { ran.push_back("after"); });
  EXPECT_THROW(clock.AdvanceTo(20), std::runtime_error);
  // The clock stood at 10, so the timers are due at 11 and 12. Advancing to the same time again
  // runs the one that the exception held up.
  clock.AdvanceTo(20);
  EXPECT_EQ(ran.back(), "after");
}

TEST(Database, StatementsValuesAndErrors) {
  Database db("");
  db.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, score REAL)");
  db.Execute("INSERT INTO t (name, score) VALUES (?, ?)", "Lan", 2.5);
  EXPECT_EQ(db.LastInsertId(), 1);
  // Values are bound, not pasted into the statement, so the quote and the DROP are stored as plain
  // text.
  db.Execute("INSERT INTO t (name, score) VALUES (?, ?)", std::string("Minh'; DROP TABLE t; --"), 7);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM t").Int(), 2);
  EXPECT_EQ(db.Scalar("SELECT name FROM t WHERE score > ?", 5).Text(), "Minh'; DROP TABLE t; --");
  EXPECT_EQ(db.Scalar("SELECT name FROM t WHERE id = ?", 99).Text(), "");
  db.Execute("UPDATE t SET score = score + 1");
  EXPECT_EQ(db.Changes(), 2);
  EXPECT_THROW(db.Execute("SELECT nothing FROM nowhere"), std::runtime_error);
  // More values than placeholders, or a second statement in the text, is an error.
  EXPECT_THROW(db.Execute("SELECT ?", 1, 2), std::runtime_error);
  EXPECT_THROW(db.Execute("SELECT 1; SELECT 2"), std::runtime_error);
}

}  // namespace
}  // namespace ZUVI::sandbox
