/*
 * Passes WebSocket events on as signals while limiting how many bytes are handed on in one screen
 * frame. An event is raised at once if nothing waits and the budget allows it; otherwise it
 * queues, and HandOn drains the queue in the network phase of later frames. Errors and closes use
 * the same queue, so they cannot overtake data that came before them.
 */
#include "xarn/connection/socket.h"

#include "base/digest.h"
#include "engine/scene/world.h"
#include "platform/websocket.h"

namespace ZUVI::XARN {

XarnMobileSocketIO::XarnMobileSocketIO() = default;
XarnMobileSocketIO::~XarnMobileSocketIO() = default;

std::size_t& XarnMobileSocketIO::Spent() {
  // A frame is known by its world and its time: what comes between two frames counts towards the one before.
  World& world = World::Current();
  if (&world != world_) {
    world_ = &world;
    world.On(Phase::Network).Connect(this, [this] { HandOn(); });
  }
  if (RealTime() != spentAt_) {
    spentAt_ = RealTime();
    spent_ = 0;
  }
  return spent_;
}

void XarnMobileSocketIO::Connect(const std::string& ip, int port) {
  // The flag starts true and is set again by an error or a close, so a call while the link is open
  // or opening stops here.
  if (!std::exchange(ended_, false)) return;
  waiting_.clear();
  WebSocketEvents events;
  events.onOpen = [this] { opened.Emit(); };
  events.onBinary = [this](std::span<const std::uint8_t> frame) {
    Arrived({Waiting::Kind::Frame, std::string(AsText(frame))});
  };
  events.onError = [this](const std::string& error) {
    ended_ = true;
    Arrived({Waiting::Kind::Failed, error});
  };
  events.onClose = [this] {
    ended_ = true;
    Arrived({Waiting::Kind::Closed, {}});
  };
  client_ = Service<WebSockets>().Connect(*this, fmt::format("ws://{}:{}", ip, port), std::move(events));
}

void XarnMobileSocketIO::Arrived(Waiting event) {
  // What comes after a frame that waits waits too, so that the order holds.
  const std::size_t spent = Spent();
  // With 60,000 bytes spent, a frame of 5,000 passes, but one of 6,000 waits, as 66,000 exceeds
  // 65,536. With nothing spent, any size passes; otherwise a frame above the budget would wait
  // forever.
  if (waiting_.empty() && (spent == 0 || spent + event.bytes.size() <= kFrameBudget)) return Raise(event);
  waiting_.push_back(std::move(event));
}

void XarnMobileSocketIO::Raise(const Waiting& event) {
  switch (event.kind) {
    case Waiting::Kind::Frame: Spent() += event.bytes.size(); return received.Emit(event.bytes);
    case Waiting::Kind::Closed: return closed.Emit();
    case Waiting::Kind::Failed: return failed.Emit(event.bytes);
  }
}

void XarnMobileSocketIO::HandOn() {
  const Ref<XarnMobileSocketIO> alive(this);  // a listener may destroy the socket
  while (!waiting_.empty() && (Spent() == 0 || Spent() + waiting_.front().bytes.size() <= kFrameBudget)) {
    // Taken off the queue before it is raised, because a listener may destroy the socket and the
    // queue with it.
    const Waiting event = std::move(waiting_.front());
    waiting_.pop_front();
    Raise(event);
    if (!alive) return;
  }
}

bool XarnMobileSocketIO::IsConnect() const { return client_ && client_->IsOpen(); }

// Needs a client, so Connect must have run; XarnBaseServer::Send checks IsConnect first.
void XarnMobileSocketIO::Send(const XarnMessageBase& request) { client_->Send(AsBytes(WriteRequest(request))); }

}  // namespace ZUVI::XARN
