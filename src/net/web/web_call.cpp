/*
 * Carries a call from its request to whoever waits for the answer. The handles of one call share a
 * `State`, which takes its session and call number when it is made, before the request goes out;
 * the HTTP callback then fills it and wakes the listeners. An answer owed across scenes is handed
 * to `AnswersInSession`, which holds it until a screen is ready or the session ends.
 */
#include "net/web/web_call.h"

#include "base/log.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"

namespace ZUVI {
namespace {

std::uint64_t session_number = 0;
std::uint64_t calls_made = 0;

/// Keeps the answers that wait for their screen, across scene changes.
class AnswersInSession : public Component {
 public:
  static AnswersInSession& Instance() {
    if (const Ref<AnswersInSession> found = World::Current().FindComponent<AnswersInSession>()) return *found;
    return World::Current().persistent().AddChild("AnswersInSession").Add<AnswersInSession>();
  }

  void Deliver(WebCall call, std::function<bool()> ready, std::function<void(const WebCall&)> done) {
    Start([call, ready = std::move(ready), done = std::move(done)]() -> Task {
      const auto ended = [&] { return call.session() != WebSessionNumber(); };
      // The end of the session ends the wait too; otherwise an answer whose screen never comes
      // would wait for good.
      co_await Until([&] { return ended() || ready(); });
      // Asked again, because the screen that is ready may already belong to the next session.
      if (ended()) {
        Log::Info("An answer to a session that has ended is dropped");
        co_return;
      }
      done(call);
    });
  }
};

}  // namespace

std::uint64_t WebSessionNumber() { return session_number; }
void BeginWebSession() { ++session_number; }
std::uint64_t NextCallNumber() { return ++calls_made; }

WebCall::WebCall(Object& owner, HttpRequest request) {
  // The copied handle keeps the state alive when the caller drops its own.
  Service<Http>().Send(owner, std::move(request), [call = *this](const HttpResponse& response) {
    call.state_->response = response;
    // Set before `Emit`, so that a listener who calls `Answer` finds the call over.
    call.state_->done = true;
    call.state_->finished.Emit(call);
    // Lets go of the callbacks: one that holds this call would otherwise keep its own state alive.
    call.state_->finished.DisconnectAll();
  });
}

void WebCall::WhenDone(const Object* owner, std::function<void(const WebCall&)> done) const {
  // For a call already over, `done` runs before this returns, so callers must have their own state
  // ready first.
  if (IsDone()) return done(*this);
  state_->finished.Connect(owner, std::move(done));
}

void WebCall::WhenDoneInSession(std::function<bool()> ready, std::function<void(const WebCall&)> done) const {
  AnswersInSession& answers = AnswersInSession::Instance();
  WhenDone(&answers, [&answers, ready = std::move(ready), done = std::move(done)](const WebCall& call) mutable {
    answers.Deliver(call, std::move(ready), std::move(done));
  });
}

json::Value WebCall::Unwrap(JSONWrapper& wrapper) const {
  wrapper.error = IsDone() ? error() : "the call is not over";
  if (!wrapper.error.empty()) return {};
  const auto document = json::ParseValue(text());
  if (!document || !document->is_object() || !json::ReadInto(*document, wrapper)) {
    // Replaces the whole wrapper, since a read that failed halfway may have filled some fields;
    // `Result` is back at 0.
    wrapper = {.error = "the answer could not be read"};
    return {};
  }
  const json::Value* data = json::Find(*document, "Data");
  return data ? *data : json::Value();
}

}  // namespace ZUVI
