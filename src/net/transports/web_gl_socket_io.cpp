#include "net/transports/web_gl_socket_io.h"

#include "base/json.h"
#include "base/text.h"
#include "net/connection/base_server.h"

namespace ZUVI {
namespace {

constexpr std::string_view kPrepare = R"(var script{0} = document.createElement("script");
script{0}.src = {1};
document.head.appendChild(script{0});
window.socketEvents{0} = {};
window.socketEventListener{0} = function (event, data) { SendMessage("{0}", "OnEventCallback", data); };)";

constexpr std::string_view kConnect = R"(window.socketIO{0} = io.connect({1});
["connect", "connection"].forEach(function (event) {
  window.socketIO{0}.on(event, function () { SendMessage("{0}", "SetSocketID", window.socketIO{0}.io.engine.id); });
});
["error", "close", "disconnect"].forEach(function (event) {
  window.socketIO{0}.on(event, function () { SendMessage("{0}", "SetSocketID", "-1"); });
});
window.socketIO{0}.on("message", function (data) { SendMessage("{0}", "OnEventCallback", data); });
for (var event in window.socketEvents{0}) window.socketIO{0}.on(event, window.socketEvents{0}[event]);)";

}  // namespace

void WebGLSocketIO::Connect(const std::string& ip, int port) {
  // The address comes from a server, so it enters a script only as a quoted literal.
  const std::string url = fmt::format("{}://{}:{}", secure_ ? "https" : "http", ip, port);
  if (page_.prepared.insert(server_.ServerName()).second) Evaluate(kPrepare, json::Serialize(url, {.ascii = true}));
  Evaluate(kConnect, json::Serialize(url + "/", {.ascii = true}));
  connected_ = true;
}

void WebGLSocketIO::Disconnect() {
  Evaluate("if (window.socketIO{0}) window.socketIO{0}.disconnect();");
  connected_ = false;
  Reset();
}

void WebGLSocketIO::Update() {
  if (!connected_) return;
  for (const wire::Bytes& frame : std::exchange(queue_, {})) {
    Evaluate(R"(if (window.socketIO{0}) window.socketIO{0}.emit("message", {1});)",
             wire::ByteArrayToStringFormat(frame));
  }
  handleMsg();
}

void WebGLSocketIO::Evaluate(std::string_view script, std::string_view value) {
  page_.Evaluate(Format(script, server_.ServerName(), value));
}

}  // namespace ZUVI
