// The TCP and UDP transports, on one non-blocking socket.
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "net/connection/base_server.h"
#include "net/transports/transports.h"

namespace ZUVI {
namespace {

bool MayRetry(int error) { return error == EAGAIN || error == EINTR || error == ENOBUFS; }

class IpSocket final : public BaseSocket {
 public:
  IpSocket(BaseServer& server, int type, bool noDelay) : BaseSocket(server), type_(type), no_delay_(noDelay) {}
  ~IpSocket() override { Disconnect(); }

  void Connect(const std::string& ip, int port) override {
    Disconnect();
    const addrinfo hints{.ai_socktype = type_};
    addrinfo* found = nullptr;
    if (getaddrinfo(ip.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return Lose();
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    socket_ = socket(address->ai_family, type_ | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (no_delay_) setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Connecting a datagram socket makes the system drop what other senders send to it.
    if (connect(socket_, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) Lose();
  }

  void Disconnect() override {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
    connected_ = ended_ = false;
    Reset();
  }

  bool IsConnect() const override { return connected_; }

  void Update() override {
    if (!connected_) return FinishConnecting();
    sendData();
    recvData();
    // Once the peer has gone, all that it sent is dispatched before the loss is reported.
    handleMsg(IsStream() && !ended_ ? 1 : SIZE_MAX);
    if (ended_) Lose();
  }

 private:
  bool IsStream() const { return type_ == SOCK_STREAM; }

  void Lose() {
    Disconnect();
    server_.onConnect.Emit(false);
  }

  void FinishConnecting() {
    pollfd watched{.fd = socket_, .events = POLLOUT};
    if (socket_ < 0 || poll(&watched, 1, 0) != 1) return;
    if (watched.revents & POLLERR) return Lose();
    connected_ = true;
    server_.onConnect.Emit(true);
  }

  /// What the system will not take now stays queued.
  void sendData() {
    auto frame = queue_.begin();
    for (; frame != queue_.end(); ++frame) {
      const ssize_t sent = send(socket_, frame->data(), frame->size(), MSG_NOSIGNAL);
      if (sent == std::ssize(*frame)) continue;
      if (sent > 0) frame->erase(frame->begin(), frame->begin() + sent);
      ended_ = sent < 0 && !MayRetry(errno);
      break;
    }
    queue_.erase(queue_.begin(), frame);
  }

  void recvData() {
    // A datagram must be read whole; it is dropped when it does not fit.
    while (const std::size_t room = IsStream() ? std::min(chunk_.size(), buffer_.getSpace()) : chunk_.size()) {
      const ssize_t count = recv(socket_, chunk_.data(), room, 0);
      if (count <= 0) {
        ended_ = ended_ || (IsStream() && (count == 0 || !MayRetry(errno)));
        return;
      }
      if (!buffer_.write(wire::ByteView(chunk_).first(static_cast<std::size_t>(count)))) return;
    }
  }

  int type_;
  bool no_delay_;
  int socket_ = -1;
  bool connected_ = false;
  bool ended_ = false;
  wire::Bytes chunk_ = wire::Bytes(1 << 16);
};

}  // namespace

std::shared_ptr<BaseSocket> RawSocket(BaseServer& server) {
  return std::make_shared<IpSocket>(server, SOCK_STREAM, false);
}

std::shared_ptr<BaseSocket> TCPSocket(BaseServer& server) {
  return std::make_shared<IpSocket>(server, SOCK_STREAM, true);
}

std::shared_ptr<BaseSocket> UDPSocket(BaseServer& server) {
  return std::make_shared<IpSocket>(server, SOCK_DGRAM, false);
}

}  // namespace ZUVI
