// Feeds the cut loop and every module of both servers. The input is a run of steps, each a kind, a 16-bit length and
// that many bytes. Kind 0 delivers them as they are, 1 ends the connection, and any other frames them, after the
// 16-bit main and sub id that they begin with, with the kind as handle code.
#include <cstdlib>

#include "base/log.h"
#include "net/modules/modules.h"
#include "net/servers.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

void Play(World& world, ScriptedSockets& sockets, BaseServer& server, wire::ByteView input) {
  for (wire::Reader reader(input); reader.ok();) {
    if (!server.IsConnect()) {
      server.Connect("host", 1);
      sockets.lines.back().Open();
    }
    const auto kind = reader.Read<std::uint8_t>();
    const std::size_t length = reader.Read<std::uint16_t>();
    const std::string_view taken = reader.Take(std::min(length, reader.remaining()));
    const wire::Bytes bytes(taken.begin(), taken.end());
    auto& line = sockets.lines.back();
    if (kind == 0) {
      line.Deliver(bytes);
    } else if (kind == 1) {
      length == 0 ? line.Close() : line.Fail();
    } else if (const auto id = wire::FromBytes<std::array<std::uint16_t, 2>>(bytes)) {
      const wire::Bytes frame = wire::Frame({(*id)[0], (*id)[1]}, wire::ByteView(bytes).subspan(4), kind);
      line.Deliver(frame);
      // Again from a buffer that ends with the body, where the sanitizer sees a read past it.
      server.modules().OnMessage(wire::CutMessage(frame).message);
    }
    world.Step(0.02);
  }
}

}  // namespace
}  // namespace ZUVI

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ZUVI;
  // Bad input may be dropped; it may not make a handler throw.
  const Log::Listener failOnError([](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) std::abort();
  });
  // Opening a profile's store takes longer than all the rest, so every input shares one world.
  static World world;
  static ScriptedSockets& sockets = ScriptedSockets::Install(world);
  MasterServer::Instance().modules().Register(ConfigModule());
  for (BaseServer* server : std::initializer_list<BaseServer*>{&MasterServer::Instance(), &GameServer::Instance()}) {
    Play(world, sockets, *server, {data, size});
    server->Disconnect();
  }
  sockets.lines.clear();
  return 0;
}
