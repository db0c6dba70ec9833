/*
 * Serves HTTP to the client on one port: routes that features add, and files from the content or
 * published at run time. `Accept` gives each connection an `HttpExchange`, which reads a request
 * and hands it to `Receive`; that names and counts it, applies the faults that concern delivery,
 * and has `Build` make the answer from `Respond` and the faults that concern content. The exchange
 * sends the answer and then reads the next request. Handlers that may outlast the server share the
 * flag `alive_` and look at it before they touch the server.
 */
#include "sandbox/core/web_server.h"

#include <algorithm>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <fstream>
#include <functional>

#include "base/digest.h"
#include "base/text.h"
#include "sandbox/core/hostile.h"
#include "sandbox/core/network.h"
#include "sandbox/core/wire_log.h"

namespace ZUVI::sandbox {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;

namespace {

// The value of a hex digit in either case, or -1, by which `Decode` recognises a `%` that starts
// no escape.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes percent-encoding; with `form`, a `+` also becomes a space. "a%20b+c" gives "a b c" for a
// form and "a b+c" otherwise. A `%` without two hex digits after it, as in "100%" or "%zz", stays
// as it is.
std::string Decode(std::string_view text, bool form) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 2 < text.size() + 0 && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += form && c == '+' ? ' ' : c;
    }
  }
  return decoded;
}

// Goes by the ending alone, in lower case. The type also decides in `ServeFile` whether a page has
// its parts inlined.
std::string_view MimeType(std::string_view path) {
  const auto ends = [&](std::string_view tail) { return path.ends_with(tail); };
  if (ends(".html") || ends(".htm")) return "text/html; charset=utf-8";
  if (ends(".json")) return "application/json; charset=utf-8";
  if (ends(".png")) return "image/png";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".css")) return "text/css";
  if (ends(".txt")) return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

// `Respond` looks at this prefix before the routes, so a route under it would not be reached.
// `FileUrl` builds links with it and `LinkIn` recognises them by it.
constexpr std::string_view kFiles = "/files/";

}  // namespace

// Splits before it decodes, so that an encoded `&` or `=` stays inside its value: "a=1%262&&b"
// gives a = "1&2" and b = "". Only the first `=` of a part separates, so "x=a=b" gives x = "a=b".
// Order and duplicates are kept.
Fields Fields::Parse(std::string_view text, bool form) {
  Fields fields;
  for (const std::string& part : Split(text, '&')) {
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    const std::string_view name = std::string_view(part).substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view() : std::string_view(part).substr(equals + 1);
    fields.emplace_back(Decode(name, form), Decode(value, form));
  }
  return fields;
}

// The first match wins, whatever its case, as header names need. An empty value is found; a
// missing name gives nothing.
std::optional<std::string> Fields::Find(std::string_view name) const {
  for (const auto& [key, value] : *this) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

/// One client's connection, which may carry many requests one after the other.
class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
 public:
  using OnRequest = std::function<void(const std::shared_ptr<HttpExchange>&, const WebRequest&)>;

  HttpExchange(tcp::socket socket, OnRequest onRequest, std::shared_ptr<bool> alive)
      : socket_(std::move(socket)), onRequest_(std::move(onRequest)), alive_(std::move(alive)) {
    // An answer in parts must not wait for the client's acknowledgement of the first.
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
  }

  // Starts the next request. A parser takes one message, so a new one is made each time, while
  // `buffer_` stays because it may already hold bytes of what follows. The handler's `self` keeps
  // the exchange alive while it waits.
  void Read() {
    request_.emplace();
    // 64 MiB; the header's limit below is 1 MiB. A request over either fails the read and drops
    // the connection.
    request_->body_limit(64 << 20);
    // A screenshot travels in a header, as base64.
    request_->header_limit(1 << 20);
    http::async_read_header(socket_, buffer_, *request_, [self = shared_from_this()](error_code failure, std::size_t) {
      if (failure || !*self->alive_) return self->Drop();
      // A client that asks first waits for this before it sends a long body.
      if (EqualsIgnoreCase(self->request_->get()[http::field::expect], "100-continue")) {
        // The write refers to this message until it completes, so the handler holds it too.
        auto go_on = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        return http::async_write(self->socket_, *go_on, [self, go_on](error_code failure, std::size_t) {
          if (failure) return self->Drop();
          self->ReadBody();
        });
      }
      self->ReadBody();
    });
  }

  // Goes on with the parser that has read the header, then takes the message apart into a
  // `WebRequest`. No further read starts here: the connection waits until the server answers or
  // drops it.
  void ReadBody() {
    http::async_read(socket_, buffer_, *request_, [self = shared_from_this()](error_code failure, std::size_t) {
      if (failure || !*self->alive_) return self->Drop();
      const auto& message = self->request_->get();
      WebRequest request{.method = std::string(message.method_string()),
                         .target = std::string(message.target()),
                         .body = message.body()};
      const std::size_t question = request.target.find('?');
      // "/a%20b?id=1" gives the path "/a b" and the query id = 1, while `target` keeps the raw
      // text for the log. Without a `?` the whole target is the path.
      request.path = Decode(std::string_view(request.target).substr(0, question), false);
      if (question != std::string::npos) request.query = Fields::Parse(request.target.substr(question + 1));
      for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
      if (Contains(ToLower(request.headers.Find("content-type").value_or("")), "x-www-form-urlencoded")) {
        request.form = Fields::Parse(request.body, true);
      }
      // Kept for `Answer`, which may come much later and closes the connection if the client asked
      // for that.
      self->keepAlive_ = message.keep_alive();
      self->onRequest_(self, request);
    });
  }

  // Sends a whole answer and, on a connection that is kept, reads the next request only after
  // that, so answers leave in the order of their requests.
  void Answer(const WebResponse& answer) {
    auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.status), 11);
    response->set(http::field::server, "zuvi-sandbox");
    response->set(http::field::content_type, answer.contentType);
    response->keep_alive(keepAlive_);
    response->body() = answer.body;
    // Sets Content-Length from the body as it is now, so a body that a fault has shortened still
    // makes a complete message.
    response->prepare_payload();
    http::async_write(socket_, *response, [self = shared_from_this(), response](error_code failure, std::size_t) {
      if (failure || !self->keepAlive_ || !*self->alive_) return self->Drop();
      self->Read();
    });
  }

  /// The answer's head now; its body then comes in the pieces that `Send` is given, the last with `last`.
  void AnswerHead(const WebResponse& answer) {
    // The length is that of the whole body, although none of it is sent yet, so a client knows how
    // much is still to come. The connection closes after the last piece, whatever the client
    // asked.
    Send(fmt::format("HTTP/1.1 {} OK\r\nServer: zuvi-sandbox\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
                     "Connection: close\r\n\r\n",
                     answer.status, answer.contentType, answer.body.size()),
         false);
  }
  // Two writes on one socket must not overlap. A size of 1 means that nothing was under way, so
  // the write starts here; otherwise the running one goes on to this piece when it completes.
  // Adding to the deque does not move the text being written.
  void Send(std::string bytes, bool last) {
    pending_.push_back({std::move(bytes), last});
    if (pending_.size() == 1) WriteNext();
  }

  // May be called again on a closed socket, as the errors are ignored. Closing also ends a pending
  // read or write with an error, which lets its handler release the exchange.
  void Drop() {
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  void WriteNext() {
    if (pending_.empty()) return;
    boost::asio::async_write(socket_, boost::asio::buffer(pending_.front().first),
                             [self = shared_from_this()](error_code failure, std::size_t) {
                               const bool last = self->pending_.front().second;
                               // Removed only now, because the write read its bytes from this
                               // text.
                               self->pending_.pop_front();
                               if (failure || last || !*self->alive_) return self->Drop();
                               self->WriteNext();
                             });
  }

  tcp::socket socket_;
  std::deque<std::pair<std::string, bool>> pending_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> request_;
  OnRequest onRequest_;
  std::shared_ptr<bool> alive_;
  bool keepAlive_ = true;
};

// Port 0 lets the system choose a free port, so the real one is read back from the acceptor for
// `Url` to use.
WebServer::WebServer(Sandbox& sandbox) : Feature(sandbox) {
  auto acceptor = std::make_shared<Acceptor>(
      sandbox.network().Listen(sandbox.options().fixedPorts ? sandbox.options().webPort : 0, "web"));
  port_ = acceptor->local_endpoint().port();
  acceptor_ = acceptor;
  Accept();
  AddCommands();
}

// Lowers the flag before it closes the acceptor: handlers still queued in the network run later,
// find it false and leave the destroyed server alone.
WebServer::~WebServer() {
  *alive_ = false;
  error_code ignored;
  acceptor_->close(ignored);
}

// Takes one connection and then calls itself for the next, also after a failed one. The flag is
// tested before any member, since `this` may be gone by then; the acceptor is captured so that it
// outlasts the server.
void WebServer::Accept() {
  acceptor_->async_accept([this, acceptor = acceptor_, alive = alive_](error_code failure, tcp::socket socket) {
    if (!*alive || !acceptor->is_open()) return;
    if (!failure) {
      // Taken and closed at once, with nothing read. Connections that were open before are not
      // affected.
      if (down_) {
        error_code ignored;
        socket.close(ignored);
      } else {
        // The callback holds a bare `this`; the exchange calls it only after it has seen `alive`
        // still true.
        const auto exchange = std::make_shared<HttpExchange>(
            std::move(socket), [this](const auto& exchange, const WebRequest& request) { Receive(exchange, request); },
            alive);
        exchange->Read();
      }
    }
    Accept();
  });
}

// A path that ends in `/` also serves what lies below it, see `FindRoute`. Adding a path again
// replaces its handler and its namer.
void WebServer::Route(std::string path, Handler handler, Namer namer) {
  routes_[std::move(path)] = {std::move(handler), std::move(namer)};
}

std::string WebServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", Link::kHost, port_, path);
}

std::string WebServer::FileUrl(std::string_view file) const { return Url(fmt::format("{}{}", kFiles, file)); }

// Prefers a copy in the language: "help/rules.html" in "vi" gives the link of "help/rules.vi.html"
// if that can be read, else that of the file itself. A language with a dot or a slash is not used,
// since it becomes part of a file's name.
std::string WebServer::FileUrlIn(std::string_view file, std::string_view language) const {
  const std::size_t dot = file.rfind('.');
  if (dot != std::string_view::npos && !language.empty() && language.find_first_of("./") == std::string_view::npos) {
    const std::string copy = fmt::format("{}.{}{}", file.substr(0, dot), language, file.substr(dot));
    if (ReadFile(copy)) return FileUrl(copy);
  }
  return FileUrl(file);
}

// The same choice for a full link. A link that is not to this server's files comes back unchanged,
// and a query such as "?v=2" is put back after the name.
std::string WebServer::LinkIn(std::string_view url, std::string_view language) const {
  const std::string files = FileUrl("");
  if (!url.starts_with(files)) return std::string(url);
  const std::string_view rest = url.substr(files.size());
  const std::size_t query = std::min(rest.find('?'), rest.size());
  return FileUrlIn(rest.substr(0, query), language) + std::string(rest.substr(query));
}

// Published bytes come before a file of the same name on disk. On disk the name is normalised
// first, so that "a/../b" is read as "b" while "a/../../b" becomes "../b" and is refused, as are
// empty and absolute names.
std::optional<std::string> WebServer::ReadFile(std::string_view file) const {
  if (const auto found = published_.find(file); found != published_.end()) return found->second;
  const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
  if (file.empty() || relative.is_absolute() || relative.string().starts_with("..")) return std::nullopt;
  // Opened at its end, so that `tellg` gives the size; the read then starts again from the
  // beginning.
  std::ifstream in(sandbox().options().content / "served" / relative, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

// A file's link and the MD5 of its bytes, both empty if it cannot be read. The digest is worked
// out once and kept, so a later change on disk does not show; `Publish` forgets it for a file that
// it replaces. A failure is not kept, so a file that appears later is found.
std::pair<std::string, std::string> WebServer::Picture(std::string_view file) const {
  auto digest = digests_.find(file);
  if (digest == digests_.end()) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return {};
    digest = digests_.emplace(std::string(file), MD5String(*bytes)).first;
  }
  return {FileUrl(file), digest->second};
}

std::string WebServer::Publish(std::string file, std::string bytes) {
  digests_.erase(file);
  // Made before `file` is moved from on the next line.
  std::string url = FileUrl(file);
  published_[std::move(file)] = std::move(bytes);
  return url;
}

// An exact path wins; otherwise the longest prefix that ends in `/`. With "/api/" and
// "/api/user/", the path "/api/user/7" goes to the second and "/api/x" to the first. Null if
// nothing fits.
const WebServer::Routed* WebServer::FindRoute(const std::string& path) const {
  if (const auto exact = routes_.find(path); exact != routes_.end()) return &exact->second;
  const Routed* best = nullptr;
  std::size_t length = 0;
  for (const auto& [prefix, routed] : routes_) {
    if (prefix.ends_with('/') && path.starts_with(prefix) && prefix.size() > length) {
      best = &routed;
      length = prefix.size();
    }
  }
  return best;
}

// Records the request and decides how its answer travels. Counting comes before the faults, so a
// dropped request counts too. The faults are tried in a fixed order, drop, delay, trickle, hold,
// and the first that applies ends the search.
void WebServer::Receive(const std::shared_ptr<HttpExchange>& exchange, const WebRequest& request) {
  sandbox().wireLog().Request("web", true, request.target);
  const Routed* routed = FindRoute(request.path);
  std::string name;
  if (routed && routed->namer) {
    sandbox().Guard("naming a web request", [&] { name = routed->namer(request); });
  }
  // No namer, or one that failed or gave nothing: the path's last part is the name, so
  // "/files/a/b.png" is counted as "b.png".
  if (name.empty()) {
    const std::size_t slash = request.path.find_last_of('/');
    name = slash == std::string::npos ? request.path : request.path.substr(slash + 1);
  }
  Calls& calls = calls_[name];
  ++calls.count;
  // A number across all names, from 1, by which a test can tell which of two requests came first.
  calls.order = ++received_;
  calls.last = request;

  if (faults_.Take("drop", name)) return exchange->Drop();
  if (const auto delay = faults_.Take("delay", name)) {
    // Unlike a held answer, this one is built when the time is up, from the state of that moment.
    // The request is copied, since the caller's own is gone by then.
    After(delay->number, [this, exchange, request, name] { Answer(*exchange, request, name); });
    return;
  }
  if (const auto trickle = faults_.Take("trickle", name)) return Trickle(exchange, request, name, *trickle);
  // Built now and sent later: the answer tells the state of its request's moment, as one overtaken by a newer does.
  if (const auto hold = faults_.Take("hold", name)) {
    After(hold->number, [this, exchange, request, response = Build(request, name)] {
      sandbox().wireLog().Request("web", false, request.target);
      exchange->Answer(response);
    });
    return;
  }
  Answer(*exchange, request, name);
}

void WebServer::Answer(HttpExchange& exchange, const WebRequest& request, const std::string& name) {
  const WebResponse response = Build(request, name);
  sandbox().wireLog().Request("web", false, request.target);
  exchange.Answer(response);
}

// Sends the body in pieces on a timer. With 2500 bytes and pieces of 1000, they start at 0, 1000
// and 2000, and the last has 500. The answer is built in full first, so the faults in `Build`
// still shape its body, but its status and type are not passed on.
void WebServer::Trickle(const std::shared_ptr<HttpExchange>& exchange, const WebRequest& request,
                        const std::string& name, const Faults::Fault& fault) {
  const auto body = std::make_shared<std::string>(Build(request, name).body);
  exchange->AnswerHead({.contentType = "application/octet-stream", .body = *body});
  // At least one byte a piece, or `at` would not advance and the answer would not end.
  const auto piece = static_cast<std::size_t>(std::max(1.0, fault.number));
  const double every = fault.text.empty() ? 1.0 : std::max(0.01, std::stod(fault.text));
  // Each piece schedules the next, so that the whole answer takes its time whatever the client does.
  const auto next = std::make_shared<std::function<void(std::size_t)>>();
  *next = [this, exchange, request, body, piece, every, next](std::size_t at) {
    // An empty body is last at once, and its empty piece still closes the connection.
    const bool last = at + piece >= body->size();
    exchange->Send(body->substr(at, piece), last);
    // The function holds a pointer to itself, which would keep it and the exchange in memory for
    // good; emptying it at the end breaks that circle.
    if (last) {
      sandbox().wireLog().Request("web", false, request.target);
      *next = {};
      return;
    }
    After(every, [next, at, piece] {
      if (*next) (*next)(at + piece);
    });
  };
  (*next)(0);
}

// Makes the true answer first, so a handler's effects happen even when a fault replaces what it
// said. The faults then apply one upon another in this order: `fail` and `deep` replace the
// answer, and the later ones alter whatever stands by then.
WebResponse WebServer::Build(const WebRequest& request, const std::string& name) {
  WebResponse response = Respond(request, name);
  if (const auto failure = faults_.Take("fail", name)) {
    response = {.status = static_cast<int>(failure->number), .contentType = "text/plain", .body = failure->text};
  }
  if (const auto deep = faults_.Take("deep", name)) {
    std::string page = "<html><body>";
    const std::string step = deep->text.empty() ? "<div>\n" : deep->text;
    // The default step opens an element without closing it, so each lies inside the one before: a
    // depth of 3 gives three nested ones.
    for (std::int64_t level = 0; level < deep->number; ++level) page += step;
    response = {.status = 200, .contentType = "text/html", .body = page + "The deepest line.</body></html>"};
  }
  if (faults_.Take("corrupt", name)) response.body.resize(response.body.size() / 2);
  if (faults_.Take("spoil", name)) {
    // Its signature and its end stay as they were.
    std::string& body = response.body;
    // Of 300 bytes, those from 100 to 149 have every bit inverted; the length does not change.
    for (std::size_t at = body.size() / 3; at < body.size() / 2; ++at) body[at] = static_cast<char>(~body[at]);
  }
  if (const auto claim = faults_.Take("claim", name);
      claim && response.body.size() >= 33 && response.body.compare(12, 4, "IHDR") == 0) {
    // A PNG's header claiming another size, its checksum made anew so that a reader takes it.
    std::string& body = response.body;
    // In a PNG the header chunk's type stands at 12, the width at 16, the height at 20 and the
    // chunk's checksum at 29, hence the least size of 33 bytes above.
    const auto side = static_cast<std::uint32_t>(claim->number);
    const auto put = [&body](std::size_t at, std::uint32_t value) {
      // Highest byte first, as PNG stores its numbers: 256 becomes 00 00 01 00.
      for (int i = 0; i < 4; ++i) body[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, side);
    put(20, side);
    // The checksum covers the chunk's type and its data, 17 bytes from 12, so it is worked out
    // after both sides are written.
    put(29, Crc32(std::string_view(body).substr(12, 17)));
  }
  if (const auto garbage = faults_.Take("garbage", name)) {
    // Mixing in the request count varies the damage from one request to the next, while the same
    // seed and the same sequence of requests start from the same number again.
    Random random(static_cast<std::uint64_t>(garbage->number) * 7919 + received_);
    response.body = HostileJson(response.body, random);
  }
  return response;
}

// Tries the files, then the routes. An unknown path and a handler that throws both leave a
// complaint, and the client gets a 404 or a 500 instead of silence.
WebResponse WebServer::Respond(const WebRequest& request, const std::string& name) {
  if (request.path.starts_with(kFiles)) return ServeFile(request);
  const Routed* routed = FindRoute(request.path);
  if (!routed) {
    Complain("web: nothing is served at {}", request.path);
    return {.status = 404, .contentType = "text/plain", .body = "Not found"};
  }
  WebResponse response;
  if (!sandbox().Guard(fmt::format("web: answering {}", name), [&] { response = routed->handler(request); })) {
    return {.status = 500, .contentType = "text/plain", .body = "The sandbox failed"};
  }
  return response;
}

// HTML pages go out with their own stylesheets and pictures inside them; other files go out byte
// for byte. A missing one is a complaint as well as a 404.
WebResponse WebServer::ServeFile(const WebRequest& request) const {
  const std::string file = request.path.substr(kFiles.size());
  if (const auto bytes = ReadFile(file)) {
    const std::string_view type = MimeType(file);
    return {.contentType = std::string(type),
            .body = type.starts_with("text/html") ? InlineOwnParts(file, *bytes) : *bytes};
  }
  Complain("web: there is no file {}", file);
  return {.status = 404, .contentType = "text/plain", .body = "Not found"};
}

// Writes the stylesheets and pictures that a page names into the page itself, so that it needs no
// further requests for them. Tags are found by their exact opening text, so one whose attributes
// stand in another order stays as it is.
std::string WebServer::InlineOwnParts(std::string_view file, std::string page) const {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  // The folder's own files only: a name that climbs out of it, or an address, finds nothing.
  const auto read = [&](std::string_view name) -> std::optional<std::string> {
    if (name.find("..") != std::string_view::npos || name.find(':') != std::string_view::npos) return std::nullopt;
    // The name counts from the page's folder: "a.css" in "help/rules.html" is read as
    // "help/a.css". A missing file is a complaint, whereas a name refused above passes silently.
    const std::optional<std::string> bytes = ReadFile((folder.empty() ? "" : folder + "/") + std::string(name));
    if (!bytes) Complain("web: the page {} names a file of its folder that is not there: {}", file, name);
    return bytes;
  };
  // Each of `opening` NAME `"`..., through `through`, becomes what `write` makes of the file's bytes.
  const auto inline_all = [&](std::string_view opening, char through,
                              const std::function<std::string(const std::string&)>& write) {
    // `at` moves past each text written or tag left alone, so inserted bytes are not searched and
    // the loop ends.
    for (std::size_t at = page.find(opening); at != std::string::npos; at = page.find(opening, at)) {
      const std::size_t name = at + opening.size();
      const std::size_t quote = page.find('"', name);
      const std::size_t end = quote == std::string::npos ? quote : page.find(through, quote);
      if (end == std::string::npos) break;
      const std::optional<std::string> bytes = read(std::string_view(page).substr(name, quote - name));
      if (!bytes) {
        at = end;
        continue;
      }
      const std::string written = write(*bytes);
      // Replaces up to and including `through`. For a stylesheet that is the whole tag; for a
      // picture it is the quote that ends the name, so attributes after it survive and the writer
      // has to put the quote back.
      page.replace(at, end + 1 - at, written);
      at += written.size();
    }
  };
  inline_all("<link rel=\"stylesheet\" href=\"", '>',
             [](const std::string& css) { return "<style>" + css + "</style>"; });
  inline_all("<img src=\"", '"',
             [](const std::string& png) { return "<img src=\"data:image/png;base64," + Base64Encode(png) + "\""; });
  return page;
}

// Lets a test see which requests came and arrange faults for those to come. The kinds given here
// are the words that `Receive` and `Build` look for, so the two must agree.
void WebServer::AddCommands() {
  Command("web calls NAME", "how many requests of that name came; an API's name, or a file's",
          [this](Arguments& arguments) {
            const auto found = calls_.find(arguments.Word());
            return found == calls_.end() ? 0 : found->second.count;
          });
  Command("web order NAME", "which request the last of that name was, counting from 1; 0 if none came",
          [this](Arguments& arguments) {
            const auto found = calls_.find(arguments.Word());
            return found == calls_.end() ? 0 : found->second.order;
          });
  Command(
      "web field NAME FIELD", "a field of the last such request: of its link, its form, or a header",
      [this](Arguments& arguments) {
        const std::string name = arguments.Word();
        const std::string field = arguments.Word();
        const auto found = calls_.find(name);
        if (found == calls_.end()) throw CommandError("no request {} came", name);
        const WebRequest& last = found->second.last;
        // The link comes before the form, and the form before the headers. A field in none of them
        // gives an empty text, just like one that is there but empty.
        return last.query.Find(field).value_or(last.form.Find(field).value_or(last.headers.Find(field).value_or("")));
      });
  // Reads the words from left to right, as the usage texts show them: name, number, optional text.
  // What remains goes to `faults_.Add`, so it must come last.
  const auto fault = [this](std::string kind, Arguments& arguments, bool number, bool text) {
    Faults::Fault fault{.kind = std::move(kind), .pattern = arguments.Word()};
    if (number) fault.number = arguments.Number();
    if (text && !arguments.Empty() && arguments.Take("text")) fault.text = arguments.Word();
    faults_.Add(std::move(fault), arguments);
  };
  Command("web fail NAME STATUS [text TEXT] [times N|always]", "answers such a request with that HTTP status",
          [fault](Arguments& arguments) { fault("fail", arguments, true, true); });
  Command("web delay NAME SECONDS [times N|always]", "answers such a request late",
          [fault](Arguments& arguments) { fault("delay", arguments, true, false); });
  Command("web hold NAME SECONDS [times N|always]",
          "answers such a request late, with the answer as it stood when the request came",
          [fault](Arguments& arguments) { fault("hold", arguments, true, false); });
  Command("web trickle NAME BYTES SECONDS [times N|always]",
          "answers such a request BYTES bytes at a time, one piece each SECONDS, so that it is never silent long",
          [this](Arguments& arguments) {
            // Does not use `fault`, because this command takes two numbers; `Trickle` turns the
            // second back from text.
            Faults::Fault fault{.kind = "trickle", .pattern = arguments.Word()};
            fault.number = arguments.Number();
            // The seconds between pieces travel in the fault's text.
            fault.text = fmt::format("{}", arguments.Number());
            faults_.Add(std::move(fault), arguments);
          });
  Command("web drop NAME [times N|always]", "breaks the connection of such a request, with no answer",
          [fault](Arguments& arguments) { fault("drop", arguments, false, false); });
  Command("web corrupt NAME [times N|always]", "sends only the first half of the answer's body",
          [fault](Arguments& arguments) { fault("corrupt", arguments, false, false); });
  Command("web spoil NAME [times N|always]",
          "turns the bytes of the middle of the answer's body over, leaving its start and its end as they were",
          [fault](Arguments& arguments) { fault("spoil", arguments, false, false); });
  Command("web claim NAME SIDE [times N|always]",
          "answers a PNG with a header that claims SIDE x SIDE pixels, as a few hundred bytes of a real one can",
          [fault](Arguments& arguments) { fault("claim", arguments, true, false); });
  Command("web garbage NAME SEED [times N|always]",
          "answers as a hostile server would: the answer's values of wrong types, absurd numbers, huge or "
          "unreadable texts, drawn from SEED (NAME * for every request)",
          [fault](Arguments& arguments) { fault("garbage", arguments, true, false); });
  Command("web deep NAME DEPTH [text STEP] [times N|always]",
          "answers such a request with a page of DEPTH elements, each inside the one before, or of STEP (such as "
          "'<div><object></div>') DEPTH times",
          [fault](Arguments& arguments) { fault("deep", arguments, true, true); });
  Command("web down FLAG", "while on, refuses every connection",
          [this](Arguments& arguments) { down_ = arguments.Flag(); });
  // Also lets connections in again after `web down`. The requests counted so far are kept.
  Command("web clear", "forgets the faults that are still waiting", [this] {
    faults_.Clear();
    down_ = false;
  });
}

}  // namespace ZUVI::sandbox
