// A sandbox with one player of the Xarn server and his ticket, for the tests that play a game's table over a real
// socket.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox {

class XarnPlayerTest : public testing::Test {
 protected:
  explicit XarnPlayerTest(std::string name = "lan", std::string nickname = "Lan")
      : me(sandbox.Get<Accounts>().Create({.name = std::move(name), .nickname = std::move(nickname)})->id),
        ticket(server.IssueTicket(me)) {}

  Sandbox sandbox;
  XarnServer& server = sandbox.Get<XarnServer>();
  UserId me;
  std::string ticket;
  Wallet& wallet = sandbox.Get<Wallet>();
};

}  // namespace ZUVI::sandbox
