// The winners' feed of a spin that wins a free series, for the tests of the slot machines that keep such a feed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "sandbox/core/sandbox.h"
#include "sandbox/xarn/server.h"
#include "tests/support/sandbox_client.h"
#include "tests/support/xarn_client.h"

namespace ZUVI::sandbox {

/// Plays one spin of `game` (its request's "p" is `spin`) that the sandbox control command `forced` makes win free
/// spins, and checks the feed line that goes out to the room before the spin's own answer: of the free kind, with the
/// spins and what that spin won, never its stake.
inline void ExpectFreeSeriesFeed(Sandbox& sandbox, XarnServer& server, UserId me, int game, const std::string& forced,
                                 const std::string& spin) {
  sandbox.Run(forced);
  WithClient(sandbox, [&] {
    XarnClient client(server.port(), me, server.IssueTicket(me), game);
    client.Next("pm", 7);
    client.Game(spin);
    const json::Value feed = client.Next("pm", 22);
    const json::Value result = client.Next("pm", 9);
    EXPECT_EQ(json::Get<int>(feed, "typ"), 2);
    EXPECT_GT(json::Get<int>(feed, "fs").value_or(0), 0);
    EXPECT_EQ(json::Get<std::int64_t>(feed, "wcoin"), json::Get<std::int64_t>(result, "c"));
  });
}

}  // namespace ZUVI::sandbox
