// The ThoDan scene, played through the adapter with the server's frames written by hand: a full meter on entry asks
// for the statue board at once and its picks go one at a time, and a meter with no top asks for nothing;
// the meter fills from its left end.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_rect.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/thodan/thodan_machine.h"
#include "games/slots/thodan/thodan_statue_board.h"
#include "tests/support/slot_scene.h"

namespace ZUVI::XARN::THODAN {
namespace {

constexpr char kFullMeter[] = R"({"mb":0,"ing":{"micoin":5000,"migp":10,"migpmx":10}})";
constexpr char kBoard[] =
    R"({"rd":["1,0,2,0,1,0","0,1,0,2,0,1","1,2,0,0,2,1","0,1,2,1,0,2","2,0,1,0,1,0"],"micoin":5000})";
constexpr char kLosing[] =
    R"({"bm":100,"ddc":1,"c":0,"scl":0,"fs":0,"migp":0,"migpmx":0,"micoin":0,"tr":["5,6,7","8,9,10","5,7,9","6,8,10","7,5,6"],"rd":[]})";

class Machine : public SlotSceneTest {
 protected:
  Machine() : SlotSceneTest("SlotThoDan") {}

  void Enter(const std::string& first, long long coins = 1'000'000) {
    xarn.SignIn(coins);
    world.Run(1);
    xarn.Answer(7, first);
    world.Run(2);
  }
  ThoDanMachine& slots() { return *ThoDanMachine::instance(); }
};

TEST_F(Machine, AFullMeterOnEntryAsksForTheBoardAtOnceAndItsPicksGoOneAtATime) {
  Enter(kFullMeter);
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"cmd":20}})"});
  xarn.Answer(20, kBoard);
  world.Run(2);
  ASSERT_TRUE(ThoDanStatueBoard::instance()->open());
  Tap("Statue/Buttons/Button0");
  Tap("Statue/Buttons/Button1");
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"itx":0,"cmd":21}})"})
      << "a second tap waits for the first pick's answer";
  // A refused pick gives the pick back.
  xarn.Extension("err", R"({"ec":1,"msg":"Not now"})");
  world.Run(0.5);
  Tap("Statue/Buttons/Button1");
  EXPECT_EQ(xarn.Sent(), std::vector<std::string>{R"({"c":"g","p":{"itx":1,"cmd":21}})"});
}

TEST_F(Machine, AMeterWithNoTopAsksForNoBoard) {
  Enter(R"({"mb":0,"ing":{"micoin":0,"migp":0,"migpmx":0}})");
  EXPECT_TRUE(xarn.Sent().empty()) << "0 of 0 is no full meter";
  Tap("Bottom/Spin");
  EXPECT_EQ(xarn.Sent().size(), 1u);
  xarn.Answer(9, kLosing);
  world.Run(8);
  EXPECT_TRUE(xarn.Sent().empty());
  EXPECT_TRUE(slots().cycle().IsIdle());
}

// The meter fills from its left end, as a bar does, not out from its middle.
TEST_F(Machine, TheMeterFillsFromItsLeftEnd) {
  Enter(R"({"mb":0,"ing":{"micoin":2000,"migp":4,"migpmx":10}})");
  const Rect bar = Scene().Find("Meter/Bar")->Get<UiRect>()->ScreenRect();
  const Rect fill = Scene().Find("Meter/Bar/Fill")->Get<UiRect>()->ScreenRect();
  EXPECT_NEAR(fill.min.x, bar.min.x + 7, 0.5f);
  EXPECT_NEAR(fill.width(), 156 * 0.4f, 0.5f);
}

}  // namespace
}  // namespace ZUVI::XARN::THODAN
