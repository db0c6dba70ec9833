/*
 * Drives a coroutine of two 2-second waits through the sequence by stepping the world, with the
 * coroutine and the finish callbacks writing to one shared trace. The order of the entries shows
 * that a new start first ends the old sequence, and that no finish runs twice.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "games/table/kit/round_sequence.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::XARN::TABLE {
namespace {

Task Steps(std::vector<std::string>& trace, std::string name) {
  trace.push_back(name + " starts");
  co_await Seconds(2);
  trace.push_back(name + " pays");
  co_await Seconds(2);
  trace.push_back(name + " ends");
}

TEST(TableRoundSequence, TheNextRoundFinishesTheOldOneAtOnceAndNothingOfItRunsLater) {
  LoggedErrors errors;
  World world;
  Component& owner = world.scene().AddChild("table").Add<Component>();
  std::vector<std::string> trace;
  RoundSequence reveal;

  reveal.Start(owner, Steps(trace, "first"), [&] { trace.push_back("first finished"); });
  for (int i = 0; i < 10; ++i) world.Step(0.1);
  EXPECT_TRUE(reveal.Running());
  reveal.Start(owner, Steps(trace, "second"), [&] { trace.push_back("second finished"); });
  // These 6 s cover the second sequence's 4 s and also the moment at which the first would have
  // paid, so a leftover of the first would show in the trace.
  for (int i = 0; i < 60; ++i) world.Step(0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"first starts", "first finished", "second starts", "second pays",
                                             "second ends"}));
  // The second ran to its end without `Done`: its finish is still owed to whoever ends it.
  EXPECT_TRUE(reveal.Finish());
  EXPECT_EQ(trace.back(), "second finished");
  EXPECT_FALSE(reveal.Finish());

  // A sequence that says it is done owes nothing.
  trace.clear();
  reveal.Start(owner, Steps(trace, "third"), [&] { trace.push_back("third finished"); });
  reveal.Done();
  EXPECT_FALSE(reveal.Finish());
  EXPECT_EQ(trace, (std::vector<std::string>{"third starts"}));
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
