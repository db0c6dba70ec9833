// XiTo's table rules that need no scene: what the betting panel offers for the server's action mode, which cards of a
// named hand are marked at the show-down, a result entry, and the chip of an amount.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "games/cards/xito/protocol/xito_records.h"

namespace ZUVI::XARN::XiTo {

/// The betting panel for one turn: its buttons, the amount to follow and the raise's range.
struct RaiseOffer {
  bool fold = false;
  bool check = false;
  bool follow = false;
  bool raise = false;
  /// A bet is open, so a raise follows it too (request 10 rather than 3).
  bool raiseAndFollow = false;
  std::int64_t follow_amount = 0;
  std::int64_t min = 0;
  std::int64_t max = 0;
};

/// The offer for action mode `mode`, the amount to follow (below 1: the table's bet), the table's bet and the table
/// money. A mode that is neither 90 nor 91 shows no button and keeps the smallest raise of `previousMin`.
RaiseOffer OfferFor(int mode, std::int64_t follow, std::int64_t bet, std::int64_t money, std::int64_t previousMin);

/// The first rank, in order, that comes exactly `times` times among `ranks`; -1 when none.
int RankComing(std::span<const int> ranks, int times);
/// The ranks whose cards rise at the show-down for a hand of five `ranks` that the server named `type`; none for a
/// hand that is not made of equal ranks, or with fewer than five cards.
std::vector<int> MarkedRanks(CardType type, std::span<const int> ranks);

/// One player of a result ("rmi"): "uid,row,money,type#...#{hidden cards}".
struct ResultEntry {
  std::int64_t uid = 0;
  int row = 0;
  /// The table money after the hand; none when the server gives none.
  std::optional<std::int64_t> money;
  int type = 0;
  std::optional<Response::ResultCards> hidden;
};
/// Nothing when the first part is not four whole numbers.
std::optional<ResultEntry> ParseResultEntry(std::string_view text);

/// One hand at the show-down: its player, the type that the server named, and the cards it shows.
struct ShownHand {
  int pn = 0;
  CardType type = CardType::UP_BAI;
  std::vector<int> cards;
};
/// The players whose hands are best, for a hand that no coin decides because nothing was bet: the highest type the
/// server named (a folded or missing hand never counts), then the ranks that make it and the rest, the most
/// frequent and highest first. Equal hands name each of their players.
std::vector<int> BestHands(std::span<const ShownHand> hands);

/// The chip of an amount: 0 below 50, 1 from 50, 2 from 100, 3 from 500, 4 from 1000.
inline constexpr std::array<int, 5> kChipSteps{0, 50, 100, 500, 1000};

}  // namespace ZUVI::XARN::XiTo
