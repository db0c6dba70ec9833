// HTTP requests and downloads that never block: `world.Service<Http>()`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZUVI {

class Object;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string contentType);
  static HttpRequest Form(std::string url, const HttpFields& fields);
  static HttpRequest Download(std::string url, std::filesystem::path file);

  /// http or https. Spaces in it are escaped, and redirects are followed.
  std::string url;
  bool post = false;
  std::string body{};
  /// A line break in a name or value fails the request.
  HttpFields headers{};
  /// Where the body goes instead of memory. The file appears whole, and only when the response is `Ok()`.
  std::filesystem::path file{};
  /// A longer body fails the request.
  std::uint64_t maxBytes = 16 << 20;
  /// In the engine's real seconds, for the whole request and for a silence within it; 0 is no limit.
  double timeout = 0;
  double idleTimeout = 0;
  /// The same, for the first byte of the answer's body alone.
  double firstByteTimeout = 0;
};

struct HttpResponse {
  bool Ok() const { return error.empty(); }

  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Empty only for a complete answer with a status of 2xx. It never holds the URL, so it can be logged.
  std::string error;
  /// The answer came, but its file could not be written, as on a full disk.
  bool unwritten = false;
};

/// A request under way, for those who poll or cancel it. Letting go of it cancels nothing.
class HttpCall {
 public:
  virtual ~HttpCall() = default;

  virtual bool Done() const = 0;
  /// Complete once `Done()`.
  virtual const HttpResponse& Response() const = 0;
  /// From 0 to 1; 0 while the length is unknown.
  virtual float Progress() const = 0;
  /// Ends the request at once, with an error and without a callback.
  virtual void Cancel() = 0;
};

/// A request that a task waits for: `const HttpPending page = Service<Http>().Await(*this, request); co_await page;`.
/// Copies share the one request.
class HttpPending {
 public:
  bool IsDone() const { return state_->done; }
  /// Complete once `IsDone()`.
  const HttpResponse& Response() const { return state_->response; }
  /// From 0 to 1; 0 while the length is unknown.
  float Progress() const { return state_->progress; }
  /// Ends the request at once, with an error.
  void Cancel() const;

 private:
  friend class Http;
  struct State {
    bool done = false;
    float progress = 0;
    HttpResponse response;
    std::shared_ptr<HttpCall> call;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class Http {
 public:
  using OnDone = std::function<void(const HttpResponse&)>;
  using OnProgress = std::function<void(float fraction)>;

  virtual ~Http() = default;

  /// The callbacks run on the main thread at the start of a later frame. The request is cancelled when `owner` ends.
  virtual std::shared_ptr<HttpCall> Send(Object& owner, HttpRequest request, OnDone onDone = {},
                                         OnProgress onProgress = {}) = 0;
  /// The request as something to wait for. It is cancelled when `owner` ends, which is then never done.
  HttpPending Await(Object& owner, HttpRequest request);
};

}  // namespace ZUVI
