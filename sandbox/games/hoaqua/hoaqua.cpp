// HoaQua on the sandbox's slot-machine base: the first info with the largest bet per line, and spins over the lines
// the player chose, answered with each reel's symbols and a multiplier text with one entry for each line sent. A
// journey may force a losing spin, a win on the first chosen line, on the first two, on every chosen line, or a
// malformed result, or a win with a cell left to chance.
#include <map>

#include "base/text.h"
#include "games/slots/hoaqua/rules/hoaqua_rules.h"
#include "games/slots/kit/rules/line_choice.h"
#include "sandbox/games/slots/chosen_lines.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::HOAQUA;

namespace {

/// The largest bet per line that the machine takes.
constexpr std::int64_t kMaxBetPerLine = 50'000;
constexpr std::int64_t kLeastBetPerLine = 1'000;

SlotGameProfile HoaQuaProfile() {
  return {.id = 402,
          .title = "HoaQua",
          .key = "hoaqua",
          .spinCmd = SLOTS::LineSlotCmd::kSpin,
          .resultCmd = SLOTS::LineSlotCmd::kSpinResult,
          .honourCmd = 0,
          .outcomes = {"any", "lose", "line", "two", "all", "malformed", "unknown"}};
}

std::vector<SLOTS::PayLine> ConfiguredLines() {
  return SLOTS::PayLinesOf(XARN::XarnGamesConfig().HoaQuaSlot.Lines, kReels, kRows).value();
}

/// A board on which no line wins: each reel holds three different symbols and no wild.
SLOTS::Board LosingBoard() {
  SLOTS::Board board(kReels, kRows);
  const int columns[kReels][kRows] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

}  // namespace

class HoaQua : public SlotGame {
 public:
  explicit HoaQua(Sandbox& sandbox) : SlotGame(sandbox, HoaQuaProfile()), lines_(ConfiguredLines()) {}

 private:
  void OnEnter(XarnPlayer& player) override {
    player.Answer(SLOTS::LineSlotCmd::kFirstInfo, json::ToValue(HoaQuaApplyFirstSlotInfoContent{.mb = kMaxBetPerLine}));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<HoaQuaSpinSlotContent>(parameters);
    const ChosenLineStake stake =
        ReadChosenLineStake(request.bm, request.ddc, kLines, kLeastBetPerLine, kMaxBetPerLine);
    if (!stake.refused.empty()) return {.refused = stake.refused};
    if (player.Coins() < request.bm) return {.refused = "You do not have enough coins for this bet."};

    if (outcome == "malformed") {
      // A result that a faulty server could send: two reels and no multipliers. Nothing is taken or paid.
      return {.answer = json::ToValue(HoaQuaSpinSlotResultContent{.c = 0, .tr = {"1,2,3", "4,5,6"}, .rd = ""})};
    }
    const bool unknown = outcome == "unknown";
    const SLOTS::Board board = Board(stake.lines, unknown ? "line" : outcome);
    const ChosenLineWins wins = MultipliersOf(SLOTS::EvaluateLines(board, lines_, HoaQuaLineRules(), HoaQuaPayTable()),
                                              stake.lines, stake.betPerLine);
    HoaQuaSpinSlotResultContent result{
        .bm = request.bm, .ddc = request.ddc, .c = wins.won, .tr = SLOTS::FormatReels(AsIds(board)), .rd = wins.rd};
    if (unknown && !stake.lines.empty()) {
      // A cell of the last reel off the winning line is left to chance (-1), for the client to draw.
      std::vector<std::string> ids = Split(result.tr.back(), ',');
      ids[(lines_[stake.lines.front()].rows[kReels - 1] + 1) % kRows] = "-1";
      result.tr.back() = Join(ids, ",");
    }
    return {.answer = json::ToValue(result), .debit = request.bm, .won = wins.won, .stake = request.bm};
  }

  /// The reels of a spin: a forced outcome puts its fruit along the chosen lines it names.
  SLOTS::Board Board(const std::vector<int>& chosen, const std::string& outcome) {
    if (outcome == "any") {
      SLOTS::Board board(kReels, kRows);
      for (int column = 0; column < kReels; ++column) {
        for (int row = 0; row < kRows; ++row) board.Set(column, row, random().Int(0, kLastId));
      }
      return board;
    }
    SLOTS::Board board = LosingBoard();
    const std::size_t winning = outcome == "line" ? 1 : outcome == "two" ? 2 : outcome == "all" ? chosen.size() : 0;
    // Cherries, or grapes on a single line: lines that cross share their cell, so one fruit serves them all.
    const int fruit =
        winning == 1 ? static_cast<int>(SlotItemType::GRAPES) - 1 : static_cast<int>(SlotItemType::CHERRY) - 1;
    for (std::size_t k = 0; k < winning && k < chosen.size(); ++k) {
      for (int column = 0; column < kReels; ++column) board.Set(column, lines_[chosen[k]].rows[column], fruit);
    }
    return board;
  }

  std::vector<SLOTS::PayLine> lines_;
};

ZUVI_SANDBOX_FEATURE(HoaQua);

}  // namespace ZUVI::sandbox
