// Poker's table rules that need no scene: the raise chooser's range and amount buttons, what a pre-selected action
// does when the turn comes, and the name of a hand.
#pragma once

#include <cstdint>
#include <string>

#include "games/cards/poker/protocol/poker_records.h"

namespace ZUVI::XARN::Poker {

/// The chooser for a turn: twice the call (the table's bet when nothing is to call), never above the table money.
struct Chooser {
  std::int64_t min = 0;
  std::int64_t max = 0;
};
Chooser ChooserFor(std::int64_t call, std::int64_t bet, std::int64_t money);

enum class PotShare { Half, ThreeQuarters, Whole, AllIn };
/// A pot button's amount: half and three quarters at least the smallest raise, and none above the table money.
std::int64_t PotAmount(PotShare share, std::int64_t pot, Chooser chooser);
/// `times` the smallest raise, at most the table money.
std::int64_t MultipleAmount(int times, Chooser chooser);

/// The one action chosen ahead of the own turn.
enum class Preselect { None, Fold, CheckOrFold, Check, Call, CallAny, AllIn };
/// What the own turn does with a pre-selection, given the turn's call, the own options and the table money.
enum class TurnMove { None, Fold, Check, Call, AllIn, Buttons };
TurnMove MoveFor(Preselect chosen, const Response::RoundInfoContent& round, std::int64_t call, std::int64_t money);

/// The language key of a hand's name; empty for a type that names none. The mini straights read as straights.
std::string HandKey(int type);

}  // namespace ZUVI::XARN::Poker
