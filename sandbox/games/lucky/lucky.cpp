// Lucky on the sandbox's slot-machine base: spins over the lines the player chose, answered with each reel's symbols
// and a multiplier text with one entry for each line sent, in the order sent. Three scatters start a series of five
// free spins at the stake and lines that won it; the series is kept between logins, told in the first info, and its
// spins cost nothing whatever the request says. A journey may force a losing spin, a win on the first chosen line, a
// series, or a malformed result.
#include <algorithm>

#include "base/text.h"
#include "games/slots/kit/rules/line_choice.h"
#include "games/slots/lucky/rules/lucky_rules.h"
#include "sandbox/games/slots/chosen_lines.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::LUCKY;

namespace {

constexpr std::int64_t kLeastBetPerLine = 1'000;
/// The largest bet per line that the machine takes: the levels add up without a cap on the client.
constexpr std::int64_t kMostBetPerLine = 10'000'000;

SlotGameProfile LuckyProfile() {
  return {.id = 408,
          .title = "Lucky",
          .key = "lucky",
          .honourCmd = LuckyCmdIndex::LuckyVinhDanhResultCmdIndex,
          .outcomes = {"any", "lose", "line", "free", "malformed", "odd", "blank", "chance"}};
}

std::vector<SLOTS::PayLine> ConfiguredLines() {
  return SLOTS::PayLinesOf(XARN::XarnGamesConfig().LuckySlot.Lines, kReels, kRows).value();
}

/// A board on which no line wins and no scatter shows: the reels hold alternating symbols that never run three long.
SLOTS::Board LosingBoard() {
  SLOTS::Board board(kReels, kRows);
  const int columns[kReels][kRows] = {{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {8, 9, 10}};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

}  // namespace

class Lucky : public SlotGame {
 public:
  explicit Lucky(Sandbox& sandbox) : SlotGame(sandbox, LuckyProfile()), lines_(ConfiguredLines()) {
    Command("lucky owe SPINS TOTAL LIST",
            "the player is owed free spins of TOTAL over the lines that LIST names, which the next entry writes as "
            "it stands, such as 2,5,21",
            [this](Arguments& words) {
              const int spins = words.Int();
              const std::int64_t total = words.Integer();
              const std::string list = words.Word();
              std::vector<std::string> named;
              for (const std::string& part : Split(list, ',')) {
                const std::optional<int> line = ParseNumber<int>(part);
                const std::string text = line ? std::to_string(*line) : "";
                if (line && *line >= 1 && *line <= kLines && std::ranges::find(named, text) == named.end()) {
                  named.push_back(text);
                }
              }
              if (spins < 1 || named.empty() || total < 1) throw CommandError("no free spins on {} at {}", list, total);
              Store(Current(), LuckyInfoFreeSpin{.fs = spins, .bm = total, .ddc = Join(named, ",")});
              writtenLines_ = list;
            });
  }

 private:
  void OnEnter(XarnPlayer& player) override {
    LuckyInfoFreeSpin held = Load<LuckyInfoFreeSpin>(player.id);
    if (held.fs > 0 && !writtenLines_.empty()) held.ddc = writtenLines_;
    writtenLines_.clear();
    player.Answer(LuckyCmdIndex::LuckyApplyFirstSlotInfoCmdIndex,
                  json::ToValue(LuckyApplyFirstSlotInfoContent{.mb = kMostBetPerLine, .ifs = held}));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    auto request = Require<LuckySpinSlotContent>(parameters);
    LuckyInfoFreeSpin series = Load<LuckyInfoFreeSpin>(player.id);
    const bool free = series.fs > 0;
    // A free spin is played at the series' stake, whatever the request says.
    if (free) request = {.bm = series.bm, .ddc = series.ddc};
    const ChosenLineStake stake =
        ReadChosenLineStake(request.bm, request.ddc, kLines, kLeastBetPerLine, kMostBetPerLine);
    if (!stake.refused.empty()) return {.refused = stake.refused};
    if (!free && player.Coins() < request.bm) return {.refused = "You do not have enough coins for this bet."};

    if (outcome == "malformed") {
      // A result that a faulty server could send: four reels and no multipliers. Nothing is taken or paid.
      return {.answer = json::ToValue(LuckySpinSlotResultContent{.c = 0, .tr = {"1,2,3", "4,5,6", "7,8,9", "3,4,5"}})};
    }
    // An odd but legal record pays a line: "odd" writes its multipliers with words for the lines that win nothing and
    // more entries than lines played, "blank" leaves out its reels, "chance" leaves a cell of its last reel off the
    // first chosen line at -1, for the client to draw.
    const bool odd = outcome == "odd";
    const bool blank = outcome == "blank";
    const bool chance = outcome == "chance";
    const SLOTS::Board board = Board(stake.lines, odd || blank || chance ? "line" : outcome, free);
    ChosenLineWins wins = MultipliersOf(SLOTS::EvaluateLines(board, lines_, LuckyLineRules(), LuckyPayTable()),
                                        stake.lines, stake.betPerLine);
    if (free) {
      --series.fs;
    } else if (Scatters(board) >= kSeriesScatters) {
      series = {.fs = kSeriesSpins, .bm = request.bm, .ddc = request.ddc};
    }
    Store(player.id, series);
    if (odd) {
      std::vector<std::string> entries = Split(wins.rd, ',');
      for (std::string& entry : entries) {
        if (entry == "0") entry = "none";
      }
      wins.rd = Join(entries, ",") + ",7,7";
    }
    LuckySpinSlotResultContent result{.bm = request.bm,
                                      .ddc = request.ddc,
                                      .c = wins.won,
                                      .scl = Scatters(board),
                                      .fs = series.fs,
                                      .tr = SLOTS::FormatReels(AsIds(board)),
                                      .rd = wins.rd};
    if (blank) result.tr.clear();
    if (chance && !stake.lines.empty() && !result.tr.empty()) {
      std::vector<std::string> ids = Split(result.tr.back(), ',');
      ids[(lines_[stake.lines.front()].rows[kReels - 1] + 1) % kRows] = "-1";
      result.tr.back() = Join(ids, ",");
    }
    return {.answer = json::ToValue(result),
            .debit = free ? 0 : request.bm,
            .won = wins.won,
            .stake = request.bm,
            .feedsJackpots = !free};
  }

  /// The reels of a spin: a forced outcome puts its symbols on the first chosen line, or three scatters on the board.
  SLOTS::Board Board(const std::vector<int>& chosen, const std::string& outcome, bool free) {
    if (outcome == "any") {
      SLOTS::Board board(kReels, kRows);
      for (int column = 0; column < kReels; ++column) {
        for (int row = 0; row < kRows; ++row) {
          // The scatter comes a quarter as often as the others, so that a series is a treat.
          int symbol = random().Int(0, kLastId - 1);
          if (symbol == kScatter && random().Int(0, 3) != 0) symbol = random().Int(kScatter + 1, kLastId - 1);
          board.Set(column, row, symbol);
        }
      }
      // A series does not start again inside one.
      if (free && Scatters(board) >= kSeriesScatters) board.Set(0, 0, 2), board.Set(1, 0, 5), board.Set(2, 0, 2);
      return board;
    }
    SLOTS::Board board = LosingBoard();
    if (outcome == "line") {
      // Aces along the first chosen line, the wild on its second reel.
      for (int column = 0; column < kReels; ++column) board.Set(column, lines_[chosen.front()].rows[column], 6);
      board.Set(1, lines_[chosen.front()].rows[1], kWild);
    } else if (outcome == "free" && !free) {
      board.Set(0, 0, kScatter);
      board.Set(2, 1, kScatter);
      board.Set(4, 2, kScatter);
    }
    return board;
  }

  std::vector<SLOTS::PayLine> lines_;
  std::string writtenLines_;  ///< How the next entry writes the lines of the series owed; empty: as they are.
};

ZUVI_SANDBOX_FEATURE(Lucky);

}  // namespace ZUVI::sandbox
