/*
 * Checks how a table session hands jackpot lists from the server to its listener: scripted frames
 * go in through the fake socket, and the listener records each call, so both the values and the
 * number of calls can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/table/kit/table_session.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TABLE {
namespace {

struct Jackpots : TableEvents {
  void OnJackpotInfo(const std::vector<std::int64_t>& tiers) override { portal.push_back(tiers); }
  void OnJackpots(const std::vector<std::int64_t>& tiers) override { pools.push_back(tiers); }
  std::vector<std::vector<std::int64_t>> portal, pools;
};

TEST(TableSession, PassesOnBothJackpotListsByTierInTheTablesOrder) {
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
  XarnBaseServer::Instance().Connect("host", 3168);
  xarn.wire().Open();
  Jackpots heard;
  SceneRoot().AddChild("Table").Add<TableSession>(heard, TableProfile{.jackpotOrder = GAMES::kMiniMajorMinorGrand});
  world.Step();

  // The server's order puts the second and third tiers the other way round: 30 and 20 arrive, 20
  // and 30 are passed on.
  xarn.Extension("hin", R"({"c":[10,30,20,40]})");
  xarn.Extension("hin", R"({"c":[]})");
  xarn.Extension("jpin", R"({"jpd":[5,7,6,8]})");
  EXPECT_EQ(heard.pools, (std::vector<std::vector<std::int64_t>>{{10, 20, 30, 40}})) << "a short list is dropped";
  EXPECT_EQ(heard.portal, (std::vector<std::vector<std::int64_t>>{{5, 6, 7, 8}}));
}

}  // namespace
}  // namespace ZUVI::XARN::TABLE
