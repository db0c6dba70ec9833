// The card table of the Xarn server. Every round: the start with the committed digest (2), each bet echoed to the
// whole table (0), the cards, points, winning areas and key (3), then the end result ("em"), and a pause long enough
// for the client to deal the cards and pay out.
#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>

#include "base/digest.h"
#include "games/table/baccarat/rules/baccarat_rules.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox {
namespace {

namespace rules = XARN::Baccarat;

constexpr int kGameId = 431;
constexpr int kChips[] = {1000, 5000, 10000, 20000, 50000};
/// The client deals for up to 11 s and pays out for 5.5 s more after the end result.
constexpr double kStagingPause = 18;

struct Range {
  int brid = 0;
  std::int64_t brmc = 0;  ///< The smallest chip.
  std::int64_t brxc = 0;  ///< The most on one area in a round.
  const char* brn = "";
};
constexpr Range kRanges[] = {{1, 1000, 100000, "Bronze"}, {2, 5000, 500000, "Silver"}, {3, 10000, 2000000, "Gold"}};

struct Bet {
  int cid = 0;
  std::int64_t bco = 0;
};
BOOST_DESCRIBE_STRUCT(Bet, (), (cid, bco))

struct Choice {
  int bird = 0;
};
BOOST_DESCRIBE_STRUCT(Choice, (), (bird))

struct Settings {
  int bettingSeconds = 20;
  bool botsBet = true;
  /// The cards of the next deal, in dealing order; the rest are drawn at random.
  std::vector<int> nextCards;
  /// The main outcome that the next deal must have (player, banker or tie), and whether it needs a pair.
  int nextOutcome = 0;
  bool nextPair = false;
};

const Range* FindRange(int brid) {
  for (const Range& range : kRanges) {
    if (range.brid == brid) return &range;
  }
  return nullptr;
}

json::Array Ints(const std::vector<int>& values) {
  json::Array array;
  for (const int value : values) array.emplace_back(value);
  return array;
}

class BaccaratTable : public XarnRoom {
 public:
  BaccaratTable(XarnGame& game, RoomSetup setup, Settings& settings) : XarnRoom(game, setup), settings_(settings) {}

  void OnOpen() override { Start(); }

  void OnJoin(XarnPlayer& player) override {
    json::Array ranges;
    for (const Range& range : kRanges) {
      ranges.push_back(
          json::Object{{"brid", range.brid}, {"brmc", range.brmc}, {"brxc", range.brxc}, {"brn", range.brn}});
    }
    std::map<std::int64_t, json::Array> placed;
    for (const auto& [who, bet] : bets_) placed[who->id].push_back(json::Object{{"cid", bet.cid}, {"bco", bet.bco}});
    json::Array cif;
    for (auto& [uid, items] : placed) cif.push_back(json::Object{{"uid", uid}, {"cif", items}});
    json::Object data{{"mbc", kChips[0]},   {"mxbc", kRanges[std::size(kRanges) - 1].brxc},
                      {"brd", ranges},      {"lrm", ""},
                      {"wbt", Remaining()}, {"cif", cif},
                      {"mid", matchId()}};
    data["md5r"] = betting_ ? json::Value(digest_) : json::Value("");
    player.Push("gd", data);
  }

  void OnLeave(XarnPlayer& player) override { ranges_.erase(player.id); }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    switch (cmd) {
      case 0: return TakeBet(player, Require<Bet>(parameters));
      case 21: {
        const int bird = Require<Choice>(parameters).bird;
        if (!FindRange(bird)) return game().Complain("Baccarat: no bet range {}", bird);
        ranges_[player.id] = bird;
        return;
      }
      default: return XarnRoom::OnCommand(player, cmd, parameters);
    }
  }

  void StartNow() {
    if (betting_) Close();
    // After the close, which would start the next round on its own too.
    timers.CancelAll();
    Start();
  }
  void CloseNow() {
    if (!betting_) throw CommandError("no round is taking bets");
    timers.CancelAll();
    Close();
  }
  int RangeOf(std::int64_t user) const {
    const auto found = ranges_.find(user);
    return found == ranges_.end() ? 0 : found->second;
  }

 private:
  double Remaining() const { return betting_ ? std::max(0.0, closesAt_ - game().clock().Now()) : 0; }

  rules::Round DealNext() {
    std::vector<int> scripted = std::move(settings_.nextCards);
    settings_.nextCards.clear();
    const int outcome = settings_.nextOutcome;
    const bool pair = settings_.nextPair;
    settings_.nextOutcome = 0;
    settings_.nextPair = false;
    for (int attempt = 0;; ++attempt) {
      std::size_t next = 0;
      rules::Round round =
          rules::Deal([&] { return next < scripted.size() ? scripted[next++] : random.Int(0, rules::kCards); });
      const std::vector<int> areas = rules::WinningAreas(round);
      const bool paired = areas.size() > 1;
      if (outcome == 0 || attempt > 2000 || (areas[0] == outcome && paired == pair)) return round;
    }
  }

  void Start() {
    NextMatch();
    bets_.clear();
    round_ = DealNext();
    key_ = fmt::format("{:016x}", random.Next());
    // The digest shown while bets are taken commits the server to the cards; the key opens it with the result.
    digest_ = MD5String(fmt::format("{}:{}", key_, CardsText()));
    betting_ = true;
    const int seconds = settings_.bettingSeconds;
    closesAt_ = game().clock().Now() + seconds;
    Answer(2, json::Object{{"md5r", digest_}, {"wbt", seconds}});
    if (settings_.botsBet) BotsBet(seconds);
    timers.After(seconds, [this] { Close(); });
  }

  std::string CardsText() const {
    std::string text;
    for (const int card : round_.player) text += fmt::format("{}{}", text.empty() ? "" : "-", card);
    text += "/";
    for (std::size_t i = 0; i < round_.banker.size(); ++i) text += fmt::format("{}{}", i ? "-" : "", round_.banker[i]);
    return text;
  }

  void BotsBet(int seconds) {
    for (XarnPlayer* member : members()) {
      if (!member->IsBot()) continue;
      const int bets = random.Int(0, 3);
      for (int i = 0; i < bets; ++i) {
        const double at = random.Real(0.5f, std::max(0.6f, static_cast<float>(seconds) - 1.0f));
        const int area = random.Int(0, 10) < 8 ? random.Int(rules::kPlayer, rules::kBanker + 1)
                                               : random.Int(rules::kTie, rules::kBankerPair + 1);
        const int chip = kChips[random.Int(0, 3)];
        timers.After(at, [this, bot = member, area, chip] {
          if (bot->room == this) TakeBet(*bot, {area, chip});
        });
      }
    }
  }

  void TakeBet(XarnPlayer& player, const Bet& bet) {
    if (!betting_) return player.Error("Betting is closed for this round.");
    if (!rules::IsArea(bet.cid)) return player.Error("There is no such bet.");
    const Range& range = *FindRange(RangeOf(player.id) ? RangeOf(player.id) : kRanges[0].brid);
    std::int64_t onArea = 0;
    for (const auto& [who, placed] : bets_) onArea += who == &player && placed.cid == bet.cid ? placed.bco : 0;
    if (bet.bco < range.brmc || bet.bco > range.brxc - onArea) return player.Error("That stake is not allowed.");
    if (!player.Debit(bet.bco)) return player.Error("You do not have enough coins for that bet.");
    bets_.emplace_back(&player, bet);
    Answer(0, json::Object{{"uid", player.id}, {"cid", bet.cid}, {"bco", bet.bco}, {"mco", player.Coins()}});
  }

  /// The separators of the result text cannot be part of a name there.
  static std::string ResultName(std::string name) {
    for (char& c : name) {
      if (c == ',' || c == '|' || c == '#' || c == '@' || c == ':') c = '_';
    }
    return name;
  }

  void Close() {
    betting_ = false;
    const std::vector<int> winners = rules::WinningAreas(round_);
    std::string areas;
    for (const int id : winners) areas += fmt::format("{}{}", areas.empty() ? "" : ",", id);
    // A side that stood sends -1 in the place of its third card.
    std::vector<int> player = round_.player;
    std::vector<int> banker = round_.banker;
    player.resize(3, -1);
    banker.resize(3, -1);
    Answer(3, json::Object{{"md5r", digest_},
                           {"ek", key_},
                           {"or", areas},
                           {"plc", Ints(player)},
                           {"blc", Ints(banker)},
                           {"plp", rules::HandScore(round_.player)},
                           {"blp", rules::HandScore(round_.banker)}});

    struct Outcome {
      rules::Payout sum;
      std::string bets;
    };
    std::map<XarnPlayer*, Outcome> outcomes;
    std::vector<XarnPlayer*> order;
    for (const auto& [who, bet] : bets_) {
      if (!outcomes.contains(who)) order.push_back(who);
      Outcome& outcome = outcomes[who];
      const rules::Payout payout = rules::Pay(bet.cid, bet.bco, winners);
      outcome.sum.net += payout.net;
      outcome.sum.returned += payout.returned;
      outcome.sum.credit += payout.credit;
      outcome.bets += fmt::format("{}{}:{}", outcome.bets.empty() ? "" : "@", bet.cid, bet.bco);
    }
    std::string players;
    for (XarnPlayer* who : order) {
      const Outcome& outcome = outcomes[who];
      if (outcome.sum.credit > 0) who->Settle(outcome.sum.credit);
      players += fmt::format("{}{},{},{},{},{}", players.empty() ? "" : "|", who->id, ResultName(who->name),
                             outcome.sum.net, outcome.sum.returned, outcome.bets);
    }
    const std::string rmi = fmt::format("{}#{}#{}-{}#{}", players, areas, rules::HandScore(round_.player),
                                        rules::HandScore(round_.banker), matchId());
    Push("em", json::Object{{"suc", true}, {"mess", ""}, {"du", 0}, {"rd", json::Array()}, {"rmi", rmi}});
    timers.After(kStagingPause, [this] { Start(); });
  }

  Settings& settings_;
  std::vector<std::pair<XarnPlayer*, Bet>> bets_;  ///< Players outlive the room, so one who left is still paid.
  std::map<std::int64_t, int> ranges_;             ///< The range each player chose.
  rules::Round round_;
  std::string key_;
  std::string digest_;
  bool betting_ = false;
  double closesAt_ = 0;
};

int OutcomeOf(const std::string& word) {
  if (word == "player") return rules::kPlayer;
  if (word == "banker") return rules::kBanker;
  if (word == "tie") return rules::kTie;
  throw CommandError("the outcome is player, banker or tie");
}

class Baccarat : public XarnGame {
 public:
  explicit Baccarat(Sandbox& sandbox)
      : XarnGame(sandbox, {.id = kGameId,
                           .title = "Baccarat",
                           .isCardGame = true,  // the portal lists the table games with the card games
                           .entry = XarnEntry::RoomList,
                           .seats = 20,
                           .tables = {{.bet = kChips[0], .bots = 4}}}) {
    Command("baccarat next OUTCOME [pair]", "the main outcome of the next round: player, banker or tie, with a pair",
            [this](Arguments& arguments) {
              settings_.nextOutcome = OutcomeOf(arguments.Word());
              settings_.nextPair = arguments.Take("pair");
            });
    Command("baccarat cards ID...", "the first cards of the next deal, in dealing order (player, player, banker, ...)",
            [this](Arguments& arguments) {
              settings_.nextCards.clear();
              for (const std::string& word : arguments.Rest()) {
                int id = -1;
                std::from_chars(word.data(), word.data() + word.size(), id);
                if (!rules::IsCard(id)) throw CommandError("a card id is 0 to 51");
                settings_.nextCards.push_back(id);
              }
            });
    Command("baccarat seconds SECONDS", "how long the next rounds take bets",
            [this](Arguments& arguments) { settings_.bettingSeconds = std::max(1, arguments.Int()); });
    Command("baccarat bots FLAG", "whether the bots bet",
            [this](Arguments& arguments) { settings_.botsBet = arguments.Flag(); });
    Command("baccarat start", "ends the round that takes bets, if any, and starts the next",
            [this] { CurrentRoom<BaccaratTable>().StartNow(); });
    Command("baccarat close", "closes the bets of this round at once and deals it",
            [this] { CurrentRoom<BaccaratTable>().CloseNow(); });
    Command("baccarat range", "the bet range that the player chose, 0 before a choice",
            [this] { return std::to_string(CurrentRoom<BaccaratTable>().RangeOf(server().Current().id)); });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<BaccaratTable>(*this, setup, settings_);
  }

  Settings settings_;
};

}  // namespace
}  // namespace ZUVI::sandbox

using ZUVI::sandbox::Baccarat;
ZUVI_SANDBOX_FEATURE(Baccarat);
