// The lucky spin's wheel: two opposite segments a user, at most four users, and the winner's later segment is the
// one that comes to rest under the pointer.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "fish/bonus/spin_lucky.h"
#include "fish/room/pos_converter.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct LuckySpin : CCRoom {
  LuckySpin() : CCRoom(831) {}
  SpinLucky& wheel() { return *world.FindComponent<SpinLucky>(); }
  void Spin(int users, std::int32_t winner) {
    CMD_S_MiniGame_Header spin{.typeBonus = 1, .totalGold = 5000, .userIdWin = winner};
    for (int i = 0; i < users; ++i) spin.users.push_back({.userID = 100 + i, .userName = "P" + std::to_string(i)});
    sink().dealMiniGameDetail(spin);
    world.Run(0.1);
  }
};

TEST_F(LuckySpin, EachUserHasTwoOppositeSegmentsAndTheWinnersLaterOneStopsUnderThePointer) {
  Spin(2, 101);
  EXPECT_EQ(wheel().segments(), 4);
  EXPECT_FLOAT_EQ(wheel().unitStep(), 90);
  EXPECT_EQ(wheel().segmentUsers(), (std::vector<std::int32_t>{100, 101, 100, 101}));
  EXPECT_FLOAT_EQ(wheel().rotationWiner(), 315);
  Spin(6, 103);
  EXPECT_EQ(wheel().segments(), 8) << "the wheel has room for four";
  EXPECT_FLOAT_EQ(wheel().rotationWiner(), 7 * 45 + 22.5f);
  world.Run(16);
  EXPECT_FALSE(wheel().node().IsActive()) << "gone into the winner's cannon";
}

TEST_F(LuckySpin, AWinnerWhoSitsNowhereHereSendsTheWheelUpFromWhereItTurned) {
  Spin(2, 999);
  world.Run(10.2);
  // The wheel bursts its own coins and shows its amount; no rain of coins comes down over it.
  EXPECT_FALSE(EffectLayer().Find("CashCoinRain"));
  world.Run(5.8);
  const Ref<Node> wheel = this->wheel().node().Find("Wheel");
  EXPECT_FLOAT_EQ(wheel->position().x, 0);
  EXPECT_FLOAT_EQ(wheel->position().y, 300);
  EXPECT_FLOAT_EQ(wheel->scale().x, 0);
}

}  // namespace
}  // namespace ZUVI
