// The dice table of the Xarn server, on the betting table: dice drawn or scripted, the spots' multiples, the key
// with the end result, and the recent rounds (99).
#include <fmt/format.h>

#include <deque>
#include <optional>

#include "games/table/taixiu/rules/taixiu_rules.h"
#include "sandbox/games/betting/betting_table.h"

namespace ZUVI::sandbox {
namespace {

namespace rules = XARN::TaiXiu;

constexpr int kGameId = 48;
// Rounds kept for the 99 answer; one more drops the oldest.
constexpr std::size_t kHistory = 20;

BettingRules Rules() {
  return {.chips = {1000, 5000, 10000, 50000, 100000, 500000},
          .choice = RangeChoice::Chip,
          .bettingSeconds = 20,
          .closeBefore = 2,
          .pauseAfterResult = 12};  // the client's reveal takes 11 s
}

// Held by the game and shared by reference with its tables, so scripted dice go to whichever table
// draws next.
struct Script {
  std::optional<rules::Dice> nextDice;
};

class TaiXiuTable : public BettingTable {
 public:
  TaiXiuTable(XarnGame& game, RoomSetup setup, BettingSettings& settings, Script& script)
      : BettingTable(game, setup, Rules(), settings), script_(script) {}

  void OnJoin(XarnPlayer& player) override {
    BettingTable::OnJoin(player);
    player.Answer(99, History());
  }

 private:
  void Draw() override {
    // The upper bound of `Int` is exclusive, so each die shows 1 to 6. The argument of `value_or`
    // is evaluated even when dice are scripted, so a scripted round uses up three random numbers
    // too.
    dice_ = script_.nextDice.value_or(rules::Dice{random.Int(1, 7), random.Int(1, 7), random.Int(1, 7)});
    // Scripted dice serve one round; without the reset every later round would repeat them.
    script_.nextDice.reset();
  }
  std::string Committed() const override { return fmt::format("{}-{}-{}", dice_[0], dice_[1], dice_[2]); }
  bool IsSpot(int cid) const override { return rules::FindSpot(cid) != nullptr; }
  std::vector<int> Spots() const override {
    std::vector<int> ids;
    for (const rules::Spot& spot : rules::kSpots) ids.push_back(spot.id);
    return ids;
  }
  // What goes back to the player, stake included: 1,000 on a spot with multiple 1 returns 2,000,
  // and a losing spot returns 0. The bet's `cid` must be one that `IsSpot` accepts, because
  // `FindSpot`'s answer is dereferenced unchecked.
  std::int64_t Credit(const TableBet& bet) const override {
    const int multiple = rules::Multiple(*rules::FindSpot(bet.cid), dice_);
    return multiple > 0 ? bet.bco * (multiple + 1) : 0;
  }
  json::Object KeyRecord() const override {
    return json::Object{{"ek", key()}, {"md5r", digest()}, {"dlnt", ""}, {"or", ""}};
  }
  // Each winning id is followed by a comma, the last one too: spots 1 and 4 with dice 2, 3, 5 give
  // "1,4,#2,3,5".
  std::string ResultParts() const override {
    std::string winners;
    for (const int id : rules::WinningSpots(dice_)) winners += std::to_string(id) + ",";
    return fmt::format("{}#{},{},{}", winners, dice_[0], dice_[1], dice_[2]);
  }
  void OnSettled() override {
    history_.push_back(fmt::format("{}|{},{},{}", matchId(), dice_[0], dice_[1], dice_[2]));
    // Trimmed before the answer, so that the list sent never exceeds `kHistory`.
    if (history_.size() > kHistory) history_.pop_front();
    Answer(99, History());
  }

  // Oldest round first, each as the match id, a bar and the three dice.
  json::Value History() const {
    json::Array texts;
    for (const std::string& text : history_) texts.emplace_back(text);
    return json::Object{{"l5rr", texts}};
  }

  Script& script_;
  std::deque<std::string> history_;
  // Valid dice from the start, for whatever reads them before the first `Draw`.
  rules::Dice dice_{1, 1, 1};
};

class TaiXiu : public BettingGame {
 public:
  explicit TaiXiu(Sandbox& sandbox)
      : BettingGame(sandbox,
                    {.id = kGameId,
                     .title = "TaiXiu",
                     .isCardGame = true,  // the portal lists the table games with the card games
                     .entry = XarnEntry::RoomList,
                     .seats = 30,
                     .tables = {{.bet = 1000, .bots = 5}}},
                    "taixiu") {
    Command("taixiu dice D1 D2 D3", "the dice of the next round", [this](Arguments& arguments) {
      const rules::Dice dice{arguments.Int(), arguments.Int(), arguments.Int()};
      // Checked before it is stored, so a refused command leaves dice scripted earlier in place.
      if (!rules::IsValid(dice)) throw CommandError("dice show 1 to 6");
      script_.nextDice = dice;
    });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<TaiXiuTable>(*this, setup, settings, script_);
  }

  Script script_;
};

}  // namespace
}  // namespace ZUVI::sandbox

using ZUVI::sandbox::TaiXiu;
ZUVI_SANDBOX_FEATURE(TaiXiu);
