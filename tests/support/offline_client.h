// A client for the tests that play a scene by themselves. It reaches no server: what it would send is kept in
// `http`, so a test never talks to whatever listens at the built-in portal address on this machine.
#pragma once

#include "app/client.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {

struct OfflineClient : Client {
  /// `offscreen` false opens a real window, which needs a display.
  explicit OfflineClient(bool offscreen = true)
      : Client(ClientOptions{.offscreen = offscreen}), http(ScriptedHttp::Install(world())) {}
  ScriptedHttp& http;
};

}  // namespace ZUVI
