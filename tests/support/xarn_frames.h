// The Xarn server's side of a scripted connection: frames written by hand, and the game requests the client sent.
#pragma once

#include <string>
#include <vector>

#include "base/digest.h"
#include "engine/scene/world.h"
#include "tests/support/scripted_network.h"
#include "xarn/xarn.h"

namespace ZUVI {

class XarnFrames {
 public:
  XarnFrames(World& world, ScriptedSockets& sockets) : world_(world), sockets_(sockets) {}

  /// The connection that the client opened last.
  ScriptedSockets::Line& wire() { return sockets_.lines.back(); }
  /// Connects the adapter and signs player 7, "An", in with `coins`, as the launcher leaves a game's scene.
  void SignIn(long long coins) {
    XARN::XarnBaseServer::Instance().Connect("host", 3168);
    wire().Open();
    const std::string amount = std::to_string(coins);
    XARN::XarnAuthorManager::Instance().Login("an");
    System(1, R"({"id":7,"un":"an","st":"s","p":{"ud":{"uid":7,"nn":"An","c":)" + amount + "}}}");
    System(12, R"({"u":7,"vl":[["c",3,)" + amount + R"(],["nn",5,"An"]]})");
  }
  /// The room list naming `room`, then the room joined with `users` (records as the server writes them, joined by
  /// commas), a second of frames after each.
  void JoinTable(const std::string& room, const std::string& users) {
    System(15, R"({"rl":[)" + room + "]}");
    world_.Run(1);
    System(4, R"({"r":)" + room + R"(,"ul":[)" + users + "]}");
    world_.Run(1);
  }
  /// A system event, then a frame.
  void System(int event, const std::string& body) {
    wire().Deliver(AsBytes(std::string(1, '\0') + char(event) + body));
    world_.Step();
  }
  void Extension(const std::string& key, const std::string& parameters) {
    wire().Deliver(AsBytes(std::string("\1\15") + R"({"c":")" + key + R"(","p":)" + parameters + "}"));
    world_.Step();
  }
  /// A game's answer: `parameters` is a JSON object, to which `cmd` is added.
  void Answer(int cmd, const std::string& parameters) {
    Extension("pm", parameters.substr(0, parameters.size() - 1) + (parameters.size() > 2 ? "," : "") +
                        "\"cmd\":" + std::to_string(cmd) + "}");
  }
  /// The game requests that went out since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> bodies;
    for (const auto& frame : wire().sent) {
      const std::string text(frame.begin(), frame.end());
      if (text.starts_with("\1\15{\"c\":\"g\"")) bodies.push_back(text.substr(2, text.size() - 6));
    }
    wire().sent.clear();
    return bodies;
  }

 private:
  World& world_;
  ScriptedSockets& sockets_;
};

}  // namespace ZUVI
