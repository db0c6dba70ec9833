// A call of the portal's web service over a real socket, for tests that run the sandbox.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <string>
#include <string_view>

#include "base/digest.h"
#include "sandbox/core/sandbox.h"
#include "sandbox/core/web_server.h"
#include "tests/support/with_client.h"

namespace ZUVI::sandbox {

/// A POST as the client sends it, signed as `signer` would sign it, in the client's `language`.
inline std::string PortalCall(Sandbox& sandbox, const std::string& api, const std::string& signer,
                              std::string_view language = "en") {
  namespace beast = boost::beast;
  const std::string device = "d1";
  const std::string sign = MD5String(api + "2" + signer + "1.1" + device);
  const std::string target = fmt::format(
      "/portal?ApiName={}&ChannelID=48&PlatformID=2&UserID=0&AppVersion=1.1&HardwareID={}&Sign={}&AppId=10&Token=&Lang="
      "{}",
      api, device, sign, language);
  const std::string base = sandbox.Get<WebServer>().Url("");
  const auto port = static_cast<std::uint16_t>(std::stoi(base.substr(base.rfind(':') + 1)));
  std::string body;
  WithClient(sandbox, [&] {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    beast::http::request<beast::http::string_body> request(beast::http::verb::post, target, 11);
    request.set(beast::http::field::host, "127.0.0.1");
    request.set(beast::http::field::content_type, "application/json; charset=utf-8");
    request.body() = R"({"x":"x")";
    request.prepare_payload();
    beast::http::write(socket, request);
    beast::flat_buffer buffer;
    beast::http::response<beast::http::string_body> response;
    beast::http::read(socket, buffer, response);
    body = response.body();
  });
  return body;
}

}  // namespace ZUVI::sandbox
