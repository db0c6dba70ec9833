// The dice table of the Xarn server. Every round: the start with the committed digest (2), bets echoed to the whole
// table (0), the key (3), the end result ("em"), the recent rounds (99), and a pause for the client's reveal.
#include <fmt/format.h>

#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "base/digest.h"
#include "games/table/taixiu/rules/taixiu_rules.h"
#include "sandbox/core/web_server.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {
namespace {

namespace rules = XARN::TaiXiu;

constexpr int kGameId = 48;
constexpr int kChips[] = {1000, 5000, 10000, 50000, 100000, 500000};
constexpr std::int64_t kMaxStake = 2'147'483'647;
constexpr double kCloseBefore = 2;   ///< Bets that come later are refused.
constexpr double kRevealPause = 12;  ///< The client's reveal takes 11 s.
constexpr std::size_t kHistory = 20;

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
  /// The link of a bot's picture, by its name; empty when there is none.
  std::function<std::string(const std::string&)> botAvatar;
  int bettingSeconds = 20;
  std::optional<rules::Dice> nextDice;
  bool botsBet = true;
};

class TaiXiuTable : public XarnRoom {
 public:
  TaiXiuTable(XarnGame& game, RoomSetup setup, Settings& settings) : XarnRoom(game, setup), settings_(settings) {}

  void OnOpen() override {
    GiveBotsFaces();
    Start();
  }

  void OnJoin(XarnPlayer& player) override {
    GiveBotsFaces();
    json::Object data{{"mbc", kChips[0]}, {"mxbc", kMaxStake}, {"wbt", Remaining()}, {"mid", matchId()}};
    data["md5r"] = betting_ ? json::Value(digest_) : json::Value(nullptr);
    player.Push("gd", data);
    player.Answer(99, History());
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    switch (cmd) {
      case 0: return TakeBet(player, Require<Bet>(parameters));
      case 1: return player.Answer(1, BetList());
      case 21: {
        const int bird = Require<Choice>(parameters).bird;
        if (bird < 0 || bird >= static_cast<int>(std::size(kChips))) game().Complain("TaiXiu: no chip {}", bird);
        return;
      }
      default: return XarnRoom::OnCommand(player, cmd, parameters);
    }
  }

  void StartNow() {
    timers.CancelAll();
    if (betting_) Settle();
    Start();
  }
  void CloseNow() {
    if (!betting_) throw CommandError("no round is taking bets");
    timers.CancelAll();
    Settle();
  }
  std::int64_t Staked(std::int64_t user) const {
    std::int64_t sum = 0;
    for (const auto& [who, bet] : bets_) sum += who->id == user ? bet.bco : 0;
    return sum;
  }

 private:
  void GiveBotsFaces() {
    for (XarnPlayer* member : members()) {
      if (member->IsBot() && member->avatar.empty() && settings_.botAvatar)
        member->avatar = settings_.botAvatar(member->name);
    }
  }

  double Remaining() const { return betting_ ? std::max(0.0, closesAt_ - game().clock().Now()) : 0; }

  void Start() {
    NextMatch();
    bets_.clear();
    dice_ = settings_.nextDice.value_or(rules::Dice{random.Int(1, 7), random.Int(1, 7), random.Int(1, 7)});
    settings_.nextDice.reset();
    key_ = fmt::format("{:016x}", random.Next());
    // The digest that the client shows before the round commits the server to the dice; the key opens it.
    digest_ = MD5String(fmt::format("{}:{}-{}-{}", key_, dice_[0], dice_[1], dice_[2]));
    betting_ = true;
    const int seconds = settings_.bettingSeconds;
    closesAt_ = game().clock().Now() + seconds;
    Answer(2,
           json::Object{{"md5r", digest_}, {"wbt", seconds}, {"ts", seconds}, {"mbc", kChips[0]}, {"mxbc", kMaxStake}});
    if (settings_.botsBet) BotsBet(seconds);
    timers.After(seconds, [this] { Settle(); });
  }

  void BotsBet(int seconds) {
    for (XarnPlayer* member : members()) {
      if (!member->IsBot()) continue;
      const int bets = random.Int(0, 4);
      for (int i = 0; i < bets; ++i) {
        const double at = random.Real(0.5f, std::max(0.6f, static_cast<float>(seconds - kCloseBefore - 0.5)));
        const rules::Spot& spot = rules::kSpots[static_cast<std::size_t>(random.Index(rules::kSpots.size()))];
        const int chip = kChips[random.Int(0, 3)];
        timers.After(at, [this, bot = member, id = spot.id, chip] {
          if (bot->room == this) TakeBet(*bot, {id, chip});
        });
      }
    }
  }

  void TakeBet(XarnPlayer& player, const Bet& bet) {
    if (!betting_ || Remaining() <= kCloseBefore) return player.Error("Betting is closed for this round.");
    if (!rules::FindSpot(bet.cid)) return player.Error("There is no such bet.");
    if (bet.bco < 1 || bet.bco > kMaxStake) return player.Error("That stake is not allowed.");
    if (!player.Debit(bet.bco)) return player.Error("You do not have enough coins for that bet.");
    bets_.emplace_back(&player, bet);
    Answer(0, json::Object{{"uid", player.id}, {"cid", bet.cid}, {"bco", bet.bco}, {"mco", player.Coins()}});
  }

  json::Value BetList() const {
    std::map<const XarnPlayer*, json::Array> perUser;
    for (const auto& [who, bet] : bets_) perUser[who].push_back(json::Object{{"cid", bet.cid}, {"bco", bet.bco}});
    json::Array list;
    for (auto& [who, items] : perUser) {
      list.push_back(
          json::Object{{"uid", who->id}, {"nn", who->name}, {"ep", ""}, {"cig", Staked(who->id)}, {"cif", items}});
    }
    return json::Object{{"cif", list}};
  }

  /// The separators of the result text cannot be part of a name there.
  static std::string ResultName(std::string name) {
    for (char& c : name) {
      if (c == ',' || c == '|' || c == '#' || c == '@' || c == ':') c = ' ';
    }
    return name;
  }

  void Settle() {
    betting_ = false;
    Answer(3, json::Object{{"ek", key_}, {"md5r", digest_}, {"dlnt", ""}, {"or", ""}});

    struct Outcome {
      std::int64_t net = 0;
      std::int64_t returned = 0;
      std::int64_t credit = 0;  ///< The stakes were taken with the bets: a winning one comes back with its win.
      std::string bets;
    };
    std::map<XarnPlayer*, Outcome> outcomes;
    std::vector<XarnPlayer*> order;
    for (const auto& [user, bet] : bets_) {
      if (!outcomes.contains(user)) order.push_back(user);
      Outcome& outcome = outcomes[user];
      const int multiple = rules::Multiple(*rules::FindSpot(bet.cid), dice_);
      if (multiple > 0) {
        outcome.net += bet.bco * multiple;
        outcome.returned += bet.bco;
        outcome.credit += bet.bco * (multiple + 1);
      } else {
        outcome.net -= bet.bco;
      }
      outcome.bets += fmt::format("{}{}:{}", outcome.bets.empty() ? "" : "@", bet.cid, bet.bco);
    }
    std::string players;
    for (XarnPlayer* player : order) {
      const Outcome& outcome = outcomes[player];
      if (outcome.credit > 0) player->Settle(outcome.credit);
      players += fmt::format("{}{},{},{},{},{}", players.empty() ? "" : "|", player->id, ResultName(player->name),
                             outcome.net, outcome.returned, outcome.bets);
    }
    std::string winners;
    for (const int id : rules::WinningSpots(dice_)) winners += std::to_string(id) + ",";
    const std::string rmi = fmt::format("{}#{}#{},{},{}", players, winners, dice_[0], dice_[1], dice_[2]);
    Push("em", json::Object{{"suc", true}, {"mess", ""}, {"du", 0}, {"rd", json::Array()}, {"rmi", rmi}});

    history_.push_back(fmt::format("{}|{},{},{}", matchId(), dice_[0], dice_[1], dice_[2]));
    if (history_.size() > kHistory) history_.pop_front();
    Answer(99, History());
    timers.After(kRevealPause, [this] { Start(); });
  }

  json::Value History() const {
    json::Array texts;
    for (const std::string& text : history_) texts.emplace_back(text);
    return json::Object{{"l5rr", texts}};
  }

  Settings& settings_;
  std::vector<std::pair<XarnPlayer*, Bet>> bets_;  ///< Players outlive the room, so one who left is still paid.
  std::deque<std::string> history_;
  rules::Dice dice_{1, 1, 1};
  std::string key_;
  std::string digest_;
  bool betting_ = false;
  double closesAt_ = 0;
};

class TaiXiu : public XarnGame {
 public:
  explicit TaiXiu(Sandbox& sandbox)
      : XarnGame(sandbox, {.id = kGameId,
                           .title = "TaiXiu",
                           .isCardGame = true,  // the portal lists the table games with the card games
                           .entry = XarnEntry::RoomList,
                           .seats = 30,
                           .tables = {{.bet = kChips[0], .bots = 5}}}) {
    settings_.botAvatar = [this](const std::string& name) {
      std::string file = "games/bot_" + name;
      for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      file += ".png";
      auto& web = Use<WebServer>();
      return web.ReadFile(file) ? web.FileUrl(file) : std::string();
    };
    Command("taixiu dice D1 D2 D3", "the dice of the next round", [this](Arguments& arguments) {
      const rules::Dice dice{arguments.Int(), arguments.Int(), arguments.Int()};
      if (!rules::IsValid(dice)) throw CommandError("dice show 1 to 6");
      settings_.nextDice = dice;
    });
    Command("taixiu seconds SECONDS", "how long the next rounds take bets",
            [this](Arguments& arguments) { settings_.bettingSeconds = std::max(1, arguments.Int()); });
    Command("taixiu bots FLAG", "whether the bots bet",
            [this](Arguments& arguments) { settings_.botsBet = arguments.Flag(); });
    Command("taixiu start", "ends the round that takes bets, if any, and starts the next",
            [this] { CurrentRoom<TaiXiuTable>().StartNow(); });
    Command("taixiu close", "closes the bets of this round at once and shows its result",
            [this] { CurrentRoom<TaiXiuTable>().CloseNow(); });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<TaiXiuTable>(*this, setup, settings_);
  }

  Settings settings_;
};

}  // namespace
}  // namespace ZUVI::sandbox

using ZUVI::sandbox::TaiXiu;
ZUVI_SANDBOX_FEATURE(TaiXiu);
