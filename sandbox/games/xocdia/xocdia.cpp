// The coin bowl of the Xarn server, on the betting table. The client counts its round on 1 s ticks that start 2 s
// after the start (3.5 s when its bowl was still open) and opens the bowl when the count reaches 0, so the table
// takes bets a little past the seconds it announces, sends the red count (3) before the bowl opens and the end result
// soon after, and starts the next round once the client's payout is over.
#include <fmt/format.h>

#include <optional>

#include "games/table/xocdia/rules/xocdia_rules.h"
#include "sandbox/games/betting/betting_table.h"

namespace ZUVI::sandbox {
namespace {

namespace rules = XARN::XOCDIA;

constexpr int kGameId = 209;

BettingRules Rules() {
  return {.chips = {1000, 5000, 10000, 50000, 100000, 500000},
          .ranges = {{rules::BinhDan, 1000, 100'000, "Binh dan"},
                     {rules::Vip1, 5000, 500'000, "VIP 1"},
                     {rules::Vip2, 10000, 1'000'000, "VIP 2"},
                     {rules::SuperVip, 50000, 5'000'000, "Super VIP"}},
          .choice = RangeChoice::RangePosition,
          .bettingSeconds = 15,
          .closeBefore = 0,
          .overtime = 0.5,
          .keyBefore = 0.5,
          .pauseAfterResult = 6.5,  // the bowl opens 1.5 s after, and the payout takes 4.2 s
          .lossAsZero = true};
}

struct Script {
  std::optional<int> nextRed;
};

class XocDiaTable : public BettingTable {
 public:
  XocDiaTable(XarnGame& game, RoomSetup setup, BettingSettings& settings, Script& script)
      : BettingTable(game, setup, Rules(), settings), script_(script) {}

 private:
  void Draw() override {
    red_ = script_.nextRed.value_or(0);
    if (!script_.nextRed) {
      for (int coin = 0; coin < rules::kCoins; ++coin) red_ += random.Int(0, 2);
    }
    script_.nextRed.reset();
  }
  std::string Committed() const override { return std::to_string(red_); }
  bool IsSpot(int cid) const override { return rules::IsItem(cid); }
  std::vector<int> Spots() const override { return {rules::CHAN, rules::LE, rules::CHAN, rules::LE, rules::BON_DO}; }
  std::int64_t Credit(const TableBet& bet) const override {
    return rules::Wins(bet.cid, red_) ? bet.bco * (rules::Multiple(bet.cid) + 1) : 0;
  }
  /// A losing item is listed with 0 coins: only what won is paid on the table.
  std::int64_t ShownBet(const TableBet& bet, std::int64_t credit) const override { return credit > 0 ? bet.bco : 0; }
  json::Object KeyRecord() const override { return json::Object{{"md5r", digest()}, {"or", red_}, {"ek", key()}}; }
  std::string ResultParts() const override { return std::to_string(matchId()); }

  Script& script_;
  int red_ = 0;
};

class XocDia : public BettingGame {
 public:
  explicit XocDia(Sandbox& sandbox)
      : BettingGame(sandbox,
                    {.id = kGameId,
                     .title = "XocDia",
                     .isCardGame = true,
                     .entry = XarnEntry::RoomList,
                     .seats = 30,
                     .tables = {{.bet = 1000, .bots = 5}}},
                    "xocdia") {
    Command("xocdia red COUNT", "how many of the four coins show red in the next round", [this](Arguments& arguments) {
      const int red = arguments.Int();
      if (red < 0 || red > rules::kCoins) throw CommandError("from 0 to 4 coins show red");
      script_.nextRed = red;
    });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<XocDiaTable>(*this, setup, settings, script_);
  }

  Script script_;
};

}  // namespace
}  // namespace ZUVI::sandbox

using ZUVI::sandbox::XocDia;
ZUVI_SANDBOX_FEATURE(XocDia);
