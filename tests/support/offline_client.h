// A client for the tests that play a scene by themselves. It reaches no server: what it would send is kept in
// `http`, so a test never talks to whatever listens at the built-in portal address on this machine.
#pragma once

#include "app/client.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {

struct OfflineClient : Client {
  OfflineClient() : Client(ClientOptions{.offscreen = true}), http(ScriptedHttp::Install(world())) {}
  ScriptedHttp& http;
};

}  // namespace ZUVI
