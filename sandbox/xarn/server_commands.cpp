/*
 * Registers the console commands that steer a running Xarn server. Most act on Current(), the last
 * player to log in, or on a bot that shares a room with him. Some send a message at once, while
 * others only set state that the server reads later: loginRefusal_ and refuseResume_ are spent by
 * the next login or resumption, amountFaults_ waits for matching messages, and botsJoin_ holds
 * until changed. The ledger commands compare the coins of players and tables with an earlier mark.
 * Bad input or a missing room or bot ends in a CommandError.
 */
#include "sandbox/core/hostile.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/room.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN;
using namespace XARN::XarnCommandKey;

namespace {

// A missing argument reads as "{}", so the message goes out with an empty object. Text that does
// not parse is refused before anything is sent.
json::Value JsonArgument(Arguments& arguments) {
  const std::string text = arguments.Word("{}");
  if (auto value = json::ParseValue(text)) return *value;
  throw CommandError("{} is not JSON", text);
}

XarnRoom& RoomOf(const XarnPlayer& player) {
  if (!player.room) throw CommandError("{} is in no room", player.name);
  return *player.room;
}

// Picks the bot that came first, spectators included, since members() is in order of arrival. A
// null room counts as an empty one, so callers can pass a player's room unchecked and get the same
// error.
XarnPlayer& BotIn(const XarnRoom* room) {
  for (XarnPlayer* member : room ? room->members() : std::vector<XarnPlayer*>()) {
    if (member->IsBot()) return *member;
  }
  throw CommandError("there is no bot to do that");
}

}  // namespace

void XarnServer::AddFaultCommands() {
  // Only arms the refusal. Repeating the command before a login replaces the text, and does not
  // refuse a second login.
  Command("xarn refuse-login [TEXT]", "refuses the next login",
          [this](Arguments& arguments) { loginRefusal_ = arguments.Word("The server is full."); });
  Command("xarn refuse-resume", "refuses the next resumption of a session", [this] { refuseResume_ = true; });
  // Sends the notice alone. A real second login also ends the old session, whereas here the player
  // keeps connection, room and game.
  Command("xarn los", "tells the player of a login elsewhere", [this] { Current().Push(CMDUserLoginOtherSession); });
  Command("xarn error TEXT", "sends a game error", [this](Arguments& arguments) { Current().Error(arguments.Word()); });
  Command("xarn broadcast TEXT", "sends a line for the ticker", [this](Arguments& arguments) {
    Current().Push(CMDBroadcast, json::ToValue(XarnBroadcastContent{{{arguments.Word(), 1}}}));
  });
  Command("xarn long-broadcast COUNT", "sends a line for the ticker of COUNT characters, one sentence over and over",
          [this](Arguments& arguments) {
            const int count = arguments.Int();
            // The range is checked before the cast below, since a negative count would turn into a
            // huge std::size_t.
            if (count < 0 || count > 1'000'000) throw CommandError("{} is no count of 0 to 1,000,000", count);
            Current().Push(CMDBroadcast,
                           json::ToValue(XarnBroadcastContent{{{LongText(static_cast<std::size_t>(count)), 1}}}));
          });
  Command("xarn level-up LEVEL COINS", "announces a new level and pays its reward", [this](Arguments& arguments) {
    // Braces evaluate their items from left to right, so LEVEL is surely read before COINS.
    // Parentheses would not promise that order.
    const XarnNotifyUserLevelUpContent reward{arguments.Int(), arguments.Integer()};
    Current().level = reward.ln;
    Current().Settle(reward.c);
    Current().Push(CMDUserLevelUp, json::ToValue(reward));
  });
  Command("xarn push KEY [JSON]", "sends any extension command", [this](Arguments& arguments) {
    // KEY is read in a statement of its own because the order in which a call evaluates its
    // arguments is unspecified, and each read takes the next word of the command.
    const std::string key = arguments.Word();
    Current().Push(key, JsonArgument(arguments));
  });
  Command("xarn amount MEMBER COINS [TIMES]",
          "sends the next game command or event that holds MEMBER with it set to COINS wherever it stands, as a "
          "hostile server would: a member, each number of a list, a user's variable, or a place of each row of a list "
          "(rd[1]); TIMES such commands, 1 unless told",
          [this](Arguments& arguments) {
            // MEMBER and COINS are read into locals to fix their order. TIMES can be read inside
            // the call, as it is the only read there. The commands below follow the same pattern.
            std::string member = arguments.Word();
            const std::int64_t coins = arguments.Integer();
            amountFaults_.Add(std::move(member), coins, arguments.Int(1));
          });
  Command(
      "xarn length MEMBER COUNT [TIMES]",
      "sends the next game command or event that holds the list MEMBER with it COUNT items long, its last item over "
      "and over, as a hostile server would; TIMES such commands, 1 unless told",
      [this](Arguments& arguments) {
        std::string member = arguments.Word();
        const int count = arguments.Int();
        // At least one item must remain, so this command cannot empty a list.
        if (count < 1 || count > 100'000) throw CommandError("{} is no count of 1 to 100,000", count);
        amountFaults_.AddLength(std::move(member), static_cast<std::size_t>(count), arguments.Int(1));
      });
  Command("xarn twice MEMBER [TIMES]",
          "sends the next game command or event that holds the list MEMBER with its first item in place of its "
          "second, naming it twice, as a hostile server would; TIMES such commands, 1 unless told",
          [this](Arguments& arguments) {
            std::string member = arguments.Word();
            amountFaults_.AddTwice(std::move(member), arguments.Int(1));
          });
  Command("xarn cell MEMBER REEL ROW ID [TIMES]",
          "sends the next game command or event that holds the reels MEMBER with the id at ROW of reel REEL (both "
          "from 0) made ID, as a hostile server would; TIMES such commands, 1 unless told",
          [this](Arguments& arguments) {
            std::string member = arguments.Word();
            const int reel = arguments.Int();
            const int row = arguments.Int();
            // Checked while both are still signed: -1 cast to std::size_t would be an enormous
            // index. There is no upper limit here, as the size of the reels is not known yet.
            if (reel < 0 || row < 0) throw CommandError("{} {} is no reel and row", reel, row);
            const std::int64_t id = arguments.Integer();
            amountFaults_.AddCell(std::move(member), static_cast<std::size_t>(reel), static_cast<std::size_t>(row), id,
                                  arguments.Int(1));
          });
  Command("xarn event ID [JSON]", "sends any system event", [this](Arguments& arguments) {
    // An event id is one byte, so only the low eight bits of ID are kept: 300 goes out as 44.
    const auto event = static_cast<std::uint8_t>(arguments.Int());
    Current().SendEvent(event, JsonArgument(arguments));
  });
}

void XarnServer::AddRoomCommands() {
  Command("xarn room", "the player's room: its id, or lobby", [this] {
    const XarnRoom& room = RoomOf(Current());
    // The lobby is a room as well, but not a play room, so "lobby" means the player is in one
    // without a table, while being in no room at all is an error.
    return room.IsPlayRoom() ? std::to_string(room.id()) : "lobby";
  });
  Command("xarn seat", "the player's seat; 0 for none", [this] { return Current().seat; });
  Command("xarn bots ON", "whether bots join a player who waits for company",
          [this](Arguments& arguments) { botsJoin_ = arguments.Flag(); });
  Command("xarn add-bot [SEAT]", "seats a bot at the player's table", [this](Arguments& arguments) {
    // Without SEAT the default of -1 asks AddBot for any free seat. It returns null when that
    // seat, or every seat, is taken, which becomes the error.
    if (!RoomOf(Current()).AddBot(arguments.Int(-1))) throw CommandError("there is no such free seat");
  });
  // The bot leaves with lost at its default of false, unlike a player whose session ends.
  Command("xarn remove-bot", "has a bot leave the player's room",
          [this] { RoomOf(Current()).Remove(BotIn(Current().room)); });
  Command("xarn stand", "makes the player a spectator", [this] { RoomOf(Current()).StandUp(Current()); });
  Command("xarn chat TEXT", "has a bot chat at the card table",
          [this](Arguments& arguments) { TableChat(BotIn(Current().room), arguments.Word()); });
  Command("xarn long-chat COUNT",
          "has a bot chat at the card table a line of COUNT characters, one sentence over and over",
          [this](Arguments& arguments) {
            const int count = arguments.Int();
            // The same limits as for long-broadcast, again checked before the cast.
            if (count < 0 || count > 1'000'000) throw CommandError("{} is no count of 0 to 1,000,000", count);
            TableChat(BotIn(Current().room), LongText(static_cast<std::size_t>(count)));
          });
  Command("xarn say TEXT", "has a bot chat on the system channel",
          [this](Arguments& arguments) { RoomOf(Current()).Say(BotIn(Current().room), arguments.Word()); });
  Command("xarn emote NAME", "has a bot show an emoticon",
          [this](Arguments& arguments) { Emote(BotIn(Current().room), arguments.Word()); });
  Command("xarn invite [BET]", "has a bot in the lobby invite the player", [this](Arguments& arguments) {
    // The bot is looked for in the lobby of the player's game, not in his own room, so this works
    // while he sits at a table but fails when no bot is in the lobby. BET is 100 unless told.
    Invite(BotIn(Current().game->lobby()), {.bc = arguments.Int(100), .to = 15, .cmp = 4, .uid = Current().id});
  });
}

// Sums what each player gained or lost and adds the change in table money, so coins that merely
// move to a table cancel out. A player marked at 1,000 who brings 300 to a table counts -300, the
// table counts +300, and the drift is 0. Before any mark, everyone is measured from his first
// coins and the tables from 0.
std::int64_t XarnServer::CoinsDrift() const {
  std::int64_t drift = 0;
  for (const auto& [id, player] : players_) {
    // One who came after the mark brought what he had when he was first seen.
    const auto marked = coinsMark_.find(id);
    // at() throws for an unknown id, which is why Login and NewBot record the first coins whenever
    // they add a player.
    drift += player->Coins() - (marked != coinsMark_.end() ? marked->second : firstCoins_.at(id));
  }
  return drift + HeldAtTables() - heldMark_;
}

// Goes through the rooms of every registered game. A room that does not override HeldCoins adds 0.
std::int64_t XarnServer::HeldAtTables() const {
  std::int64_t held = 0;
  for (const auto& [id, game] : games_) {
    for (const XarnRoom* room : game->Rooms()) held += room->HeldCoins();
  }
  return held;
}

void XarnServer::AddLedgerCommands() {
  Command("xarn mark-coins", "remembers the coins of every player seen so far, in a game or gone, bots too", [this] {
    // Starts afresh, so an earlier mark has no effect on the next reading.
    coinsMark_.clear();
    for (const auto& [id, player] : players_) coinsMark_[id] = player->Coins();
    // Taken in the same command as the wallets. If the two were marked apart, a bet placed in
    // between would show as drift.
    heldMark_ = HeldAtTables();
  });
  Command("xarn coins-drift",
          "how far the coins of every player, and those held at tables such as money brought and bets in a hand, have "
          "moved since xarn mark-coins, those of players who came later since they came: 0 while matches between "
          "players pay out what they take",
          [this] { return CoinsDrift(); });
}

}  // namespace ZUVI::sandbox
