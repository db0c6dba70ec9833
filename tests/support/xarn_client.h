// A blocking player of the sandbox's Xarn server, for tests that talk to it over a real socket.
#pragma once

#include <fmt/format.h>

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "sandbox/core/accounts.h"

namespace ZUVI::sandbox {

/// A list of cards in a record, as numbers.
inline std::vector<int> CardsOf(const json::Value& list) {
  std::vector<int> cards;
  for (const json::Value& card : list.as_array()) cards.push_back(static_cast<int>(card.to_number<std::int64_t>()));
  return cards;
}

/// A player on the sandbox's Xarn server, which blocks: use it inside `WithClient`.
struct XarnClient {
  boost::asio::io_context io;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> stream{io};

  /// `language` is what the login names as its "lang", as the client's "vi".
  XarnClient(std::uint16_t port, UserId user, const std::string& ticket, int game, std::string_view language = "en") {
    stream.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), port});
    stream.handshake("127.0.0.1", "/");
    stream.binary(true);
    Send(0, 1,
         fmt::format(R"({{"un":"lan","pw":"","zn":"Kelmo","lang":"{}","ld":{{"uid":{},"gid":{},"fvar":"{}"}}}})",
                     language, user, game, ticket));
  }
  void Send(int controller, int request, const std::string& body) {
    std::string frame = std::string(1, char(controller)) + char(request) + body + std::string(4, '\0');
    stream.write(boost::asio::buffer(frame));
  }
  void Game(const std::string& parameters) { Send(1, 13, R"({"c":"g","p":)" + parameters + "}"); }

  /// Joins the first table of the room list, as the client does; at seat 0 to watch.
  void Join(int seat = -1) {
    for (int i = 0; i < 50; ++i) {
      boost::beast::flat_buffer buffer;
      stream.read(buffer);
      const std::string bytes = boost::beast::buffers_to_string(buffer.data());
      if (bytes.size() < 2 || bytes[0] != 0 || bytes[1] != 15) continue;
      const auto list = json::ParseValue(bytes.substr(2));
      const std::int64_t room = list->at("rl").as_array().at(0).as_array().at(0).to_number<std::int64_t>();
      return Send(1, 13, fmt::format(R"({{"c":"jr","p":{{"rid":{},"pos":{}}}}})", room, seat));
    }
    throw std::runtime_error("no room list");
  }

  /// The next extension command: its key and its parameters. It is noted in `seen`.
  std::pair<std::string, json::Value> NextCommand() {
    while (true) {
      boost::beast::flat_buffer buffer;
      stream.read(buffer);
      const std::string bytes = boost::beast::buffers_to_string(buffer.data());
      if (bytes.size() < 2 || bytes[0] != 1) continue;
      const auto body = json::ParseValue(bytes.substr(2));
      if (!body) continue;
      std::string c = json::Get<std::string>(*body, "c").value_or("");
      json::Value p = body->as_object().contains("p") ? body->at("p") : json::Value();
      const int id = p.is_object() ? json::Get<int>(p, "cmd").value_or(-1) : -1;
      seen.push_back(c == "pm" ? "pm/" + std::to_string(id) : c);
      return {std::move(c), std::move(p)};
    }
  }

  /// The next extension command `key` (for "pm", of game command `cmd`); the frames before it are noted in `seen`.
  json::Value Next(const std::string& key, int cmd = -1) {
    for (int i = 0; i < 2000; ++i) {
      auto [c, p] = NextCommand();
      const int id = p.is_object() ? json::Get<int>(p, "cmd").value_or(-1) : -1;
      if (c == key && (cmd < 0 || id == cmd)) return p;
    }
    throw std::runtime_error("never came: " + key);
  }

  std::vector<std::string> seen;
};

}  // namespace ZUVI::sandbox
