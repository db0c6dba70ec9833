/*
 * Runs betting rounds in a loop driven by timers: Start draws the result and opens betting, Settle
 * closes it and sends the key, EndResult pays out and schedules the next Start. The derived table
 * supplies the draw, the valid spots and what each bet pays. Stakes are taken as bets arrive, and
 * the balance from before a player's first bet is kept so that the payout can be checked at the
 * end. The result is fixed before the first bet, so nothing that happens during betting may change
 * it.
 */
#include "sandbox/games/betting/betting_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "base/digest.h"
#include "sandbox/core/web_server.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {
namespace {

struct Choice {
  int bird = 0;
};
BOOST_DESCRIBE_STRUCT(Choice, (), (bird))

struct PositionChoice {
  // Read in place of Choice when the table picks ranges by position; the two spellings are
  // different fields and must both stay.
  int brid = 0;
};
BOOST_DESCRIBE_STRUCT(PositionChoice, (), (brid))

}  // namespace

// These characters separate the fields of the result text, so a name that held one would split its
// record: "a,b#c" becomes "a b c".
std::string ResultName(std::string name) {
  for (char& c : name) {
    if (c == ',' || c == '|' || c == '#' || c == '@' || c == ':') c = ' ';
  }
  return name;
}

BettingTable::BettingTable(XarnGame& game, RoomSetup setup, BettingRules rules, BettingSettings& settings)
    : XarnRoom(game, setup), rules_(std::move(rules)), settings_(settings) {}

void BettingTable::OnOpen() {
  GiveBotsFaces();
  Start();
}

// Runs on opening and on each join, and touches only bots that still have no avatar, so repeating
// it is harmless. A bot named Anna looks for games/bot_anna.png.
void BettingTable::GiveBotsFaces() {
  auto& web = game().sandbox().Get<WebServer>();
  for (XarnPlayer* member : members()) {
    if (!member->IsBot() || !member->avatar.empty()) continue;
    std::string file = "games/bot_" + member->name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    file += ".png";
    if (web.ReadFile(file)) member->avatar = web.FileUrl(file);
  }
}

// Zero whenever betting is closed, and never negative if the closing timer runs late.
double BettingTable::Remaining() const { return betting_ ? std::max(0.0, closesAt_ - game().clock().Now()) : 0; }

// Brings a player who joins mid-round up to date: the time left, the ranges and the bets placed so
// far.
void BettingTable::OnJoin(XarnPlayer& player) {
  GiveBotsFaces();
  const int low = rules_.chips.empty() ? 0 : rules_.chips.front();
  json::Object data{
      {"mbc", low}, {"mxbc", rules_.maxStake}, {"wbt", static_cast<int>(Remaining())}, {"mid", matchId()}};
  // Outside the betting phase there is no open round to commit to, so the digest is null.
  data["md5r"] = betting_ ? json::Value(digest_) : json::Value(nullptr);
  data["brd"] = RangeList();
  json::Array placed;
  std::map<std::int64_t, json::Array> perUser;
  std::vector<std::int64_t> order;
  for (const Placed& p : bets_) {
    // This test must precede the next line, whose operator[] creates the entry. The order list
    // keeps users by their first bet, where the map alone would sort them by id.
    if (!perUser.contains(p.player->id)) order.push_back(p.player->id);
    perUser[p.player->id].push_back(json::Object{{"cid", p.bet.cid}, {"bco", p.bet.bco}});
  }
  for (const std::int64_t uid : order) placed.push_back(json::Object{{"uid", uid}, {"cif", perUser[uid]}});
  data["cif"] = placed;
  AddGameData(data);
  player.Push("gd", data);
}

void BettingTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  switch (cmd) {
    case 0: return TakeBet(player, Require<TableBet>(parameters));
    case 1: return player.Answer(1, BetList());
    case 21:
      return Choose(player, rules_.choice == RangeChoice::RangePosition ? Require<PositionChoice>(parameters).brid
                                                                        : Require<Choice>(parameters).bird);
    default: return XarnRoom::OnCommand(player, cmd, parameters);
  }
}

// Whichever way a range is named, chosen_ stores its zero-based index, which RangeOf relies on. A
// bad value brings a complaint and leaves the earlier choice in place.
void BettingTable::Choose(XarnPlayer& player, int value) {
  switch (rules_.choice) {
    case RangeChoice::Chip:
      // A chip choice is only checked; nothing is stored, since each bet carries its own stake.
      if (value < 0 || value >= static_cast<int>(rules_.chips.size())) game().Complain("No chip {}", value);
      return;
    case RangeChoice::RangeId: {
      const auto found = std::find_if(rules_.ranges.begin(), rules_.ranges.end(),
                                      [&](const BetRange& range) { return range.brid == value; });
      if (found == rules_.ranges.end()) return game().Complain("No bet range with the id {}", value);
      chosen_[player.id] = static_cast<int>(found - rules_.ranges.begin());
      return;
    }
    case RangeChoice::RangePosition:
      if (value < 1 || value > static_cast<int>(rules_.ranges.size())) {
        return game().Complain("No bet range at the place {}", value);
      }
      // Places count from 1, so place 1 is index 0.
      chosen_[player.id] = value - 1;
      return;
  }
}

// Null means that the table has no ranges, and so no limits from them; a player who has not chosen
// plays in the first range.
const BetRange* BettingTable::RangeOf(const XarnPlayer& player) const {
  if (rules_.ranges.empty()) return nullptr;
  const auto found = chosen_.find(player.id);
  return &rules_.ranges[found == chosen_.end() ? 0 : static_cast<std::size_t>(found->second)];
}

json::Array BettingTable::RangeList() const {
  json::Array list;
  for (const BetRange& range : rules_.ranges) {
    list.push_back(json::Object{{"brid", range.brid}, {"brmc", range.brmc}, {"brxc", range.brxc}, {"brn", range.brn}});
  }
  return list;
}

// Draw must come before the digest, because Committed describes the round just drawn. The old bets
// and balances go first, so that none are settled twice.
void BettingTable::Start() {
  NextMatch();
  bets_.clear();
  before_.clear();
  Draw();
  key_ = fmt::format("{:016x}", random.Next());
  // The digest that the client shows before the round commits the server to the result; the key opens it.
  digest_ = MD5String(fmt::format("{}:{}", key_, Committed()));
  betting_ = true;
  // A length set by command wins over the table's own; zero means that none was set.
  const int seconds = settings_.bettingSeconds > 0 ? settings_.bettingSeconds : rules_.bettingSeconds;
  closesAt_ = game().clock().Now() + seconds + rules_.overtime;
  const int low = rules_.chips.empty() ? 0 : rules_.chips.front();
  Answer(2,
         json::Object{{"md5r", digest_}, {"wbt", seconds}, {"ts", seconds}, {"mbc", low}, {"mxbc", rules_.maxStake}});
  if (settings_.botsBet) BotsBet(seconds);
  timers.After(seconds + rules_.overtime, [this] { Settle(); });
}

// Each bot's bets are planned now and placed later by timers, through the same TakeBet as a
// person's.
void BettingTable::BotsBet(int seconds) {
  const std::vector<int> spots = Spots();
  if (spots.empty() || rules_.chips.empty()) return;
  for (XarnPlayer* member : members()) {
    if (!member->IsBot()) continue;
    const int count = random.Int(0, 4);
    for (int i = 0; i < count; ++i) {
      // Keeps bets half a second clear of the close: 20 seconds with closeBefore 0 gives 19.5 at
      // the latest. In a one-second round that would be 0.5, so 0.6 keeps the interval from
      // collapsing.
      const double latest = std::max(0.6, seconds - rules_.closeBefore - 0.5);
      const double at = random.Real(0.5f, static_cast<float>(latest));
      const int spot = spots[static_cast<std::size_t>(random.Index(spots.size()))];
      // The bound is capped at the number of chips, so a table with fewer than four is not read
      // past its end.
      std::int64_t chip = rules_.chips[static_cast<std::size_t>(random.Int(0, std::min<int>(4, rules_.chips.size())))];
      // A chip under the bot's range minimum is raised to it, or TakeBet would refuse it: 1000
      // becomes 5000 where brmc is 5000.
      if (const BetRange* range = RangeOf(*member)) chip = std::max(chip, range->brmc);
      timers.After(at, [this, bot = member, spot, chip] {
        // The bot may have left since the bet was planned; it then places nothing.
        if (bot->room == this) TakeBet(*bot, {spot, chip});
      });
    }
  }
}

// Prefers a bot that has bet and still sits here, so that the round must settle for an absent
// player; failing that, any bot goes. Each branch returns right after Remove, since the loop must
// not go on over a list that has just changed.
void BettingTable::BotLeaves() {
  for (const Placed& placed : bets_) {
    if (placed.player->IsBot() && placed.player->room == this) return Remove(*placed.player);
  }
  for (XarnPlayer* member : members()) {
    if (member->IsBot()) return Remove(*member);
  }
  throw CommandError("no bot sits at the table");
}

void BettingTable::BotBet(int spot, std::int64_t coins) {
  for (XarnPlayer* member : members()) {
    if (member->IsBot()) return TakeBet(*member, {spot, coins});
  }
  throw CommandError("no bot sits at the table");
}

// Adds up the user's stakes on all spots in this round; the range maximum applies to this sum.
std::int64_t BettingTable::Staked(std::int64_t user) const {
  std::int64_t sum = 0;
  for (const Placed& p : bets_) sum += p.player->id == user ? p.bet.bco : 0;
  return sum;
}

// Every check comes before the debit, so a refused bet costs nothing, and a bet is recorded only
// once its coins are taken.
void BettingTable::TakeBet(XarnPlayer& player, const TableBet& bet) {
  // The clock is checked as well as the flag, so a bet that comes after closing time is refused
  // even if the timer has not yet run Settle.
  if (!betting_ || Remaining() <= rules_.closeBefore) {
    if (!player.IsBot()) ++settings_.closedBets;
    return player.Error("Betting is closed for this round.");
  }
  if (!IsSpot(bet.cid)) return player.Error("There is no such bet.");
  if (bet.bco < 1 || bet.bco > rules_.maxStake) return player.Error("That stake is not allowed.");
  if (const BetRange* range = RangeOf(player)) {
    if (bet.bco < range->brmc) return player.Error("That stake is below the table's minimum.");
    // With a maximum of 100000 and 90000 already staked, 10000 more is accepted and 10001 is
    // refused.
    if (Staked(player.id) + bet.bco > range->brxc) return player.Error("That is more than the table's maximum.");
  }
  // Read before the debit. The emplace below keeps the first value, so after two bets of 1000 from
  // 50000 coins, before_ still says 50000.
  const std::int64_t coins = player.Coins();
  if (!player.Debit(bet.bco)) return player.Error("You do not have enough coins for that bet.");
  before_.emplace(&player, coins);
  bets_.push_back({&player, bet});
  Answer(0, json::Object{{"uid", player.id}, {"cid", bet.cid}, {"bco", bet.bco}, {"mco", player.Coins()}});
}

// Groups the bets by player, in the order of each player's first bet.
json::Value BettingTable::BetList() const {
  std::map<const XarnPlayer*, json::Array> perUser;
  std::vector<const XarnPlayer*> order;
  for (const Placed& p : bets_) {
    if (!perUser.contains(p.player)) order.push_back(p.player);
    perUser[p.player].push_back(json::Object{{"cid", p.bet.cid}, {"bco", p.bet.bco}});
  }
  json::Array list;
  for (const XarnPlayer* who : order) {
    list.push_back(json::Object{
        {"uid", who->id}, {"nn", who->name}, {"ep", who->avatar}, {"cig", Staked(who->id)}, {"cif", perUser[who]}});
  }
  return json::Object{{"cif", list}};
}

void BettingTable::StartNow() {
  timers.CancelAll();
  if (betting_) Settle(false);
  // EndResult has just scheduled a Start of its own; without this second cancel, two rounds would
  // end up running side by side.
  timers.CancelAll();
  Start();
}

void BettingTable::CloseNow() {
  if (!betting_) throw CommandError("no round is taking bets");
  // Drops the pending timer for Settle, which would otherwise settle the same round again.
  timers.CancelAll();
  Settle();
}

// Betting closes first, so no bet can slip in once the key is out. When staged, the end result
// follows keyBefore seconds later; otherwise it comes at once, before this returns.
void BettingTable::Settle(bool staged) {
  betting_ = false;
  Answer(3, KeyRecord());
  if (staged && rules_.keyBefore > 0) {
    timers.After(rules_.keyBefore, [this] { EndResult(); });
  } else {
    EndResult();
  }
}

// Adds up each player's bets, pays them in one sum, checks the balances, sends the result text and
// schedules the next round.
void BettingTable::EndResult() {
  struct Outcome {
    std::int64_t net = 0;
    std::int64_t returned = 0;
    std::int64_t credit = 0;  ///< The stakes were taken with the bets: what comes back is added now.
    std::string bets;
  };
  std::map<XarnPlayer*, Outcome> outcomes;
  std::vector<XarnPlayer*> order;
  for (const auto& [user, bet] : bets_) {
    if (!outcomes.contains(user)) order.push_back(user);
    Outcome& outcome = outcomes[user];
    const std::int64_t credit = Credit(bet);
    // For example, a stake of 1000 that credits 2000 and a lost stake of 500 give a net of 500, a
    // returned stake of 1000 and a credit of 2000.
    outcome.net += credit - bet.bco;
    outcome.returned += credit > 0 ? bet.bco : 0;
    outcome.credit += credit;
    outcome.bets += fmt::format("{}{}:{}", outcome.bets.empty() ? "" : "@", bet.cid, ShownBet(bet, credit));
  }
  std::string players;
  for (XarnPlayer* player : order) {
    const Outcome& outcome = outcomes[player];
    if (outcome.credit > 0) player->Settle(outcome.credit);
    // Only the shown figure is clamped: a loss of 500 may appear as 0, while the check below still
    // uses the true net.
    const std::int64_t shown = rules_.lossAsZero ? std::max<std::int64_t>(0, outcome.net) : outcome.net;
    players += fmt::format("{}{},{},{},{},{}", players.empty() ? "" : "|", player->id, ResultName(player->name), shown,
                           outcome.returned, outcome.bets);
  }
  // Everyone who bet, at the table or gone, ends with the coins held before the round, less the stakes, plus what
  // the bets paid.
  ++settings_.audited;
  for (XarnPlayer* player : order) {
    const auto before = before_.find(player);
    if (before == before_.end()) continue;
    const Outcome& outcome = outcomes[player];
    // With 50000 coins before the round and a net of 500, the player must now hold 50500. Coins
    // that change for another reason during the round count as wrong too.
    const std::int64_t expected = before->second + outcome.net;
    if (player->Coins() == expected) continue;
    ++settings_.wrong;
    game().Complain("{} ends the round with {} coins where its bets leave {}", player->name, player->Coins(), expected);
  }
  before_.clear();
  const std::string rmi = fmt::format("{}#{}", players, ResultParts());
  Push("em", json::Object{{"suc", true}, {"mess", ""}, {"du", 0}, {"rd", json::Array()}, {"rmi", rmi}});
  OnSettled();
  // This timer keeps the loop going; the pause gives clients time to show the result.
  timers.After(rules_.pauseAfterResult, [this] { Start(); });
}

BettingGame::BettingGame(Sandbox& sandbox, XarnGameInfo info, std::string_view name)
    : XarnGame(sandbox, std::move(info)) {
  const std::string game(name);
  // At least 1, because Start takes zero or less to mean the table's own length.
  Command(game + " seconds SECONDS", "how long the next rounds take bets",
          [this](Arguments& arguments) { settings.bettingSeconds = std::max(1, arguments.Int()); });
  Command(game + " bots FLAG", "whether the bots bet",
          [this](Arguments& arguments) { settings.botsBet = arguments.Flag(); });
  Command(game + " start", "ends the round that takes bets, if any, and starts the next",
          [this] { CurrentRoom<BettingTable>().StartNow(); });
  Command(game + " close", "closes the bets of this round at once and shows its result",
          [this] { CurrentRoom<BettingTable>().CloseNow(); });
  Command(game + " bot-bet SPOT COINS", "the first bot at the table bets COINS on SPOT", [this](Arguments& arguments) {
    // Both arguments are read into variables first, since the order in which a call evaluates its
    // arguments is not fixed and the spot must be read before the coins.
    const int spot = arguments.Int();
    const std::int64_t coins = arguments.Integer();
    CurrentRoom<BettingTable>().BotBet(spot, coins);
  });
  Command(game + " bot-leaves", "a bot that has bet in this round leaves the table, its bets left to settle",
          [this] { CurrentRoom<BettingTable>().BotLeaves(); });
  Command(game + " coins NAME", "the coins of the user named NAME at the table", [this](Arguments& arguments) {
    const std::string name = arguments.Word();
    for (const XarnPlayer* member : CurrentRoom<BettingTable>().members()) {
      if (member->name == name) return std::to_string(member->Coins());
    }
    throw CommandError("nobody of that name is at the table");
  });
  Command(game + " settled", "how many rounds were settled", [this] { return std::to_string(settings.audited); });
  Command(game + " wrong-coins", "how many bettors, present or gone, did not end a round with what their bets pay",
          [this] { return std::to_string(settings.wrong); });
  Command(game + " closed-bets", "how many bets came while betting was closed (each was refused)",
          [this] { return std::to_string(settings.closedBets); });
}

}  // namespace ZUVI::sandbox
