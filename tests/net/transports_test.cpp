/*
 * Runs the named transports and the browser one against small peers written here on plain sockets,
 * an ENet host and a recording page. A BaseServer connects through the chosen transport, and the
 * fixture notes "up", "down" and the handle codes of received messages in one list. The peers live
 * in the test's own thread, so the world has to be stepped while they wait for data. A transport
 * is chosen before Connect(), which then uses it.
 */
#include "net/transports/transports.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "net/connection/base_server.h"
#include "net/transports/web_gl_socket_io.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using wire::Bytes;

/// A socket on a free loopback port, whose reads give up after a while.
struct Loopback {
  // Port 0 lets the system pick a free port, which getsockname() writes back into the address for
  // port() to return.
  explicit Loopback(int type) : fd(socket(AF_INET, type, 0)) {
    const timeval patience{.tv_sec = 10};
    // Keeps a blocking read from hanging the test when nothing arrives; it fails after ten
    // seconds.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(bind(fd, raw(), size), 0);
    getsockname(fd, raw(), &size);
  }
  ~Loopback() { close(fd); }
  sockaddr* raw() { return reinterpret_cast<sockaddr*>(&address); }
  int port() const { return ntohs(address.sin_port); }

  int fd;
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
};

// Keeps events in the order they come. The list is not emptied by waiting, so a test counts all
// events since its start or its last clear().
struct Transports : testing::Test, Object {
  Transports() {
    BaseModule module(7, "Test");
    module.On(1, [this](const MessageBase& message) { heard.push_back(std::to_string(message.Header.HandleCode)); });
    server.modules().Register(std::move(module));
    server.onConnect.Connect(this, [this](bool up) { heard.emplace_back(up ? "up" : "down"); });
  }
  // Gives up silently after 10000 rounds, at least ten seconds; the expectations that follow tell
  // whether the condition was met.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 10000 && !done(); ++i) {
      world.Step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Hear(std::size_t count) {
    RunUntil([&] { return heard.size() >= count; });
  }
  // A frame without a body, exactly the 20 bytes of its header, told apart by its handle code.
  static Bytes Numbered(int number) { return wire::Frame({7, 1}, {}, number, 2); }

  World world;
  BaseServer server{"Test"};
  std::vector<std::string> heard;
};

TEST_F(Transports, StreamsLoseNothingToASlowPeerOrAtTheEnd) {
  for (const char* name : {"raw", "tcp"}) {
    heard.clear();
    Loopback listener(SOCK_STREAM);
    ASSERT_TRUE(UseNamedTransport(server, name));
    // The socket is bound but does not listen yet, so this connection is refused and heard as
    // "down".
    server.Connect("127.0.0.1", listener.port());
    Hear(1);
    listen(listener.fd, 1);
    server.Connect("127.0.0.1", listener.port());
    Hear(2);
    const int peer = accept(listener.fd, nullptr, nullptr);

    Bytes expected, received, chunk(1 << 20);
    // 200 frames of 50020 bytes, about ten megabytes, are sent before the peer reads anything, so
    // the transport has to hold back what the socket won't take. Each body repeats its own number,
    // which shows a lost or swapped piece.
    for (int i = 0; i < 200; ++i) {
      const Bytes body(50000, static_cast<std::uint8_t>(i));
      server.Send({7, 1}, body);
      const Bytes frame = wire::Frame({7, 1}, body, 0, 2);
      expected.insert(expected.end(), frame.begin(), frame.end());
    }
    RunUntil([&] {
      // Must not block, or the world would stop sending. With nothing to read recv() gives -1,
      // which max() turns into 0 bytes.
      const ssize_t count = recv(peer, chunk.data(), chunk.size(), MSG_DONTWAIT);
      received.insert(received.end(), chunk.begin(), chunk.begin() + std::max<ssize_t>(count, 0));
      return received.size() >= expected.size();
    });
    EXPECT_TRUE(received == expected);

    // The third message breaks off after 10 of its 20 bytes. The two whole ones must still arrive
    // before "down", and the half one never.
    for (int number : {1, 2, 3}) send(peer, Numbered(number).data(), number == 3 ? 10 : 20, 0);
    close(peer);
    Hear(5);
    EXPECT_THAT(heard, ElementsAre("down", "up", "1", "2", "down"));
  }
}

TEST_F(Transports, DatagramsAreTakenFromTheServerOnly) {
  Loopback peer(SOCK_DGRAM), stranger(SOCK_DGRAM);
  UseNamedTransport(server, "udp");
  server.Connect("127.0.0.1", peer.port());
  // "up" comes without any answer, since a datagram socket has no handshake.
  Hear(1);
  server.Send({7, 1}, wire::ByteView(), 5);
  world.Run(0.1);
  Bytes datagram(20);
  // Overwrites the peer's address with that of the sender, so that both datagrams below go to the
  // client's port.
  recvfrom(peer.fd, datagram.data(), datagram.size(), 0, peer.raw(), &peer.size);
  // The stranger sends first: were its 6 accepted, it would stand before the 5.
  sendto(stranger.fd, Numbered(6).data(), 20, 0, peer.raw(), peer.size);
  sendto(peer.fd, datagram.data(), 20, 0, peer.raw(), peer.size);
  Hear(2);
  EXPECT_THAT(heard, ElementsAre("up", "5"));
}

TEST_F(Transports, EnetCarriesAMessageQueuedBeforeThePeerAnswered) {
  ENetAddress address{.host = htonl(INADDR_LOOPBACK)};
  const std::unique_ptr<ENetHost, void (*)(ENetHost*)> host(enet_host_create(&address, 1, 1, 0, 0), enet_host_destroy);
  // The host was made with port 0; this fetches the port that the system chose.
  enet_socket_get_address(host->socket, &address);
  UseNamedTransport(server, "enet");
  server.Connect("127.0.0.1", address.port);
  // Sent before the handshake could finish, as the host is first serviced in the loop below.
  server.Send({7, 1}, wire::ByteView(), 5);
  RunUntil([&] {
    if (ENetEvent event; enet_host_service(host.get(), &event, 0) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
      // Sending hands the packet over to ENet, so it is not destroyed here. The later disconnect
      // waits until the queued packet has gone out.
      enet_peer_send(event.peer, 0, event.packet);
      enet_peer_disconnect_later(event.peer, 0);
    }
    return heard.size() >= 3;
  });
  EXPECT_THAT(heard, ElementsAre("up", "5", "down"));
}

TEST_F(Transports, ThePageIsPreparedOnceAndCannotBeScriptedByAnAddress) {
  struct Page : PageHost {
    void Evaluate(const std::string& script) override { scripts.push_back(script); }
    std::vector<std::string> scripts;
  } page;
  server.UseTransport([&](BaseServer& owner) { return std::make_shared<WebGLSocketIO>(owner, page, true); },
                      SocketType::WSS);
  server.Connect("host", 1);
  // A quote in the address must stay inside the script's string literal. This second connection
  // adds one script only, as the page is already prepared.
  server.Connect("x\");evil(\"", 1);
  // The page reports its state through the socket id: a name means connected and "-1" means lost.
  server.SetSocketID("abc");
  server.Send({7, 1});
  server.OnEventCallback(Numbered(4));
  world.Run(0.1);
  server.SetSocketID("-1");
  EXPECT_THAT(
      page.scripts,
      ElementsAre(HasSubstr(R"(scriptTest.src = "https://host:1";)"), HasSubstr(R"(io.connect("https://host:1/"))"),
                  HasSubstr(R"(x\");evil(\":1/"))"), HasSubstr(R"(emit("message", [20,0,0,0,7,0,0,0,1,)")));
  EXPECT_THAT(heard, ElementsAre("up", "4", "down"));
  server.Disconnect();
}

}  // namespace
}  // namespace ZUVI
