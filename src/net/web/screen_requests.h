// The requests that a screen's taps and lists send: one at a time for each control, answers that land only where
// they were asked for, and failures told in the player's words.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/object.h"
#include "net/web/web_call.h"

namespace ZUVI {

class ScreenRequests : public Object {
 public:
  using Done = std::function<void(const WebCall&)>;

  /// How long a control waits for its answer before it may send again, in real seconds.
  static constexpr double kAnswerWait = 30;

  /// Sends the request that `send` makes, unless one of `control` is out: until its answer comes, or `kAnswerWait`
  /// has passed, a second tap sends nothing. Returns whether it sent.
  bool OneAtATime(const std::string& control, const std::function<WebCall()>& send, Done done);
  bool IsOut(std::string_view control) const;

  /// Sends `call` as the newest of `kind`: the answer of an older request of that kind, coming after it, is dropped,
  /// so that a list or a detail shows what its last request brought and nothing older.
  void Newest(const std::string& kind, const WebCall& call, Done done);
  /// Drops the answers of `kind` that are still out, as when the item they were asked for is no longer shown.
  void Forget(const std::string& kind);

 private:
  std::map<std::string, double, std::less<>> out_;
  std::map<std::string, std::uint64_t, std::less<>> newest_;
};

/// The words for an answer that failed: the server's own message when it refused and said why, else the client's
/// network message; both in the player's language, never the transport's own words.
std::string FailureWords(const JSONWrapper& answer);
/// The same for a call whose text the caller reads itself.
std::string FailureWords(const WebCall& call);

}  // namespace ZUVI
