#include "sandbox/games/thantai/machine.h"

#include <algorithm>

#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::THANTAI;

namespace {

const XARN::XarnBaseLineConfig& Config() {
  static const XARN::XarnGamesConfig config;
  return config.ThanTai;
}

SLOTS::Board BoardOf(const std::vector<int>& cells) {
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, cells[column * kRows + row]);
  }
  return board;
}

std::vector<int> CellsOf(const SLOTS::Board& board) { return {board.cells().begin(), board.cells().end()}; }

/// A board on which no line wins: the first two reels share no symbol, and there is no wild.
SLOTS::Board LosingBoard() {
  SLOTS::Board board(kReels, kRows);
  const int columns[kReels][kRows] = {{3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 3, 4}, {5, 6, 7}};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

/// The symbol that scripted line wins are made of: the 9, which pays least.
constexpr int kLineSymbol = kLastNormal;

bool Brings(std::span<const int> reel, int symbol) { return std::ranges::find(reel, symbol) != reel.end(); }

}  // namespace

int CountOf(const SLOTS::Board& board, int symbol) {
  return static_cast<int>(std::ranges::count(board.cells(), symbol));
}

SLOTS::Board ShiftedRight(const SLOTS::Board& board, std::span<const int> firstReel) {
  SLOTS::Board shifted(board.columns(), board.rows());
  for (int row = 0; row < board.rows(); ++row) {
    shifted.Set(0, row, row < static_cast<int>(firstReel.size()) ? firstReel[row] : board.At(0, row));
    for (int column = 1; column < board.columns(); ++column) shifted.Set(column, row, board.At(column - 1, row));
  }
  return shifted;
}

namespace {}  // namespace

const std::vector<std::vector<int>>& ThanTaiMachine::Strips() {
  // How many of each symbol a reel carries: wild, scatter, bonus, boy, girl, lotus, fan, A K Q J 10 9, jackpot.
  static const std::vector<std::vector<int>> strips =
      MakeStrips(std::vector<std::vector<int>>(kReels, {3, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1}), 2003);
  return strips;
}

ThanTaiMachine::ThanTaiMachine(std::vector<SLOTS::PayLine> lines) : lines_(std::move(lines)) {}

int ThanTaiMachine::TierOf(std::int64_t total) { return sandbox::TierOf(kTierBets, total); }

SLOTS::Board ThanTaiMachine::Draw(Random& random) const { return DrawBoard(Strips(), kRows, random); }

std::vector<SLOTS::LineWin> ThanTaiMachine::Evaluate(const SLOTS::Board& board, int lines) const {
  const std::size_t selected = std::min<std::size_t>(lines_.size(), std::max(lines, 0));
  return SLOTS::EvaluateLines(board, std::span(lines_).first(selected), ThanTaiLineRules(), ThanTaiPayTable());
}

SLOTS::Board ThanTaiMachine::Shape(ThanTaiOutcome outcome, Random& random) const {
  // A quiet board first, on which the outcome is then set by hand.
  SLOTS::Board board = LosingBoard();
  for (int tries = 0; tries < 200; ++tries) {
    const SLOTS::Board drawn = Draw(random);
    if (Evaluate(drawn, kLines).empty() && CountOf(drawn, kWild) == 0 && CountOf(drawn, kScatter) < 2 &&
        CountOf(drawn, kBonus) < 2 && CountOf(drawn, kJackpot) < 2) {
      board = drawn;
      break;
    }
  }
  const auto line = [&] {
    for (int reel = 0; reel < 3; ++reel) board.Set(reel, 1, kLineSymbol);
    if (board.At(3, 1) == kLineSymbol) board.Set(3, 1, kLineSymbol - 1);
  };
  const auto three = [&](int symbol, int row) {
    // Any others of the symbol go first, so that exactly three show.
    for (int column = 0; column < kReels; ++column) {
      for (int r = 0; r < kRows; ++r) {
        if (board.At(column, r) == symbol) board.Set(column, r, kFirstNormal + (column + r) % 4);
      }
    }
    for (const int reel : {1, 2, 3}) board.Set(reel, row, symbol);
  };
  switch (outcome) {
    case ThanTaiOutcome::Line:
    case ThanTaiOutcome::Chain: line(); break;
    case ThanTaiOutcome::Scatter:
      three(kScatter, 0);
      // Scatters count anywhere: spread them over reels 1, 3 and 5.
      for (const int reel : {1, 2, 3}) board.Set(reel, 0, kFirstNormal + reel);
      for (const int reel : {0, 2, 4}) board.Set(reel, random.Int(0, kRows), kScatter);
      break;
    case ThanTaiOutcome::Bonus: three(kBonus, 0); break;
    case ThanTaiOutcome::Jackpot: three(kJackpot, 2); break;
    case ThanTaiOutcome::JackpotLine:
      three(kJackpot, 2);
      line();
      break;
    default: break;
  }
  // What was set by hand may have made a win that the outcome does not want: the quiet rows stay quiet.
  // A run begins on the first reel, so another plain symbol in its first cell breaks it.
  const bool wantsLine =
      outcome == ThanTaiOutcome::Line || outcome == ThanTaiOutcome::Chain || outcome == ThanTaiOutcome::JackpotLine;
  for (int tries = 0; !wantsLine && tries < 30; ++tries) {
    const std::vector<SLOTS::LineWin> wins = Evaluate(board, kLines);
    if (wins.empty()) break;
    const SLOTS::Cell first = wins.front().cells.front();
    board.Set(first.column, first.row, kFirstNormal + (board.At(first.column, first.row) + tries) % 10);
  }
  return board;
}

std::optional<std::vector<int>> ThanTaiMachine::FindFirstReel(const SLOTS::Board& board, int lines, bool win,
                                                              Random& random, bool alongTheMiddle) const {
  // Every reel of three symbols, from a drawn place on: the first that does what is asked and wins no feature.
  constexpr int kReelsToTry = kSymbolCount * kSymbolCount * kSymbolCount;
  const int start = random.Int(0, kReelsToTry);
  for (int k = 0; k < kReelsToTry; ++k) {
    const int code = (start + k) % kReelsToTry;
    const std::vector<int> reel{code % kSymbolCount, code / kSymbolCount % kSymbolCount,
                                code / (kSymbolCount * kSymbolCount)};
    // A losing reel brings no wild, so that it cannot be mistaken for one that wins on later lines.
    if (!win && Brings(reel, kWild)) continue;
    if (alongTheMiddle && reel[1] != board.At(0, 1)) continue;
    const SLOTS::Board shifted = ShiftedRight(board, reel);
    const bool feature = std::ranges::any_of(std::array{kScatter, kBonus, kJackpot}, [&](int symbol) {
      return Brings(reel, symbol) && CountOf(shifted, symbol) >= kFeatureCount;
    });
    if (!feature && Evaluate(shifted, lines).empty() != win) return reel;
  }
  return std::nullopt;
}

ThanTaiMachine::Spin ThanTaiMachine::Play(ThanTaiSaved& saved, std::int64_t bm, int lines, Random& random,
                                          ThanTaiOutcome outcome, int count) const {
  const XARN::XarnBaseLineConfig& config = Config();
  Spin spin;
  if (lines <= 0 || bm <= 0 || bm % lines != 0 ||
      std::ranges::find(config.ListItemBet, lines) == config.ListItemBet.end() ||
      std::ranges::find(config.ListBet, bm / lines) == config.ListBet.end()) {
    spin.refused = "That bet is not one of this machine's.";
    spin.complaint = true;
    return spin;
  }
  if (saved.tower == 2) {
    spin.refused = "The peach tower is still open.";
    spin.complaint = true;
    return spin;
  }
  const bool respin = saved.respin && bm == saved.bm && lines == saved.lines &&
                      saved.board.size() == static_cast<std::size_t>(kReels * kRows);
  const bool free = respin ? saved.chainFree : saved.fs > 0;
  if (free && !respin && (bm != saved.bm || lines != saved.lines)) {
    spin.refused = "The free spins keep the bet that won them.";
    spin.complaint = true;
    return spin;
  }
  if (!respin) {
    // A chain that the player left for another bet is over, and so is a tower that was never opened.
    saved.chainWins = -1;
    if (saved.tower == 1) saved.tower = 0;
  }
  saved.peaches.clear();
  saved.opened.clear();

  if (outcome == ThanTaiOutcome::MalformedTr || outcome == ThanTaiOutcome::MalformedRd) {
    // Results that a faulty server could send. Nothing is taken or paid, and nothing kept changes.
    ThanTaiSpinSlotResultContent& result = spin.result;
    result.bm = bm;
    result.ddc = LineList(lines);
    if (outcome == ThanTaiOutcome::MalformedTr) {
      result.tr = {"1,2,3", "4,5,6", "7,8,9", "10,x,12"};
    } else {
      result.tr = ReelTexts(LosingBoard(), ThanTaiSymbolIds());
      result.rd = {{.id = 99, .sbid = 4, .wcoin = bm}, {.id = 0, .sbid = 4, .wcoin = bm}};
      result.c = 2 * bm;
    }
    return spin;
  }

  SLOTS::Board board;
  std::vector<int> firstReel;
  if (respin) {
    const SLOTS::Board last = BoardOf(saved.board);
    bool win = outcome == ThanTaiOutcome::Line || outcome == ThanTaiOutcome::Chain;
    bool lose = outcome == ThanTaiOutcome::Lose;
    if (saved.chainWins > 0) win = true;
    if (saved.chainWins == 0) lose = true;
    if (saved.chainWins >= 0) --saved.chainWins;
    std::optional<std::vector<int>> reel;
    if (win) reel = FindFirstReel(last, lines, true, random, true);
    if (win && !reel) reel = FindFirstReel(last, lines, true, random);
    if (lose || (win && !reel)) reel = FindFirstReel(last, lines, false, random);
    firstReel = reel ? *reel : DrawReel(Strips()[0], kRows, random);
    board = ShiftedRight(last, firstReel);
  } else {
    board = outcome == ThanTaiOutcome::Any ? Draw(random) : Shape(outcome, random);
    if (outcome == ThanTaiOutcome::Line || outcome == ThanTaiOutcome::JackpotLine) saved.chainWins = 0;
    if (outcome == ThanTaiOutcome::Chain) saved.chainWins = std::max(count, 1) - 1;
  }

  const std::vector<SLOTS::LineWin> wins = Evaluate(board, lines);
  const std::int64_t betPerLine = bm / lines;
  ThanTaiSpinSlotResultContent& result = spin.result;
  for (const SLOTS::LineWin& win : wins) {
    const std::int64_t coins = win.multiplier * betPerLine;
    result.rd.push_back(
        {.id = win.line + 1, .sbid = SLOTS::IdOfSymbol(ThanTaiSymbolIds(), win.symbol), .wcoin = coins});
    result.c += coins;
  }
  // A feature comes with its third symbol: on a re-spin, only when the new reel brings one of them, so that symbols
  // that merely moved along do not win it again.
  const auto comes = [&](int symbol) {
    return CountOf(board, symbol) >= kFeatureCount && (!respin || Brings(firstReel, symbol));
  };
  if (free && !respin) --saved.fs;
  if (comes(kScatter)) {
    spin.freeSpinsWon = outcome == ThanTaiOutcome::Scatter && count > 0 ? count
                        : outcome == ThanTaiOutcome::Scatter            ? 3
                                                                        : kFreeSpins;
    saved.fs = std::max(saved.fs, 0) + spin.freeSpinsWon;
  }
  if (comes(kBonus) && saved.tower == 0) {
    saved.tower = 1;
    saved.towerBet = bm;
  }
  spin.jackpot = comes(kJackpot) && TierOf(bm) >= 0;
  spin.debit = respin || free ? 0 : bm;
  spin.paid = !respin && !free;

  saved.bm = bm;
  saved.lines = lines;
  saved.respin = !wins.empty();
  saved.chainFree = free;
  saved.board = CellsOf(board);
  if (!saved.respin) saved.chainWins = -1;

  result.bm = bm;
  result.ddc = LineList(lines);
  result.scl = CountOf(board, kScatter);
  result.bnl = CountOf(board, kBonus);
  result.fs = std::max(saved.fs, 0);
  result.hf4c = saved.respin;
  result.tr = ReelTexts(board, ThanTaiSymbolIds());
  return spin;
}

std::vector<int> ThanTaiMachine::Floor(int floor, ThanTaiTower layout, Random& random) {
  static constexpr std::array<std::array<int, 4>, kFloors> kNumbers{
      {{1, 2, 3, 5}, {2, 3, 5, 8}, {3, 5, 8, 10}, {5, 10, 15, 20}}};
  const std::array<int, 4>& numbers = kNumbers[std::clamp(floor, 0, kFloors - 1)];
  const bool top = floor >= kFloors - 1;
  if (layout == ThanTaiTower::Random) {
    std::vector<int> peaches;
    if (!top) peaches = {kArrow, kArrow};
    while (peaches.size() < static_cast<std::size_t>(kPeaches))
      peaches.push_back(numbers[random.Index(numbers.size())]);
    random.Shuffle(peaches);
    return peaches;
  }
  // Peaches 0 and 1 lead up, or hold the pair of 5 that ends the game. The other numbers repeat, so that whatever is
  // opened a floor always ends.
  if (top) return {5, 5, 10, 15, 20, 10, 15, 20, 5};
  if (layout == ThanTaiTower::Short && floor == 0) return {5, 5, kArrow, kArrow, 1, 2, 3, 1, 2};
  return {kArrow, kArrow, numbers[0], numbers[1], numbers[2], numbers[3], numbers[0], numbers[1], numbers[2]};
}

std::optional<ThanTaiStartMiniGameResultContent> ThanTaiMachine::OpenTower(ThanTaiSaved& saved, Random& random,
                                                                           ThanTaiTower layout) const {
  if (saved.tower != 1) return std::nullopt;
  saved.tower = 2;
  saved.floor = 0;
  saved.peaches = Floor(0, layout, random);
  saved.opened.assign(kPeaches, 0);
  return ThanTaiStartMiniGameResultContent{.milvl = 0, .micoin = saved.towerBet};
}

std::optional<ThanTaiChooseItemMiniGameResultContent> ThanTaiMachine::Pick(ThanTaiSaved& saved, int itx, Random& random,
                                                                           ThanTaiTower layout) const {
  if (saved.tower == 1 || itx < 0 || itx >= kPeaches || saved.peaches.size() != static_cast<std::size_t>(kPeaches) ||
      saved.opened.size() != saved.peaches.size()) {
    return std::nullopt;
  }
  ThanTaiChooseItemMiniGameResultContent result{
      .itx = itx, .iid = saved.peaches[itx], .milvl = saved.floor, .rd = saved.peaches};
  // A peach already open, or one tapped while the pair's answer was on its way, is told as it is, for nothing.
  if (saved.opened[itx] || saved.tower == 0) return result;
  saved.opened[itx] = 1;
  if (result.iid == kArrow) {
    int arrows = 0;
    for (int peach = 0; peach < kPeaches; ++peach) arrows += saved.opened[peach] && saved.peaches[peach] == kArrow;
    // Two arrows lead one floor up; the top floor has nowhere further to lead, and stays.
    if (arrows >= 2 && saved.floor < kFloors - 1) {
      ++saved.floor;
      saved.peaches = Floor(saved.floor, layout, random);
      saved.opened.assign(kPeaches, 0);
    }
    return result;
  }
  for (int peach = 0; peach < kPeaches; ++peach) {
    if (peach != itx && saved.opened[peach] && saved.peaches[peach] == result.iid) {
      result.wcoin = saved.towerBet * result.iid;
      saved.tower = 0;
      break;
    }
  }
  return result;
}

std::int64_t ThanTaiMachine::PlayOut(ThanTaiSaved& saved, Random& random, ThanTaiTower layout) const {
  if (saved.tower == 1) OpenTower(saved, random, layout);
  for (int step = 0; step < kFloors * kPeaches && saved.tower == 2; ++step) {
    const auto closed = std::ranges::find(saved.opened, 0);
    if (closed == saved.opened.end()) break;
    const auto pick = Pick(saved, static_cast<int>(closed - saved.opened.begin()), random, layout);
    if (!pick) break;
    if (pick->wcoin > 0) return pick->wcoin;
  }
  // A saved tower that cannot be played so is given up.
  saved.tower = 0;
  return 0;
}

}  // namespace ZUVI::sandbox
