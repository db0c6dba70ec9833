// Stand-ins for the network services, which a test drives by hand.
#pragma once

#include <deque>
#include <utility>

#include "engine/scene/world.h"
#include "net/wire/frame.h"
#include "platform/http.h"
#include "platform/websocket.h"

namespace ZUVI {

// Lets a test act as the server of each connection. What the test does to a `Line` reaches the
// client through the line's events, and what the client sends piles up in `sent` and `texts` until
// the test reads or clears it.
class ScriptedSockets : public WebSockets {
 public:
  struct Line {
    std::string url;
    WebSocketEvents events;
    bool open = false;
    bool closedByClient = false;
    std::vector<wire::Bytes> sent{};
    std::vector<std::string> texts{};

    void Open() {
      open = true;
      events.onOpen();
    }
    void Deliver(wire::ByteView bytes) {
      // Bytes delivered before `Open`, or after either side has closed, are dropped without a
      // word.
      if (open) events.onBinary(bytes);
    }
    void Close() {
      open = false;
      events.onClose();
    }
    void Fail() {
      open = false;
      events.onError("refused");
    }
  };

  static ScriptedSockets& Install(World& world) {
    return static_cast<ScriptedSockets&>(world.Provide<WebSockets>(std::make_unique<ScriptedSockets>()));
  }

  std::unique_ptr<WebSocket> Connect(Object&, std::string_view url, WebSocketEvents events, WebSocketOptions) override {
    return std::make_unique<Socket>(lines.emplace_back(Line{std::string(url), std::move(events)}));
  }

  // A deque, since each `Socket` keeps a reference to its line: adding at the end leaves the
  // earlier lines where they are, while a growing vector would move them.
  std::deque<Line> lines;

 private:
  struct Socket : WebSocket {
    explicit Socket(Line& own) : line(own) {}
    // Dropping the socket counts as closing it, so `closedByClient` turns true then too, even if
    // the test had ended the connection before.
    ~Socket() override { Socket::Close(); }
    bool IsOpen() const override { return line.open; }
    bool Send(wire::ByteView bytes) override { return line.sent.emplace_back(bytes.begin(), bytes.end()), true; }
    bool SendText(std::string_view text) override { return line.texts.emplace_back(text), true; }
    // Raises no `onClose`; that event comes from the test's `Line::Close`.
    void Close() override {
      line.open = false;
      line.closedByClient = true;
    }
    Line& line;
  };
};

class ScriptedHttp : public Http {
 public:
  static ScriptedHttp& Install(World& world) {
    return static_cast<ScriptedHttp&>(world.Provide<Http>(std::make_unique<ScriptedHttp>()));
  }

  std::shared_ptr<HttpCall> Send(Object&, HttpRequest request, OnDone onDone, OnProgress) override {
    requests.push_back(std::move(request));
    answers_.push_back(std::move(onDone));
    return nullptr;
  }
  /// Each ends the newest request.
  void Answer(std::string body) { answers_.back()({200, std::move(body), ""}); }
  void Fail() { answers_.back()({0, "", "refused"}); }
  /// Ends every request still open, as a machine with no server at the address would.
  void FailAll() {
    // The list is emptied first, so a request that a callback sends in turn joins a new list: it
    // stays open and does not disturb this loop.
    for (OnDone& onDone : std::exchange(answers_, {})) onDone({0, "", "refused"});
  }

  std::deque<HttpRequest> requests;

 private:
  // One callback for each request, in the order sent. `Answer` and `Fail` take the last, so they
  // need a request sent since the last `FailAll`.
  std::deque<OnDone> answers_;
};

}  // namespace ZUVI
