/*
 * Guards a screen's requests in two ways, with a map for each. For taps, `out_` notes when a
 * control last sent, which blocks a second send until the answer comes or the wait runs out. For
 * lists, `newest_` notes the number of the latest call, and an answer that bears another number is
 * dropped.
 */
#include "net/web/screen_requests.h"

#include "base/log.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"

namespace ZUVI {

bool ScreenRequests::IsOut(std::string_view control) const {
  const auto found = out_.find(control);
  // After exactly 30 seconds the control is free again, even though its entry is still in the map.
  return found != out_.end() && RealTime() - found->second < kAnswerWait;
}

bool ScreenRequests::OneAtATime(const std::string& control, const std::function<WebCall()>& send, Done done) {
  if (IsOut(control)) {
    Log::Info("A second {} while its answer is out sends nothing", control);
    return false;
  }
  const WebCall call = send();
  const double sent = RealTime();
  // Noted before `WhenDone`, which runs the callback at once for a call already over; noted after
  // it, the entry would outlive its answer and block the control for the full wait.
  out_[control] = sent;
  call.WhenDone(this, [this, control, sent, done = std::move(done)](const WebCall& answered) {
    // A request sent again after the wait ran out holds the control now.
    if (const auto found = out_.find(control); found != out_.end() && found->second == sent) out_.erase(found);
    // Comes after the erase, so that `done` may send for the same control again.
    done(answered);
  });
  return true;
}

void ScreenRequests::Newest(const std::string& kind, const WebCall& call, Done done) {
  newest_[kind] = call.asked();
  call.WhenDone(this, [this, kind, done = std::move(done)](const WebCall& answered) {
    if (newest_[kind] != answered.asked()) {
      Log::Info("An answer to {} overtaken by a newer request is dropped", kind);
      return;
    }
    done(answered);
  });
}

// The call numbers start at 1, so 0 is the answer of none.
void ScreenRequests::Forget(const std::string& kind) { newest_[kind] = 0; }

std::string FailureWords(const JSONWrapper& answer) {
  if (answer.error.empty() && !answer.Message.empty()) return KhmerUtil::Convert(answer.Message);
  return Tr("key_popup_err_network");
}

std::string FailureWords(const WebCall& call) { return FailureWords(call.Answer()); }

}  // namespace ZUVI
