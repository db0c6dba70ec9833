// The one spin cycle: a spin only from idle, the answer awaited, the stages in the machine's order when due, and the
// next spin only when the machine asks for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "games/slots/kit/spin_cycle.h"

namespace ZUVI::SLOTS {
namespace {

// A scripted machine that logs what the cycle calls, so a test can compare the whole order of a
// chain with one list. Tests set its flags before or between runs; its landing lasts 1 s and its
// big stage 2 s, and the times the tests run the world for rest on those lengths.
struct Machine : SpinMachine {
  bool RequestSpin() override {
    // Counted before the reply, so a spin that the machine turns down still adds one.
    ++requests;
    return allow;
  }
  Task Land() override {
    log.push_back("land");
    co_await Seconds(1);
  }
  std::vector<SpinStage> Stages() override {
    // The "never" stage stands here so that a cycle that ignored the tests would show it in the
    // log.
    return {{"big", [this] { return big; },
             [this]() -> Task {
               log.push_back("big");
               big = false;
               free = true;  // a stage may make a later one due
               co_await Seconds(2);
             }},
            {"free", [this] { return free; },
             [this]() -> Task {
               log.push_back("free");
               free = false;
               co_return;
             }},
            {"never", [] { return false; },
             [this]() -> Task {
               log.push_back("never");
               co_return;
             }}};
  }
  std::optional<double> NextSpinAfter() override {
    // With spinsLeft at 1 the first call gives a delay of 1 s and the second gives none, which
    // lets the cycle come to rest.
    if (spinsLeft-- > 0) return 1.0;
    return std::nullopt;
  }
  void OnIdle() override { log.push_back("idle"); }

  int requests = 0;
  bool allow = true;
  bool big = false;
  bool free = false;
  int spinsLeft = 0;
  std::vector<std::string> log;
};

class Cycle : public testing::Test {
 protected:
  Cycle() {
    Node& node = world.scene().AddChild("Machine");
    cycle = &node.Add<SpinCycle>();
    cycle->SetMachine(&machine);
    world.Step();
  }

  World world;
  Machine machine;
  SpinCycle* cycle = nullptr;
};

TEST_F(Cycle, OneSpinAtATimeAndAnAnswerOnlyForTheSpinThatIsOut) {
  cycle->Answer();  // dropped: no spin is out
  EXPECT_TRUE(cycle->Spin());
  EXPECT_FALSE(cycle->Spin());
  EXPECT_EQ(machine.requests, 1);
  // Had the early answer been kept, the spin would have landed within these 30 seconds.
  world.Run(30);
  EXPECT_TRUE(cycle->IsAwaiting()) << "the cycle waits for its answer as long as it takes";
  cycle->Answer();
  world.Run(1.1);
  EXPECT_TRUE(cycle->IsIdle());
  EXPECT_EQ(machine.log, (std::vector<std::string>{"land", "idle"}));
}

// One second of landing, two of the big stage, none for the free one, then the machine's delay of
// one: the second request is due at 4 s, so it is checked at 3.5 s and at 4.5 s.
TEST_F(Cycle, StagesRunInOrderWhenDueAndTheMachineAsksForTheNextSpin) {
  machine.big = true;
  machine.spinsLeft = 1;
  cycle->Spin();
  cycle->Answer();
  world.Run(3.5);
  EXPECT_EQ(machine.requests, 1);
  world.Run(1);
  EXPECT_EQ(machine.requests, 2) << "a second after the stages";
  // The machine's own spin is out by now, and a player's spin on top of it is turned down like any
  // second one.
  EXPECT_FALSE(cycle->Spin());
  cycle->Answer();
  world.Run(1.5);
  EXPECT_EQ(machine.log, (std::vector<std::string>{"land", "big", "free", "land", "idle"}));
}

// Two ways to stop: a refusal after the request went out, and a RequestSpin that returns false.
// Both reach OnIdle without landing, hence two idles and no land.
TEST_F(Cycle, ARefusalOrANoFromTheMachineEndsTheCycle) {
  cycle->Spin();
  cycle->Refuse();
  EXPECT_TRUE(cycle->IsIdle());
  machine.allow = false;
  cycle->Spin();
  world.Step();
  EXPECT_TRUE(cycle->IsIdle());
  EXPECT_EQ(machine.log, (std::vector<std::string>{"idle", "idle"}));
  EXPECT_EQ(machine.requests, 2);
}

/// A machine whose stages chain: a bonus that adds another, a re-spin, a start button.
struct ChainMachine : Machine {
  // A stage with a null test is due whenever the chain reaches it.
  std::vector<SpinStage> Stages() override {
    return {{"bonus", nullptr,
             [this]() -> Task {
               log.push_back("bonus");
               // Goes in directly after the running stage: the log has it ahead of the re-spin.
               cycle->AddNext({"bonus again", [] { return false; },
                               [this]() -> Task {
                                 log.push_back("bonus again");
                                 co_return;
                               }});
               co_return;
             }},
            {"respin", [this] { return respins > 0; },
             [this]() -> Task {
               --respins;
               log.push_back("respin");
               // Asks for another spin inside the same chain and goes on once that spin has
               // landed, without starting the stages over. When the spin is refused or not sent,
               // the stages after this one do not run.
               co_await cycle->FollowUp();
             }},
            {"start", [this] { return button; },
             [this]() -> Task {
               log.push_back("button");
               co_await cycle->WaitForPlayer();
               log.push_back("pressed");
             }},
            {"lines", nullptr, [this]() -> Task {
               // Each landing adds 100, so this shows how many landings the chain had: 200 after
               // one re-spin.
               log.push_back("lines " + std::to_string(cycle->chainWin()));
               co_return;
             }}};
  }
  Task Land() override {
    log.push_back("land");
    cycle->AddToChain(100);
    co_return;
  }
  // Not owned: it belongs to the scene's node, and the fixture sets it before any stage can run.
  SpinCycle* cycle = nullptr;
  int respins = 0;
  bool button = false;
};

class Chain : public testing::Test {
 protected:
  Chain() {
    cycle = &world.scene().AddChild("Machine").Add<SpinCycle>();
    machine.cycle = cycle;
    cycle->SetMachine(&machine);
    world.Step();
  }
  World world;
  ChainMachine machine;
  SpinCycle* cycle = nullptr;
};

TEST_F(Chain, AStageAddsStagesAndARespinAddsToTheChainsWin) {
  machine.respins = 1;
  cycle->Spin();
  cycle->Answer();
  world.Run(0.1);
  EXPECT_TRUE(cycle->IsAwaiting()) << "the re-spin waits for its own answer";
  EXPECT_EQ(machine.requests, 2);
  cycle->Answer();
  world.Run(0.1);
  EXPECT_TRUE(cycle->IsIdle());
  EXPECT_EQ(machine.log,
            (std::vector<std::string>{"land", "bonus", "bonus again", "respin", "land", "lines 200", "idle"}))
      << "an added stage runs though its test says no: adding it was the decision";
}

TEST_F(Chain, TheChainWaitsForThePlayerAndARefusalCutsIt) {
  machine.button = true;
  cycle->Spin();
  cycle->Answer();
  world.Run(30);
  EXPECT_TRUE(cycle->IsWaitingForPlayer());
  EXPECT_FALSE(cycle->Spin());
  cycle->Proceed();
  world.Run(0.1);
  EXPECT_TRUE(cycle->IsIdle());
  EXPECT_EQ(machine.log.back(), "idle");
  EXPECT_EQ(machine.log[machine.log.size() - 3], "pressed");

  machine.log.clear();
  machine.respins = 1;
  machine.button = false;
  cycle->Spin();
  cycle->Answer();
  world.Run(0.1);
  cycle->Refuse();  // the re-spin's answer is a refusal
  world.Run(1);
  EXPECT_EQ(machine.log, (std::vector<std::string>{"land", "bonus", "bonus again", "respin", "idle"}));
  EXPECT_TRUE(cycle->Spin()) << "the player may spin again";
}

TEST_F(Chain, ARespinThatSendsNothingDropsTheLaterStages) {
  machine.respins = 1;
  cycle->Spin();
  cycle->Answer();
  // The first request has already gone out with allow still true, so the no meets the re-spin
  // alone.
  machine.allow = false;
  world.Run(0.1);
  EXPECT_TRUE(cycle->IsIdle());
  EXPECT_EQ(machine.log, (std::vector<std::string>{"land", "bonus", "bonus again", "respin", "idle"}));
}

}  // namespace
}  // namespace ZUVI::SLOTS
