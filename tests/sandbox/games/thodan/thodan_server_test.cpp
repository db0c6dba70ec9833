// The sandbox's ThoDan over a real socket: the winners' feed of a spin that wins free spins.
#include <gtest/gtest.h>

#include "tests/support/free_series_feed.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using ThoDanServer = XarnPlayerTest;

TEST_F(ThoDanServer, TheWinnersFeedNamesWhatTheFreeSpinsTriggerWonNotItsStake) {
  ExpectFreeSeriesFeed(sandbox, server, me, 419, "thodan next scatter", R"({"bm":2500,"ddc":5,"cmd":2})");
}

}  // namespace
}  // namespace ZUVI::sandbox
