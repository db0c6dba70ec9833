/*
 * Turns the frames of one listening port into sessions, room chat and game commands. Receive
 * checks the closing tail and the JSON, then passes system requests to OnSystem and the rest to
 * HandleCommand, once the connection is matched to a player. Login opens a session with a ticket,
 * Bind ties it to a connection under a new session token, OnClose holds it for a while, and Resume
 * or EndSession decides its fate. players_ owns humans and bots and outlasts the sessions, so a
 * known player without a game is simply not playing. Whatever adds to players_ must add to
 * firstCoins_ too.
 */
#include "sandbox/xarn/server.h"

#include "base/digest.h"
#include "sandbox/core/phrase_book.h"
#include "sandbox/core/web_server.h"
#include "sandbox/xarn/requests.h"
#include "xarn/protocol/command.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/system_records.h"

namespace ZUVI::sandbox {

using namespace XARN;

namespace {

constexpr std::uint16_t kPort = 3168;
constexpr UserId kFirstBotId = 900'001;
// IssueTicket hands out tokens of this kind and Login looks them up. The session kind below is
// issued by Bind, looked up by Resume and revoked by EndSession, so ending a session leaves
// tickets alone.
constexpr std::string_view kTicket = "xarn-ticket";
constexpr std::string_view kSession = "xarn-session";
/// Each has a face of its own (content/sandbox/games/bots.svg).
constexpr std::string_view kBotNames[] = {"Minh", "Lan",  "Sokha", "Mali", "Wei",  "Hoa",   "Dara", "Niran",
                                          "Mei",  "Tuan", "Bopha", "Arun", "Linh", "Vanna", "Kai",  "Ploy"};
/// Once every first name is taken, bots are told apart as people are, by a family name.
constexpr std::string_view kFamilyNames[] = {"Tran", "Chea", "Chen", "Suk", "Pham", "Sok",  "Wong", "Boon",
                                             "Le",   "Keo",  "Lin",  "Dao", "Vo",   "Heng", "Ho",   "Chai"};

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// "0/49" on the system channel; "ping", or with a game's command id "g/2", on the extension channel.
std::string NameOf(std::span<const std::uint8_t> bytes, bool fromClient) {
  auto message = ReadFrame(AsText(bytes));
  if (!message) return "?";
  // The tail is optional here, while Receive insists on it, so a frame without one still gets a
  // name.
  if (message->Data.ends_with(kRequestTail)) message->Data.remove_suffix(kRequestTail.size());
  const auto command = json::Parse<XarnCommand>(message->Data);
  // An extension frame whose body does not parse as a command also falls back to its two numbers.
  if (message->ControllerId != EXTENSION::Cid_EXTENSION || !command) {
    return fmt::format("{}/{}", message->ControllerId, message->RequestId);
  }
  const auto cmd = json::Get<int>(command->p, "cmd");
  return cmd ? fmt::format("{}/{}", command->c, *cmd) : command->c;
}

template <class Record>
void Reply(Connection& connection, std::uint8_t event, const Record& body) {
  SendFrame(connection, SYSTEM::Cid_SYSTEM, event, json::Serialize(body));
}

}  // namespace

ZUVI_SANDBOX_FEATURE(XarnServer);

XarnServer::XarnServer(Sandbox& sandbox)
    : Feature(sandbox),
      link_(sandbox.Listen({.name = "xarn",
                            .port = kPort,
                            .namer = NameOf,
                            .header = XARN::HeaderSize(XARN::XarnSocketType::WS),
                            .onBinary = [this](Connection& connection, auto bytes) { Receive(connection, bytes); },
                            .onClose = [this](Connection& connection) { OnClose(connection); }})) {
  // The ledger reports changes for users who may not be playing. FindPlayer is null for a user
  // without a game, so only those in one are sent their new balance.
  Use<Wallet>().OnChange([this](const LedgerEntry& entry) {
    if (const XarnPlayer* player = FindPlayer(entry.user)) player->PushCoins();
  });
  AddFaultCommands();
  AddRoomCommands();
  AddFloodCommands();
  AddLedgerCommands();
}

std::vector<XarnGameInfo> XarnServer::Games() const {
  std::vector<XarnGameInfo> games;
  for (const auto& [id, game] : games_) games.push_back(game->info());
  return games;
}

std::string XarnServer::IssueTicket(UserId user) { return Use<Accounts>().IssueToken(user, kTicket); }

// current_ still points at the last player after his session has ended, so the game is checked
// too: EndSession clears it, and from then on control commands get the error.
XarnPlayer& XarnServer::Current() const {
  if (!current_ || !current_->game) throw CommandError("nobody is logged in to a Xarn game");
  return *current_;
}

XarnPlayer* XarnServer::FindPlayer(std::int64_t id) const {
  const auto found = players_.find(id);
  return found != players_.end() && found->second->game ? found->second.get() : nullptr;
}

XarnPlayer* XarnServer::KnownPlayer(std::int64_t id) const {
  const auto found = players_.find(id);
  return found != players_.end() ? found->second.get() : nullptr;
}

// Compares the connection's address with that of each player. Bots and dropped players hold no
// connection and so cannot match. Login keeps one connection from belonging to two players, which
// would make the first by id win.
XarnPlayer* XarnServer::PlayerOn(const Connection& connection) const {
  for (const auto& [id, player] : players_) {
    if (player->connection.get() == &connection) return player.get();
  }
  return nullptr;
}

// Bots are not reused, since a match may still remember one that has left it.
// Each is an account as well ("bot.minh"), so that the portal shows its profile and takes friend requests for it.
XarnPlayer& XarnServer::NewBot() {
  const int number = botCount_++;
  const std::string_view first = kBotNames[number % std::ssize(kBotNames)];
  // The round shifts the family name by one each time the first names are used up: bot 0 is
  // "Minh", bot 16 (round 1, index 17 % 16 = 1) is "Minh Chea", and bot 32 (round 2) is "Minh
  // Chen". Names repeat after 16 such rounds, while logins such as "bot.minh.16" stay distinct.
  const int round = number / std::ssize(kBotNames);
  // "Minh", then "Minh Chen", "Minh Suk"... The login of a later bot holds its number, so that two bots of one name
  // are still two accounts.
  const std::string name = round == 0
                               ? std::string(first)
                               : fmt::format("{} {}", first, kFamilyNames[(number + round) % std::ssize(kFamilyNames)]);
  const std::string login = "bot." + Lowercase(round == 0 ? name : fmt::format("{}.{}", first, number));
  // Gives levels 3 to 25. As 7 and 23 share no factor, 23 bots in a row all differ: bot 0 has
  // level 3, bot 1 level 10, bot 4 level 3 + 28 % 23 = 8.
  const int level = 3 + number * 7 % 23;
  const std::string face = "games/bot_" + Lowercase(std::string(first)) + ".png";
  const std::string avatar = Use<WebServer>().ReadFile(face) ? Use<WebServer>().FileUrl(face) : "";
  auto& accounts = Use<Accounts>();
  // An account that already has this login is used again, and one is created only when the lookup
  // finds none.
  std::optional<Account> account = accounts.FindByName(login);
  if (!account) account = accounts.Create({.name = login, .nickname = name, .avatar = avatar, .level = level});
  // Without an account the bot still gets an id, counted up from kFirstBotId (bot 3 becomes
  // 900,004), and the next line then gives it no wallet.
  const UserId id = account ? account->id : kFirstBotId + number;
  XarnPlayer& bot = *(players_[id] = std::make_unique<XarnPlayer>(id, nullptr, account ? &Use<Wallet>() : nullptr));
  bot.name = name;
  bot.level = level;
  bot.avatar = avatar;
  // CoinsDrift reads this entry with at(), which throws for a missing id, so it has to be set for
  // each new bot.
  firstCoins_[id] = bot.Coins();
  return bot;
}

void XarnServer::Receive(Connection& connection, std::span<const std::uint8_t> bytes) {
  auto message = ReadFrame(AsText(bytes));
  if (!message || !message->Data.ends_with(kRequestTail)) return Complain("a Xarn frame lacks its four closing zeros");
  message->Data.remove_suffix(kRequestTail.size());
  const auto body = json::ParseValue(message->Data);
  if (!body || !body->is_object()) return Complain("the body of a Xarn frame is no JSON object");
  if (message->ControllerId == SYSTEM::Cid_SYSTEM) return OnSystem(connection, message->RequestId, *body);
  if (message->ControllerId != EXTENSION::Cid_EXTENSION || message->RequestId != EXTENSION::Rid_EXTENSION) {
    return Complain("there is no Xarn request {}/{}", message->ControllerId, message->RequestId);
  }

  const auto command = Require<XarnCommand>(*body);
  // Pings are echoed before the player lookup, so a connection gets its answer even without a
  // session. The tail has been cut off by now and is not part of the echo.
  if (command.c == XarnCommandKey::CMDPing) {
    return SendFrame(connection, EXTENSION::Cid_EXTENSION, EXTENSION::Rid_EXTENSION, message->Data);
  }
  // A command may cross with the end of its session.
  if (XarnPlayer* player = PlayerOn(connection)) HandleCommand(*player, command.c, command.p);
}

void XarnServer::OnSystem(Connection& connection, std::uint8_t request, const json::Value& body) {
  if (request == SYSTEM::Rid_Login) return Login(connection, body);
  if (request == SYSTEM::Rid_SendRequestReconnect) return Resume(connection, body);
  XarnPlayer* player = PlayerOn(connection);
  // Logging out is answered even when the connection has no player, so repeating it does no harm.
  // The requests further down need a player and are dropped without one.
  if (request == SYSTEM::Rid_Logout) {
    if (player) EndSession(*player);
    return Reply(connection, SYSTEM::On_Rid_Logout, json::Object());
  }
  if (!player) return;

  if (request == SYSTEM::Rid_JoinLobby) {
    const std::string group = Require<XarnJoinLobbyInfo>(body).gr;
    if (group != player->game->GroupId()) return Complain("there is no lobby group \"{}\"", group);
    player->game->Enter(*player);
  } else if (request == SYSTEM::Rid_SendPublicMessage) {
    const auto line = Require<XarnSendPublicMessageInfo>(body);
    // The room id comes from the client, so it has to match the room the player is really in.
    if (!player->room || player->room->id() != line.r) return Complain("chat for room {} from outside it", line.r);
    player->room->Say(*player, line.m);
  } else if (request == SYSTEM::Rid_SendPrivateMessage) {
    const auto line = Require<XarnSendPrivateMessageInfo>(body);
    const XarnPlayer* receiver = FindPlayer(line.rc);
    if (!receiver) return player->Error("That player has left.");
    receiver->SendEvent(SYSTEM::On_Rid_ReceivedPrivateMessage,
                        json::Object{{"u", std::to_string(player->id)}, {"m", line.m}});
  } else {
    Complain("there is no Xarn request 0/{}", request);
  }
}

void XarnServer::Login(Connection& connection, const json::Value& body) {
  const auto login = Require<XarnLoginInfo>(body);
  const auto refuse = [&](SYSTEM::Error code, std::string text) {
    Reply(connection, SYSTEM::On_Rid_Login, XarnOnErrorInfo{code, Say(login.lang, text)});
  };
  const std::optional<UserId> user = Use<Accounts>().TokenOwner(login.ld.fvar, kTicket);
  // An armed refusal comes before the other checks and is cleared as it is used, so it hits just
  // one login, even one that would have failed anyway.
  if (loginRefusal_) return refuse(SYSTEM::LOGIN_SERVER_FULL, *std::exchange(loginRefusal_, std::nullopt));
  if (login.zn != kZoneName) return refuse(SYSTEM::LOGIN_BAD_ZONENAME, "There is no such zone.");
  // A valid ticket is not enough: its owner must also be the user id that the client claims.
  if (!user || *user != login.ld.uid) return refuse(SYSTEM::LOGIN_BAD_PASSWORD, "The ticket is not valid.");
  // This check also guards the games_[login.ld.gid] below, where operator[] would insert a null
  // game for an unknown id.
  if (!HasGame(login.ld.gid)) return refuse(SYSTEM::LOGIN_INACTIVE_ZONE, "There is no such game.");

  // Frees the connection from whoever was logged in on it. Otherwise two players could share it,
  // and a user logging in again on the same connection would be told there of a login elsewhere.
  if (XarnPlayer* earlier = PlayerOn(connection)) EndSession(*earlier);
  // A returning user gets the same XarnPlayer back, so pointers to it stay good across sessions.
  // Only a first login finds the slot empty and fills it.
  auto& stored = players_[*user];
  if (!stored) {
    stored = std::make_unique<XarnPlayer>(*user, &Use<Wallet>());
    // Each user's player points at the one amountFaults_ that the fault commands fill. NewBot does
    // not set this for bots.
    stored->amountFaults = &amountFaults_;
    firstCoins_[*user] = stored->Coins();
  }
  XarnPlayer& player = *(current_ = stored.get());
  // The notice must go out before EndSession, which lets go of the old connection. For a player
  // with no session, EndSession finds no room to leave.
  player.Push(XarnCommandKey::CMDUserLoginOtherSession);
  EndSession(player);

  const Account account = Use<Accounts>().Get(*user);
  Use<Accounts>().SetCurrent(*user);
  XarnGame& game = *games_[login.ld.gid];
  player.name = account.nickname;
  player.avatar = account.avatar;
  player.level = account.level;
  player.language = login.lang;
  // Must come before the answer is built, since the answer carries the session token that Bind
  // issues.
  Bind(player, connection);

  XarnOnLoginSuccessInfo answer{.id = player.id,
                                .un = player.name,
                                .zn = login.zn,
                                .st = player.sessionToken,
                                .p = login.ld,
                                .gl = {game.GroupId()}};
  answer.p.ud = XarnUserData{.nn = player.name,
                             .c = static_cast<double>(player.Coins()),
                             .lvn = player.level,
                             .fn = player.name,
                             .ep = player.avatar,
                             .es = account.experience,
                             .uid = player.id,
                             .puid = player.id,
                             .lang = login.lang};
  Reply(connection, SYSTEM::On_Rid_Login, answer);
  player.PushCoins();
  game.Enter(player);
}

void XarnServer::Resume(Connection& connection, const json::Value& body) {
  const auto user = Use<Accounts>().TokenOwner(Require<XarnSendRequestReconnectInfo>(body).rt, kSession);
  XarnPlayer* player = user ? FindPlayer(*user) : nullptr;
  // The flag is the left operand, so it is spent by this request even when the token was bad. The
  // player is null as well if the session has ended, because FindPlayer wants a game.
  if (std::exchange(refuseResume_, false) || !player) {
    return Reply(connection, SYSTEM::On_Rid_ReceiveReconnectInfo, XarnOnReceiveReconnectInfo{});
  }
  Bind(*player, connection);
  Reply(connection, SYSTEM::On_Rid_ReceiveReconnectInfo,
        XarnOnReceiveReconnectInfo{.rs = true, .st = player->sessionToken});
  player->PushCoins();
  Restore(*player);
}

// Starts each connection with a fresh token, so the one used to resume cannot be used again.
// Cancelling the expiry matters most: a timer left from an earlier drop would end the new session
// in the middle of play.
void XarnServer::Bind(XarnPlayer& player, Connection& connection) {
  Cancel(expiries_[player.id]);
  Use<Accounts>().RevokeTokens(player.id, kSession);
  player.sessionToken = Use<Accounts>().IssueToken(player.id, kSession);
  player.connection = connection.shared_from_this();
}

// If the player has already moved to another connection, the closing one matches nobody and no
// timer starts. Otherwise game and room are left as they are, which is what lets Resume pick them
// up within kResumeSeconds.
void XarnServer::OnClose(const Connection& connection) {
  XarnPlayer* player = PlayerOn(connection);
  if (!player) return;
  player->connection.reset();
  expiries_[player->id] = After(kResumeSeconds, [this, player] { EndSession(*player); });
}

// Used for logout, expiry and a login that replaces the session. The player is removed from the
// room as lost, but the object stays in players_, so KnownPlayer still finds it.
void XarnServer::EndSession(XarnPlayer& player) {
  Use<Accounts>().RevokeTokens(player.id, kSession);
  player.connection.reset();
  if (player.room) player.room->Remove(player, true);
  player.game = nullptr;
}

}  // namespace ZUVI::sandbox
