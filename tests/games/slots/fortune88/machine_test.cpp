// The Fortune88 scene, played through the adapter with the server's frames written by hand: the coins that the wilds
// send outside a series, and the fixed jackpot's dialog that the scene may arm.
#include <gtest/gtest.h>

#include <string>

#include "games/slots/fortune88/fortune88_machine.h"
#include "games/slots/kit/slot_screen.h"
#include "tests/support/slot_scene.h"

namespace ZUVI::XARN::FORTUNE88 {
namespace {

constexpr char kNoSeries[] = R"({"mb":0,"ifs":{"fs":0,"bm":0,"ddc":""}})";
/// No win: K, Q, J, 10 and 9 apart, with wilds on reels 1 to 3 below.
constexpr char kWilds[] =
    R"({"bm":100,"ddc":1,"c":0,"scl":0,"fs":0,"tr":["7,8,9","10,11,1","9,7,1","8,10,1","11,9,8"],"rd":[]})";
constexpr char kLosing[] =
    R"({"bm":100,"ddc":1,"c":0,"scl":0,"fs":0,"tr":["7,8,9","10,11,7","9,7,10","8,10,11","11,9,8"],"rd":[]})";

class Machine : public SlotSceneTest {
 protected:
  Machine() : SlotSceneTest("Fortune88") {}

  void Enter() {
    xarn.SignIn(1'000'000);
    world.Run(1);
    xarn.Answer(7, kNoSeries);
    world.Run(2);
    Tap("Intro/Machines/Machine0");
    world.Run(2);
    xarn.Sent();
  }
  /// One spin on `result`, until its displays are over.
  void Spin(const std::string& result, double seconds = 6) {
    Tap("Bottom/Spin");
    xarn.Answer(9, result);
    world.Run(seconds);
  }
  Fortune88Machine& slots() { return *Fortune88Machine::instance(); }
};

TEST_F(Machine, EachWildSendsACoinToTheWinPlate) {
  Enter();
  Tap("Bottom/Spin");
  xarn.Answer(9, kWilds);
  // The reels stop from two seconds on, and the wilds are looked at a second and more after the last.
  for (double t = 0; t < 8 && !Active("CoinFlights/Coin5"); t += 0.1) world.Run(0.1);
  for (const int coin : {5, 8, 11}) EXPECT_TRUE(Active("CoinFlights/Coin" + std::to_string(coin))) << coin;
  EXPECT_FALSE(Active("CoinFlights/Coin0"));
  world.Run(2);
  EXPECT_FALSE(Active("CoinFlights/Coin5")) << "a coin is gone once it has flown";
}

TEST_F(Machine, TheFixedJackpotsDialogComesOnceWhenTheSceneArmsIt) {
  Enter();
  Spin(kLosing);
  EXPECT_FALSE(Active("FixedJackpot")) << "the scene leaves it unarmed";
  slots().ArmFixedJackpot();
  Tap("Bottom/Spin");
  xarn.Answer(9, kLosing);
  world.Run(6);
  EXPECT_TRUE(Active("FixedJackpot"));
  EXPECT_FALSE(slots().FixedJackpotDue());
  world.Run(5);
  EXPECT_FALSE(Active("FixedJackpot"));
  EXPECT_EQ(TextAt(Scene(), "WinPlate/Value").GetText(), "300.000");
  EXPECT_TRUE(slots().cycle().IsIdle());
  Spin(kLosing);
  EXPECT_FALSE(Active("FixedJackpot")) << "once";
}

}  // namespace
}  // namespace ZUVI::XARN::FORTUNE88
