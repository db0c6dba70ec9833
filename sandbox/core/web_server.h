// The sandbox's HTTP server: routes, the packed content as static files, and the `web` control commands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sandbox/core/faults.h"
#include "sandbox/core/sandbox.h"

namespace ZUVI::sandbox {

class HttpExchange;
class Acceptor;

/// Names and values in the order they were sent.
struct Fields : std::vector<std::pair<std::string, std::string>> {
  /// Decodes `a=1&b=x%20y`, skipping empty fields. A `+` is a space only in a form.
  static Fields Parse(std::string_view text, bool form = false);
  /// The first value of that name, without regard to case.
  std::optional<std::string> Find(std::string_view name) const;
};

struct WebRequest {
  std::string method;
  std::string target;  ///< Path and query as sent.
  std::string path;    ///< Decoded.
  Fields query;
  Fields headers;
  Fields form;  ///< The body, when it is URL-encoded.
  std::string body;
};

struct WebResponse {
  int status = 200;
  std::string contentType = "application/json; charset=utf-8";
  std::string body{};
};

class WebServer : public Feature {
 public:
  using Handler = std::function<WebResponse(const WebRequest&)>;
  using Namer = std::function<std::string(const WebRequest&)>;

  explicit WebServer(Sandbox& sandbox);
  ~WebServer() override;

  /// Serves `path`, or everything below it when it ends in a slash. `namer` says what `web` commands call a request;
  /// without one it goes by the last part of its path.
  void Route(std::string path, Handler handler, Namer namer = {});
  /// "http://127.0.0.1:PORT" + path.
  std::string Url(std::string_view path) const;

  /// Where a file of the packed content, or a published one, can be downloaded.
  std::string FileUrl(std::string_view file) const;
  /// The address of the file's copy in a language of the client, "social/news.vi.html" for "social/news.html" and
  /// "vi", where there is one; else that of the file itself.
  std::string FileUrlIn(std::string_view file, std::string_view language) const;
  /// The same for an address of a served file, with its query kept; any other address as it is.
  std::string LinkIn(std::string_view url, std::string_view language) const;
  /// The bytes served at `FileUrl(file)`.
  std::optional<std::string> ReadFile(std::string_view file) const;
  /// A picture as the portal hands it out: its address and the digest of its bytes; both empty when there is no such
  /// file.
  std::pair<std::string, std::string> Picture(std::string_view file) const;
  /// Serves `bytes` at `FileUrl(file)`, in place of any packed file, and returns that address.
  std::string Publish(std::string file, std::string bytes);

 private:
  struct Routed {
    Handler handler;
    Namer namer;
  };
  struct Calls {
    int count = 0;
    int order = 0;
    WebRequest last;
  };

  void Accept();
  const Routed* FindRoute(const std::string& path) const;
  void Receive(const std::shared_ptr<HttpExchange>& exchange, const WebRequest& request);
  void Answer(HttpExchange& exchange, const WebRequest& request, const std::string& name);
  void Trickle(const std::shared_ptr<HttpExchange>& exchange, const WebRequest& request, const std::string& name,
               const Faults::Fault& fault);
  /// The answer with the faults that spoil it applied.
  WebResponse Build(const WebRequest& request, const std::string& name);
  WebResponse Respond(const WebRequest& request, const std::string& name);
  WebResponse ServeFile(const WebRequest& request) const;
  /// The page `file` with the style sheets that it links and the PNG pictures that it shows from its own folder
  /// written into it, as the game's web view reads only what a page holds.
  std::string InlineOwnParts(std::string_view file, std::string page) const;
  void AddCommands();

  std::uint16_t port_ = 0;
  bool down_ = false;
  int received_ = 0;
  Faults faults_;
  std::map<std::string, Routed> routes_;
  std::map<std::string, Calls> calls_;
  std::map<std::string, std::string, std::less<>> published_;
  /// The digests of the pictures handed out so far: every list of games names each of its pictures.
  mutable std::map<std::string, std::string, std::less<>> digests_;
  std::shared_ptr<Acceptor> acceptor_;
  /// False once the server is gone, for the network's handlers that are still queued.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZUVI::sandbox
