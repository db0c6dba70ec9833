#include "net/web/web_call.h"

#include "engine/scene/world.h"

namespace ZUVI {

WebCall::WebCall(Object& owner, HttpRequest request) {
  Service<Http>().Send(owner, std::move(request), [call = *this](const HttpResponse& response) {
    call.state_->response = response;
    call.state_->done = true;
    call.state_->finished.Emit(call);
    call.state_->finished.DisconnectAll();
  });
}

void WebCall::WhenDone(const Object* owner, std::function<void(const WebCall&)> done) const {
  if (IsDone()) return done(*this);
  state_->finished.Connect(owner, std::move(done));
}

json::Value WebCall::Unwrap(JSONWrapper& wrapper) const {
  wrapper.error = IsDone() ? error() : "the call is not over";
  if (!wrapper.error.empty()) return {};
  const auto document = json::ParseValue(text());
  if (!document || !document->is_object() || !json::ReadInto(*document, wrapper)) {
    wrapper = {.error = "the answer could not be read"};
    return {};
  }
  const json::Value* data = json::Find(*document, "Data");
  return data ? *data : json::Value();
}

}  // namespace ZUVI
