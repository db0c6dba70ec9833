// The card table of the Xarn server, on the betting table: a round dealt by the third-card rules, drawn or scripted,
// the areas that it makes win and what they pay, the cards with the key ahead of the end result, and a pause long
// enough for the client to deal the cards and pay out.
#include <fmt/format.h>

#include <charconv>
#include <string>
#include <vector>

#include "games/table/baccarat/rules/baccarat_rules.h"
#include "sandbox/games/betting/betting_table.h"

namespace ZUVI::sandbox {
namespace {

namespace rules = XARN::Baccarat;

constexpr int kGameId = 431;
/// The outcome that a scripted round is drawn for is found within this many deals.
constexpr int kDealsForAnOutcome = 2000;

BettingRules Rules() {
  return {.chips = {1000, 5000, 10000, 20000, 50000},
          .ranges = {{1, 1000, 100000, "Bronze"}, {2, 5000, 500000, "Silver"}, {3, 10000, 2000000, "Gold"}},
          .choice = RangeChoice::RangeId,
          .bettingSeconds = 20,
          .closeBefore = 0,
          .keyBefore = 0.5,
          // The client deals for up to 11 s after the end result and pays out for 5.5 s more.
          .pauseAfterResult = 18};
}

struct Script {
  /// The first cards of the next deal, in dealing order; the rest are drawn.
  std::vector<int> cards;
  /// The main outcome that the next deal must have (player, banker or tie), and whether it holds a pair.
  int outcome = 0;
  bool pair = false;
};

json::Array Ints(std::vector<int> values) {
  json::Array array;
  for (const int value : values) array.emplace_back(value);
  return array;
}

class BaccaratTable : public BettingTable {
 public:
  BaccaratTable(XarnGame& game, RoomSetup setup, BettingSettings& settings, Script& script)
      : BettingTable(game, setup, Rules(), settings), script_(script) {}

 private:
  void Draw() override {
    const Script script = std::exchange(script_, {});
    for (int attempt = 0;; ++attempt) {
      std::size_t next = 0;
      round_ =
          rules::Deal([&] { return next < script.cards.size() ? script.cards[next++] : random.Int(0, rules::kCards); });
      winners_ = rules::WinningAreas(round_);
      const bool paired = winners_.size() > 1;
      if (script.outcome == 0 || attempt >= kDealsForAnOutcome) return;
      if (winners_[0] == script.outcome && paired == script.pair) return;
    }
  }
  std::string Committed() const override { return CardsText(round_.player) + "/" + CardsText(round_.banker); }
  bool IsSpot(int cid) const override { return rules::IsArea(cid); }
  std::vector<int> Spots() const override {
    // Most bets go on a side.
    return {rules::kPlayer, rules::kBanker,     rules::kPlayer,    rules::kBanker,
            rules::kTie,    rules::kPlayerPair, rules::kBankerPair};
  }
  std::int64_t Credit(const TableBet& bet) const override { return rules::Pay(bet.cid, bet.bco, winners_).credit; }
  json::Object KeyRecord() const override {
    // A side that stood sends -1 in the place of its third card.
    std::vector<int> player = round_.player;
    std::vector<int> banker = round_.banker;
    player.resize(3, -1);
    banker.resize(3, -1);
    return json::Object{{"md5r", digest()},
                        {"ek", key()},
                        {"or", Areas()},
                        {"plc", Ints(player)},
                        {"blc", Ints(banker)},
                        {"plp", rules::HandScore(round_.player)},
                        {"blp", rules::HandScore(round_.banker)}};
  }
  std::string ResultParts() const override {
    return fmt::format("{}#{}-{}#{}", Areas(), rules::HandScore(round_.player), rules::HandScore(round_.banker),
                       matchId());
  }

  std::string Areas() const {
    std::string text;
    for (const int id : winners_) text += fmt::format("{}{}", text.empty() ? "" : ",", id);
    return text;
  }
  static std::string CardsText(const std::vector<int>& cards) {
    std::string text;
    for (const int card : cards) text += fmt::format("{}{}", text.empty() ? "" : "-", card);
    return text;
  }

  Script& script_;
  rules::Round round_;
  std::vector<int> winners_;
};

int OutcomeOf(const std::string& word) {
  if (word == "player") return rules::kPlayer;
  if (word == "banker") return rules::kBanker;
  if (word == "tie") return rules::kTie;
  throw CommandError("the outcome is player, banker or tie");
}

class Baccarat : public BettingGame {
 public:
  explicit Baccarat(Sandbox& sandbox)
      : BettingGame(sandbox,
                    {.id = kGameId,
                     .title = "Baccarat",
                     .isCardGame = true,  // the portal lists the table games with the card games
                     .entry = XarnEntry::RoomList,
                     .seats = 20,
                     .tables = {{.bet = 1000, .bots = 4}}},
                    "baccarat") {
    Command("baccarat next OUTCOME [pair]", "the main outcome of the next round: player, banker or tie, with a pair",
            [this](Arguments& arguments) {
              script_.outcome = OutcomeOf(arguments.Word());
              script_.pair = arguments.Take("pair");
            });
    Command("baccarat cards ID...", "the first cards of the next deal, in dealing order (player, player, banker, ...)",
            [this](Arguments& arguments) {
              script_.cards.clear();
              for (const std::string& word : arguments.Rest()) {
                int id = -1;
                const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), id);
                if (error != std::errc() || end != word.data() + word.size() || !rules::IsCard(id)) {
                  throw CommandError("a card id is 0 to 51");
                }
                script_.cards.push_back(id);
              }
            });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<BaccaratTable>(*this, setup, settings, script_);
  }

  Script script_;
};

}  // namespace
}  // namespace ZUVI::sandbox

using ZUVI::sandbox::Baccarat;
ZUVI_SANDBOX_FEATURE(Baccarat);
