// A slot machine's stay on the adapter: the hubs it follows while its scene is enabled, its commands, the requests it
// sends and the watch on a spin's answer. It turns the adapter's events into a few of its own, so that a machine's
// screen listens here and nowhere else.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/signal.h"
#include "engine/scene/component.h"
#include "framework/xarn_game_type.h"
#include "games/common/host_bridge.h"
#include "games/common/jackpots.h"
#include "xarn/game_commands.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::SLOTS {

struct SlotSessionOptions {
  double answerSeconds = 10;  ///< A request's answer watch; 0 for none.
  /// A machine that keeps no watch on its spins: a slow answer lands whenever it comes, under no popup.
  bool watchSpins = true;
  double loginSeconds = 20;  ///< How long the scene waits for the adapter's login.
  /// The tiers of the places in the server's list of jackpot amounts.
  GAMES::JackpotOrder jackpotOrder = GAMES::kMiniMinorMajorGrand;
  GAMES::HostPolicy host{};
  /// A machine that looks before it sends: with the connection down nothing goes out. Otherwise the request is
  /// handed to the adapter, which drops it, and the lost connection is reported after.
  bool checkBeforeSending = false;
  /// An answer that comes after its watch ran out takes the lost connection's popup away again.
  bool lateAnswerHidesPopup = false;
  /// The player's own leave of the machine's room takes the player back to the host.
  bool exitOnRoomLeave = false;
  /// A socket opened again while the scene is on logs in again, for this game, as the launcher did. The watchdog then
  /// goes on trying to reconnect behind the lost connection's popup, which still leads out.
  std::optional<XarnGameType> reloginAs;
  /// That login names the player's language as its member's name ("Vietnamese") rather than its code ("vi").
  bool reloginWithLanguageName = false;
};

class SlotSession : public Component {
 public:
  void SetOptions(const SlotSessionOptions& options) { options_ = options; }
  const SlotSessionOptions& options() const { return options_; }

  /// A game command, read as `Content`; one that does not fit is logged and dropped, and so is one that holds coins
  /// past the bounds (every 64-bit number of a machine's records is coins), after which `pastBounds` runs, if given.
  /// One handler an id.
  template <class Content, class Handler>
  void On(int cmd, Handler handler, std::function<void()> pastBounds = {}) {
    XARN::XarnGameEventManager::Instance().On<Content>(
        cmd, this, [cmd, handler = std::move(handler), pastBounds = std::move(pastBounds)](const Content& content) {
          if (!XARN::CoinsFit(content)) {
            DroppedPastBounds(cmd, json::Serialize(content));
            if (pastBounds) pastBounds();
            return;
          }
          static_cast<void>(handler(content));
        });
  }

  /// Sends a game command, with `extra` beside "c" and "p". False when the connection is down: `onDisconnected` has
  /// been raised by then.
  bool Send(int cmd, const json::Value& parameters, const json::Object& extra = {});
  template <class Content>
  bool Send(int cmd, const Content& content, const json::Object& extra = {}) {
    return Send(cmd, json::ToValue(content), extra);
  }
  /// Sends a body whose "p" stands as given, null included, with no command id added.
  bool SendBody(const json::Value& parameters, const json::Object& extra = {});
  /// Room chat on the system channel.
  void SendChat(const std::string& text);
  /// The player has answered the login-elsewhere dialog: back to the host, logged out first where that is not done.
  void LeaveForOtherSession();

  /// Raises `onDisconnected` when no `StopWatch` comes within the answer time.
  void WatchAnswer();
  void StopWatch();
  bool IsWatching() const { return IsRunning("answer"); }
  /// The last watch ran out with its answer still to come: the socket may be well, and the answer may land yet.
  bool IsLate() const { return late_; }

  int roomId() const { return roomId_; }
  std::int64_t Coins() const;
  bool IsLoggedIn() const;
  std::string NickName() const;
  /// Whether a server sends the machine's first info on entry. The offline socket answers only the login and spins,
  /// so nothing of the player's is held there to wait for.
  bool SendsFirstInfo() const;

  Signal<std::int64_t> onCoins;                     ///< The player's coins, each time the server says.
  Signal<std::string, std::string> onChat;          ///< Sender, text: both as written, to be escaped.
  Signal<std::string> onError;                      ///< The server refused something.
  Signal<std::string> onBroadcast;                  ///< One line of the portal's news.
  Signal<std::vector<std::int64_t>> onJackpots;     ///< Mini, minor, major, grand, whatever the server's order.
  Signal<std::vector<std::int64_t>> onJackpotInfo;  ///< The portal's jackpots: mini, minor, major, grand.
  Signal<std::vector<std::int64_t>> onJackpotBets;  ///< The least total bet of each jackpot tier.
  Signal<std::int64_t> onJackpotWon;
  Signal<std::int64_t> onMatchId;
  /// Logged in elsewhere: tell the player, then go back to the host once the player has answered. Logged out by then,
  /// when the policy says so; that logout does not leave by itself, so that the dialog stays up.
  Signal<> onOtherSession;
  Signal<> onLoggedOut;
  Signal<> onLoggedIn;      ///< Each login while the scene is enabled, a login after a reconnection too.
  Signal<> onRelogged;      ///< The login that the session sent itself after a reconnection has been taken.
  Signal<> onLateAnswer;    ///< The answer whose watch ran out has come after all.
  Signal<> onDisconnected;  ///< The socket is gone, or an answer is late.

 private:
  static void DroppedPastBounds(int cmd, const std::string& record);
  void OnEnabled() override;
  void OnDisabled() override;
  void Lost();
  void Relogin();

  SlotSessionOptions options_;
  int roomId_ = -1;
  bool late_ = false;  ///< The watch ran out.
  bool relogging_ = false;
  bool elsewhere_ = false;           ///< Logged in elsewhere, and the player has not answered the dialog yet.
  bool loggedOutElsewhere_ = false;  ///< And the logout that it brought has been taken.
};

}  // namespace ZUVI::SLOTS
