/*
 * Drives a whole sandbox through real sockets on the local host: message links with their faults,
 * the web server, and accounts with the wallet. Most tests set up handlers and faults first, let
 * WithClient run a blocking client against the sandbox, and afterwards read the counters and
 * complaints through commands. TakeComplaints is part of the result, because a handler's error
 * shows up there and not as an exception in the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "base/digest.h"
#include "sandbox/core/network.h"
#include "sandbox/core/sandbox.h"
#include "sandbox/core/wallet.h"
#include "sandbox/core/web_server.h"
#include "tests/support/served_files.h"
#include "tests/support/with_client.h"

namespace ZUVI::sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// A blocking websocket client. The constructor connects and shakes hands, and throws where either
// fails, which is how a refused connection is noticed. The context is declared before the stream
// because the stream is built on it and must be destroyed first.
struct Socket {
  asio::io_context io;
  beast::websocket::stream<tcp::socket> stream{io};

  explicit Socket(std::uint16_t port) {
    stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    stream.handshake("127.0.0.1", "/");
  }
  // The message goes out as binary, which is what the links' onBinary handlers receive.
  void Send(std::string_view text) {
    stream.binary(true);
    stream.write(asio::buffer(text));
  }
  // Returns one whole message. It blocks until one arrives and throws once the connection is
  // broken.
  std::string Read() {
    beast::flat_buffer buffer;
    stream.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }
};

// Opens a new connection for each request; 11 stands for HTTP/1.1. The target is sent as it is
// given, so escapes and ".." reach the server unchanged.
std::string Get(std::uint16_t port, const std::string& target, int* status = nullptr) {
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), port});
  beast::http::request<beast::http::string_body> request(beast::http::verb::get, target, 11);
  request.set(beast::http::field::host, "127.0.0.1");
  beast::http::write(socket, request);
  beast::flat_buffer buffer;
  beast::http::response<beast::http::string_body> response;
  beast::http::read(socket, buffer, response);
  if (status) *status = response.result_int();
  return response.body();
}

// Reads the digits behind the last colon. std::stoi stops at the first other character, so
// ":8080/" gives 8080.
std::uint16_t PortOf(const std::string& url) {
  return static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

TEST(Link, EchoesCountsAndDisturbsMessages) {
  const TemporaryFolder folder("zuvi-sandbox-test-");
  const auto log = folder.path() / "wire.log";
  Sandbox sandbox({.wireLog = log});
  std::vector<std::string> closed;
  // The namer calls a message by its first character, and the fault commands and "received a*"
  // match their patterns against that name.
  Link& link =
      sandbox.Listen({.name = "echo",
                      .namer = [](auto bytes, bool) { return std::string(AsText(bytes).substr(0, 1)); },
                      .onBinary = [](Connection& connection, auto bytes) { connection.Send(bytes); },
                      .onClose = [&](Connection& connection) { closed.push_back(std::to_string(connection.id())); }});
  sandbox.Run("echo corrupt b");
  sandbox.Run("echo ignore c");
  sandbox.Run("echo repeat d");
  WithClient(
      sandbox,
      [&] {
        Socket socket(link.port());
        socket.Send("abc");
        EXPECT_EQ(socket.Read(), "abc");
        socket.Send("dd");
        EXPECT_EQ(socket.Read(), "dd");
        EXPECT_EQ(socket.Read(), "dd");
        socket.Send("bcdefg");
        // The corrupted echo is cut short: three of its six bytes arrive.
        EXPECT_EQ(socket.Read(), "bcd");
        socket.Send("c lost");
        socket.Send("a again");
        // Nothing answers "c lost", so the next message to arrive is already the echo of the one
        // after it.
        EXPECT_EQ(socket.Read(), "a again");
        // The drop is posted to the network's own context and runs there, and the Read that
        // follows meets the broken connection.
        asio::post(sandbox.network().io, [&] { sandbox.Run("echo drop"); });
        EXPECT_ANY_THROW(socket.Read());
      },
      0.1);
  // The ignored message counts as received: abc, dd, bcdefg, c lost, a again. Four sends are
  // counted, as the repeated dd counts once and the ignored message had no echo.
  EXPECT_EQ(sandbox.Run("echo received"), "5");
  EXPECT_EQ(sandbox.Run("echo received a*"), "2");
  EXPECT_EQ(sandbox.Run("echo sent"), "4");
  EXPECT_EQ(closed, std::vector<std::string>{"1"});
  EXPECT_TRUE(sandbox.TakeComplaints().empty());

  std::ifstream in(log);
  std::string first;
  std::getline(in, first);
  // The first line is the client's "abc", written as the hex of its bytes: 61, 62, 63.
  EXPECT_EQ(first, R"({"link":"echo","from":"client","hex":"616263"})");
  EXPECT_EQ(std::filesystem::status(log).permissions() & std::filesystem::perms::mask,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the log holds digests, tokens and tickets";
}

TEST(Link, BreaksTheConnectionOnWhichAMessageArrives) {
  Sandbox sandbox;
  int closed = 0;
  Link& link = sandbox.Listen({.name = "echo",
                               .onBinary = [](Connection& connection, auto bytes) { connection.Send(bytes); },
                               .onClose = [&](Connection&) { ++closed; }});
  // The pattern matches every name, but the fault serves once: the first message breaks its
  // connection, and the second connection gets its echo.
  sandbox.Run("echo drop-on *");
  WithClient(
      sandbox,
      [&] {
        Socket socket(link.port());
        socket.Send("breaks");
        EXPECT_ANY_THROW(socket.Read());
        Socket again(link.port());
        again.Send("echoed");
        EXPECT_EQ(again.Read(), "echoed");
      },
      0.1);
  // The broken connection, then the second one as its client goes.
  EXPECT_EQ(closed, 2);
  // The message that broke the connection has been counted too.
  EXPECT_EQ(sandbox.Run("echo received"), "2");
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

TEST(Link, DelaysOnTheSandboxClockAndRefuses) {
  Sandbox sandbox;
  Link& link =
      sandbox.Listen({.name = "echo", .onBinary = [](Connection& connection, auto bytes) { connection.Send(bytes); }});
  sandbox.Run("echo delay * 5");
  sandbox.Run("echo refuse");
  WithClient(
      sandbox,
      [&] {
        // The refusal is used up by this first attempt, so the next Socket gets in. Both are
        // counted as attempts below.
        EXPECT_ANY_THROW(Socket refused(link.port()));
        Socket socket(link.port());
        const double sent = sandbox.clock().Now();
        socket.Send("late");
        socket.Send("next");
        // Only the first message is delayed, yet the second may not overtake it: order on a
        // connection holds even while a message waits.
        EXPECT_EQ(socket.Read(), "late");
        // The wait is measured on the sandbox clock, not on the machine's, and the start is read
        // before the message is sent.
        EXPECT_GE(sandbox.clock().Now() - sent, 5);
        EXPECT_EQ(socket.Read(), "next");
      },
      0.1);
  EXPECT_EQ(sandbox.Run("echo attempts"), "2");
}

TEST(Link, AnExceptionInAHandlerIsAComplaint) {
  Sandbox sandbox;
  Link& link = sandbox.Listen({.name = "bad", .onBinary = [](Connection&, auto) { throw std::runtime_error("boom"); }});
  WithClient(
      sandbox,
      [&] {
        Socket socket(link.port());
        socket.Send("x");
        // Closing needs an answer from the link, so the connection has to outlast the exception
        // that its handler threw.
        socket.stream.close(beast::websocket::close_code::normal);
      },
      0.1);
  const auto complaints = sandbox.TakeComplaints();
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_NE(complaints[0].find("boom"), std::string::npos);
}

TEST(WebServer, RoutesFilesAndFaults) {
  const auto content = ServedFiles({{"pages/terms.html", "<p>Terms</p>"}});
  Sandbox sandbox({.content = content.path()});
  auto& web = sandbox.Get<WebServer>();
  web.Route("/api/", [](const WebRequest& request) {
    return WebResponse{.body = request.path + " " + request.query.Find("name").value_or("?")};
  });
  web.Publish("news.txt", "fresh");
  // The failure is armed for the call named "hello", without the route's "/api/" in front. It
  // serves one call: the first Get reads "down", the second reaches the route.
  sandbox.Run("web fail hello 503 text down");
  const std::uint16_t port = PortOf(web.Url(""));
  WithClient(
      sandbox,
      [&] {
        int status = 0;
        EXPECT_EQ(Get(port, "/api/hello?name=Lan%20Anh"), "down");
        EXPECT_EQ(Get(port, "/api/hello?name=Lan%20Anh", &status), "/api/hello Lan Anh");
        EXPECT_EQ(status, 200);
        EXPECT_EQ(Get(port, "/files/pages/terms.html"), "<p>Terms</p>");
        EXPECT_EQ(Get(port, "/files/news.txt"), "fresh");
        // The climbing path must end as a 404, not as a file from outside the served folder.
        Get(port, "/files/../../etc/passwd", &status);
        EXPECT_EQ(status, 404);
      },
      0.1);
  // The call that was made to fail counts as well.
  EXPECT_EQ(sandbox.Run("web calls hello"), "2");
  // The field is kept decoded: Lan%20Anh has become "Lan Anh".
  EXPECT_EQ(sandbox.Run("web field hello name"), "Lan Anh");
  EXPECT_EQ(sandbox.TakeComplaints().size(), 1u);
}

TEST(WebServer, WritesAPagesOwnStyleSheetsAndPicturesIntoIt) {
  Sandbox sandbox;
  auto& web = sandbox.Get<WebServer>();
  web.Publish("social/look.css", "h1{color:gold}");
  web.Publish("social/mark.png", "PNG!");
  web.Publish("secret.css", "leaked");
  web.Publish("social/forum.html",
              R"(<head><link rel="stylesheet" href="look.css"></head><h1>Forum</h1><img src="mark.png" alt="">)");
  web.Publish("social/away.html", R"(<link rel="stylesheet" href="../secret.css"><link rel="stylesheet" href="no.css">)"
                                  R"(<img src="https://example.org/x.png">)");
  const std::uint16_t port = PortOf(web.Url(""));
  WithClient(
      sandbox,
      [&] {
        // The sheet's text replaces its link element, and the picture becomes a data address: the
        // four bytes of "PNG!" are UE5HIQ== in base64.
        EXPECT_EQ(Get(port, "/files/social/forum.html"),
                  "<head><style>h1{color:gold}</style></head><h1>Forum</h1>"
                  R"(<img src="data:image/png;base64,UE5HIQ==" alt="">)");
        // Outside the page's folder, or not there: the link stays, and the game does not follow it.
        EXPECT_EQ(Get(port, "/files/social/away.html"),
                  R"(<link rel="stylesheet" href="../secret.css"><link rel="stylesheet" href="no.css">)"
                  R"(<img src="https://example.org/x.png">)");
        EXPECT_EQ(Get(port, "/files/social/look.css"), "h1{color:gold}");
      },
      0.1);
  // The sheet that is not there; the climbing name and the address are not looked for.
  EXPECT_EQ(sandbox.TakeComplaints().size(), 1u);
}

TEST(WebServer, LinksAPageInTheReadersLanguageWhereItHasACopy) {
  Sandbox sandbox;
  auto& web = sandbox.Get<WebServer>();
  web.Publish("social/news.html", "News");
  web.Publish("social/news.vi.html", "Tin tức");
  const std::string files = web.FileUrl("");
  struct Case {
    std::string_view link, language, linked;
  };
  // The copy's name has the language in front of the extension, and a query behind the name is
  // kept. A language such as "../news" finds no copy and leaves the link as it was.
  const Case cases[] = {
      {"social/news.html", "vi", "social/news.vi.html"},
      {"social/news.html", "th", "social/news.html"},  // no copy in Thai
      {"social/news.html", "", "social/news.html"},
      {"social/news.html", "../news", "social/news.html"},
      {"social/news.html?id=7", "vi", "social/news.vi.html?id=7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(web.LinkIn(files + std::string(c.link), c.language), files + std::string(c.linked)) << c.link;
  }
  EXPECT_EQ(web.FileUrlIn("social/news.html", "vi"), files + "social/news.vi.html");
  // A link that does not start with the server's own file address comes back unchanged.
  EXPECT_EQ(web.LinkIn("https://example.org/news.html", "vi"), "https://example.org/news.html");
}

TEST(WebServer, LetsAClientThatAsksFirstSendItsBody) {
  Sandbox sandbox;
  auto& web = sandbox.Get<WebServer>();
  web.Route("/echo",
            [](const WebRequest& request) { return WebResponse{.body = request.form.Find("a").value_or("")}; });
  WithClient(
      sandbox,
      [&] {
        asio::io_context io;
        tcp::socket socket(io);
        socket.connect({asio::ip::make_address("127.0.0.1"), PortOf(web.Url(""))});
        // Only the header goes out, announcing the 7 bytes of "a=hello". The client holds the body
        // back until it is told to continue, so a server that waited for the body first would
        // leave both sides waiting.
        asio::write(socket, asio::buffer(std::string_view(
                                "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: 7\r\nExpect: 100-continue\r\n\r\n")));
        beast::flat_buffer buffer;
        // The interim answer has no body. Both reads share one buffer, since bytes read beyond the
        // first answer would belong to the second.
        beast::http::response<beast::http::empty_body> go_on;
        beast::http::read(socket, buffer, go_on);
        EXPECT_EQ(go_on.result(), beast::http::status::continue_);
        asio::write(socket, asio::buffer(std::string_view("a=hello")));
        beast::http::response<beast::http::string_body> response;
        beast::http::read(socket, buffer, response);
        EXPECT_EQ(response.body(), "hello");
      },
      0.1);
}

TEST(Accounts, PasswordsTokensAndTheWallet) {
  Sandbox sandbox;
  auto& accounts = sandbox.Get<Accounts>();
  auto& wallet = sandbox.Get<Wallet>();
  const auto lan = accounts.Create({.name = "Lan"});
  ASSERT_TRUE(lan);
  // An account created without a nickname takes its name for one.
  EXPECT_EQ(lan->nickname, "Lan");
  // Names are compared without regard to case, and a taken one gives an empty result.
  EXPECT_FALSE(accounts.Create({.name = "LAN"}));
  accounts.SetPassword(lan->id, "secret");
  EXPECT_TRUE(accounts.CheckPassword(lan->id, "secret"));
  // Passwords are kept by kind: one set without a kind does not pass as the "master" one.
  EXPECT_FALSE(accounts.CheckPassword(lan->id, "secret", "master"));
  EXPECT_FALSE(accounts.CheckPassword(lan->id, "Secret"));
  const std::string token = accounts.IssueToken(lan->id, "web");
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(accounts.TokenOwner(token, "web"), lan->id);
  // A token is good only for the purpose it was issued for, and revoking by purpose ends it.
  EXPECT_FALSE(accounts.TokenOwner(token, "room"));
  accounts.RevokeTokens(lan->id, "web");
  EXPECT_FALSE(accounts.TokenOwner(token, "web"));

  // Wallet commands act on the current account, and there is none before SetCurrent.
  EXPECT_THROW(sandbox.Run("wallet balance"), CommandError);
  accounts.SetCurrent(lan->id);
  EXPECT_EQ(sandbox.Run("wallet ledger"), "no changes yet");
  sandbox.Run("wallet set 500");
  // A debit above the balance or below zero is refused and changes nothing.
  EXPECT_FALSE(wallet.Debit(lan->id, 501, "bet"));
  EXPECT_FALSE(wallet.Debit(lan->id, -1, "bet"));
  EXPECT_TRUE(wallet.Debit(lan->id, 200, "bet"));
  // A loss takes no more than there is: 500 - 200 leaves 300, so of the 1000 only 300 go, and the
  // amount really booked is returned.
  EXPECT_EQ(wallet.Settle(lan->id, -1000, "loss"), -300);
  EXPECT_EQ(sandbox.Run("wallet balance"), "0");
  EXPECT_THROW(wallet.Credit(lan->id, -5, "gift"), std::invalid_argument);
  // The ledger starts with the newest entry, so a limit of one gives the last change.
  EXPECT_EQ(wallet.Ledger(lan->id, 1).front().reason, "loss");
  sandbox.Run("account set level 7");
  EXPECT_EQ(sandbox.Run("account get level"), "7");
}

}  // namespace
}  // namespace ZUVI::sandbox
