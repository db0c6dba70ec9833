// The transport over ENet.
#include <enet/enet.h>

#include "base/log.h"
#include "net/connection/base_server.h"
#include "net/transports/transports.h"

namespace ZUVI {
namespace {

class EnetSocket final : public BaseSocket {
 public:
  explicit EnetSocket(BaseServer& server) : BaseSocket(server) { enet_initialize(); }
  ~EnetSocket() override {
    Disconnect();
    enet_deinitialize();
  }

  /// Counts as connected at once; messages wait in the queue until the peer has answered.
  void Connect(const std::string& ip, int port) override {
    Disconnect();
    ENetAddress address{.port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, ip.c_str()) == 0) host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (host_) peer_ = enet_host_connect(host_, &address, 1, 0);
    if (!peer_) Log::Warn("Error: no connection to {}", ip);
    server_.onConnect.Emit(IsConnect());
  }

  void Disconnect() override {
    if (peer_) enet_peer_disconnect_now(std::exchange(peer_, nullptr), 0);
    if (host_) enet_host_destroy(std::exchange(host_, nullptr));
    Reset();
  }

  bool IsConnect() const override { return peer_ != nullptr; }

  void Update() override {
    if (peer_ && peer_->state == ENET_PEER_STATE_CONNECTED && !sendData()) return Lose();
    for (ENetEvent event{}; peer_ && enet_host_service(host_, &event, 0) > 0;) {
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Lose();
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      const bool stored = buffer_.write({event.packet->data, event.packet->dataLength});
      enet_packet_destroy(event.packet);
      if (!stored) return Lose();
      handleMsg(1);
    }
    handleMsg(1);
  }

 private:
  bool sendData() {
    for (const wire::Bytes& frame : std::exchange(queue_, {})) {
      ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
      if (packet && enet_peer_send(peer_, 0, packet) == 0) continue;
      enet_packet_destroy(packet);
      return false;
    }
    return true;
  }

  void Lose() {
    Disconnect();
    server_.onConnect.Emit(false);
  }

  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

}  // namespace

std::shared_ptr<BaseSocket> USocket(BaseServer& server) { return std::make_shared<EnetSocket>(server); }

}  // namespace ZUVI
