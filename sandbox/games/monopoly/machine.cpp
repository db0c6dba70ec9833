#include "sandbox/games/monopoly/machine.h"

#include <algorithm>
#include <numeric>

#include "games/slots/kit/rules/ways.h"
#include "sandbox/games/slots/reel_strips.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::MONOPOLY;
using SLOTS::Board;

namespace {

bool IsStake(std::int64_t stake) {
  static const std::vector<int> bets = XARN::XarnGamesConfig().Monopoly.ListBet;
  return std::ranges::any_of(bets, [stake](int bet) { return std::int64_t{bet} * kBetRate == stake; });
}

/// One text of four numbers a reel.
std::vector<std::string> Texts(const Board& board) {
  std::vector<std::string> texts;
  for (int column = 0; column < kReels; ++column) {
    std::string text;
    for (int row = 0; row < kRows; ++row) text += (row ? "," : "") + std::to_string(board.At(column, row));
    texts.push_back(text);
  }
  return texts;
}

/// A board on which nothing wins: the first two reels share no symbol, and there is no wild.
Board Quiet() {
  Board board(kReels, kRows);
  const int columns[kReels][kRows] = {{5, 6, 7, 8}, {9, 10, 11, 9}, {5, 6, 7, 8}, {9, 10, 11, 5}, {6, 7, 8, 9}};
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) board.Set(column, row, columns[column][row]);
  }
  return board;
}

}  // namespace

const std::vector<std::vector<int>>& MonopolyMachine::Strips() {
  // How many of each symbol a reel carries: wild, scatter, the three tall figures (in stacks), the seven plain ones,
  // the jackpot.
  static const std::vector<std::vector<int>> strips =
      MakeStrips(std::vector<std::vector<int>>(kReels, {2, 1, 4, 4, 4, 3, 3, 4, 4, 5, 5, 5, 1}), 2323);
  return strips;
}

MonopolyMachine::Spin MonopolyMachine::Play(MonopolySaved& saved, std::int64_t bm, Random& random,
                                            MonopolyOutcome outcome) const {
  Spin spin;
  if (!IsStake(bm)) {
    spin.complaint = true;
    spin.refused = "That bet is not one of the machine's.";
    return spin;
  }
  if (saved.strip != 0 || saved.utility != 0 || saved.extra != 0) {
    spin.complaint = true;
    spin.refused = "A bonus is still open.";
    return spin;
  }
  // Extra spins go first, then free spins, each at the stake that won them.
  const bool extra = saved.exfs > 0;
  const bool free = !extra && saved.fs > 0;
  if (extra || free) {
    bm = saved.bm;
    extra ? --saved.exfs : --saved.fs;
  } else {
    spin.debit = bm;
    spin.paid = true;
    saved.bm = bm;
  }
  const std::int64_t amount = bm / kBetRate;
  using enum MonopolyOutcome;
  Board board = outcome == Any ? DrawBoard(Strips(), kRows, random) : Quiet();
  if (outcome == Jackpot) board.Set(1, 0, kJackpot), board.Set(2, 1, kJackpot), board.Set(3, 2, kJackpot);
  // Three plain symbols down the first three reels: a small win of three groups.
  if (outcome == Ways) board.Set(1, 0, 5), board.Set(1, 1, 6), board.Set(1, 2, 7);
  // Two dogs on every reel: thirty-two ways across the five.
  if (outcome == Big) {
    for (int column = 0; column < kReels; ++column) board.Set(column, 0, 4), board.Set(column, 1, 4);
  }
  // Money lies on a few cells, and what lands is collected at this stake.
  Board money(kReels, kRows, 0);
  std::map<int, std::int64_t>& collected = saved.collected[bm];
  for (int notes = random.Int(0, 3); notes > 0; --notes) {
    const int column = random.Int(0, kReels), row = random.Int(0, kRows);
    static constexpr int kKinds[] = {1, 1, 3, 3, 4, 5, 6};
    const int kind = kKinds[random.Index(7)];
    money.Set(column, row, kind);
    collected[kind] += MoneyValue(kind) * amount;
  }
  collected[kTotalMoney] = 0;
  for (const int kind : {1, 3, 4, 5, 6}) collected[kTotalMoney] += collected[kind];
  MonopolySpinResultContent& result = spin.result;
  result.bm = bm;
  result.tr = ReelTexts(board, MonopolySymbolIds());
  result.ttr = Texts(money);
  result.ttc = collected;
  const std::vector<SLOTS::WaysWin> wins = SLOTS::EvaluateWays(board, MonopolyLineRules(), MonopolyPayTable());
  for (std::size_t k = 0; k < wins.size(); ++k) {
    const std::int64_t coins = wins[k].ways * wins[k].multiplier * amount;
    result.rd.push_back({.id = static_cast<int>(k) + 1, .sbid = wins[k].symbol + 1, .wcoin = coins});
    result.c += coins;
  }
  // A free spin pays the value of the card turned before it, once.
  if (free && saved.card > 0) result.c += MoneyValue(saved.card) * amount;
  if (free) saved.card = 0;
  result.scl = static_cast<int>(std::ranges::count(board.cells(), kScatter));
  if (outcome == Free || (outcome == Any && !free && !extra && result.scl >= 3)) {
    spin.freeSpinsWon = kFreeSpins;
    saved.fs += kFreeSpins;
  }
  spin.jackpot = std::ranges::count(board.cells(), kJackpot) >= 3;
  if (outcome == Strip || (outcome == Any && !free && !extra && random.Chance(0.03))) {
    result.bgcp = Feature::kPrizeStrip;
    saved.strip = 1;
  } else if (outcome == Extra || (outcome == Any && free && random.Chance(0.1))) {
    result.bgcp = Feature::kExtraSpins;
    saved.extra = 1;
  } else if (saved.fs > 0 && saved.exfs == 0) {
    // Every free spin with more to come asks for its money card.
    result.bgcp = Feature::kFreeSpins;
  }
  result.fs = saved.fs;
  result.exfs = saved.exfs;
  if (outcome == Malformed) result.tr.pop_back();
  return spin;
}

std::optional<MonopolyPrizeStripContent> MonopolyMachine::SpinStrip(MonopolySaved& saved, int prize,
                                                                    Random& random) const {
  if (saved.strip != 1) return std::nullopt;
  saved.strip = 0;
  if (!StripIndexOf(prize)) prize = random.Pick(kStripPrizes);
  MonopolyPrizeStripContent answer{.sbid = prize};
  if (prize == Feature::kUtility) {
    answer.bgcp = Feature::kUtility;
    saved.utility = 1;
  } else if (prize == Feature::kFreeSpins) {
    answer.bgcp = Feature::kFreeSpins;
    saved.fs += kFreeSpins;
  } else {
    std::map<int, std::int64_t>& collected = saved.collected[saved.bm];
    answer.wcoin = collected[prize];
    // The money paid is collected anew from nothing; the total pays every kind.
    if (prize == kTotalMoney) {
      collected.clear();
    } else {
      collected[kTotalMoney] -= collected[prize];
      collected[prize] = 0;
    }
  }
  answer.fs = saved.fs;
  return answer;
}

std::optional<MonopolyUtilityContent> MonopolyMachine::OpenUtility(MonopolySaved& saved) const {
  if (saved.utility != 1) return std::nullopt;
  saved.utility = 2;
  saved.micoin = 0;
  saved.picks = 0;
  const std::int64_t amount = saved.bm / kBetRate;
  saved.wcoins = {amount * 10, amount * 20, amount * 50, amount * 100};
  return MonopolyUtilityContent{.micoin = 0, .wcoins = saved.wcoins};
}

std::optional<MonopolyPickHandContent> MonopolyMachine::PickHand(MonopolySaved& saved, Random& random) const {
  if (saved.utility != 2) return std::nullopt;
  ++saved.picks;
  // A journey's bonus spins the wheel to 50 and then to x2, and ends with its third pick.
  const bool ends = saved.scripted ? saved.picks >= 3 : saved.picks > 1 && random.Chance(0.4);
  MonopolyPickHandContent answer;
  if (ends) {
    answer.sbid = random.Chance(0.5) ? 2 : 3;
    saved.utility = 0;
  } else {
    answer.sbid = 1;
    answer.spii = saved.scripted ? (saved.picks == 1 ? 2 : 5) : random.Int(1, kWheelPrizes + 1);
    if (answer.spii <= 4) {
      saved.micoin += saved.wcoins[answer.spii - 1];
    } else {
      saved.micoin *= answer.spii == 5 ? 2 : 3;
    }
  }
  answer.micoin = saved.micoin;
  return answer;
}

std::optional<MonopolyMoneyCardsContent> MonopolyMachine::TurnCard(MonopolySaved& saved, int itx,
                                                                   Random& random) const {
  if (saved.fs <= 0 || itx < 0 || itx >= kCards) return std::nullopt;
  std::vector<int> values(kCards);
  for (int& value : values) value = random.Int(1, 8);
  saved.itx = itx;
  saved.rd = values;
  saved.card = values[itx];
  return MonopolyMoneyCardsContent{.itx = itx, .rd = values};
}

std::optional<MonopolyExtraSpinsContent> MonopolyMachine::DrawExtraSpins(MonopolySaved& saved) const {
  if (saved.extra != 1) return std::nullopt;
  saved.extra = 0;
  saved.exfs += kExtraSpins;
  return MonopolyExtraSpinsContent{.sbid = kExtraSpins, .fs = saved.fs, .exfs = saved.exfs};
}

}  // namespace ZUVI::sandbox
