/*
 * Builds requests and turns the callbacks of `Send` into a state that can be polled. Copies of the
 * pending from `Await` share that state. The answer or `Cancel`, whichever comes first, completes
 * it, and the other then changes nothing.
 */
#include "platform/http.h"

#include "base/text.h"

namespace ZUVI {

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return {.url = std::move(url),
          .post = true,
          .body = std::move(body),
          .headers = {{"Content-Type", std::move(contentType)}}};
}

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Fields a=1 and b=2 give "a=1&b=2"; even an empty pair adds "=", so only the first lacks "&".
    body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
  }
  return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Download(std::string url, std::filesystem::path file) {
  constexpr std::uint64_t kLargestDownload = 512 << 20;
  return {.url = std::move(url), .file = std::move(file), .maxBytes = kLargestDownload};
}

void HttpPending::Cancel() const {
  if (state_->done) return;
  if (state_->call) state_->call->Cancel();
  // The call's own cancel runs no callback, so the state must be completed here.
  state_->response = {.error = "cancelled"};
  state_->done = true;
}

HttpPending Http::Await(Object& owner, HttpRequest request) {
  HttpPending pending;
  // Weak, since the state owns the call: callbacks that owned the state could keep both alive in a
  // cycle.
  const std::weak_ptr<HttpPending::State> weak = pending.state_;
  pending.state_->call = Send(
      owner, std::move(request),
      [weak](const HttpResponse& response) {
        const auto state = weak.lock();
        if (!state || state->done) return;
        state->response = response;
        state->progress = 1;
        state->done = true;
      },
      [weak](float fraction) {
        if (const auto state = weak.lock()) state->progress = fraction;
      });
  return pending;
}

}  // namespace ZUVI
