// The sandbox's LockItLink over a real socket: the winners' feed of a spin that wins free spins.
#include <gtest/gtest.h>

#include "tests/support/free_series_feed.h"
#include "tests/support/xarn_player.h"

namespace ZUVI::sandbox {
namespace {

using LockItLinkServer = XarnPlayerTest;

TEST_F(LockItLinkServer, TheWinnersFeedNamesWhatTheFreeSpinsTriggerWonNotItsStake) {
  ExpectFreeSeriesFeed(sandbox, server, me, 424, "lockitlink next scatter", R"({"bm":50,"cmd":2})");
}

}  // namespace
}  // namespace ZUVI::sandbox
