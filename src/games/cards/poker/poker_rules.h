// Poker's table rules that need no scene: the raise chooser's range and amount buttons, what a pre-selected action
// does when the turn comes, and the name of a hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
/// What the own turn does with a pre-selection, given the turn's call, the own options, the table money and the
/// amount that the call was ticked for: a call pays that amount or nothing.
enum class TurnMove { None, Fold, Check, Call, AllIn, Buttons };
TurnMove MoveFor(Preselect chosen, const Response::RoundInfoContent& round, std::int64_t call, std::int64_t money,
                 std::int64_t tickedCall);
/// What a choice made ahead becomes when the own options change while another player acts: check or fold turns to
/// fold once a bet is open, call any to all in once calling takes all the table money, and a call ticked for another
/// amount, or a choice that the options no longer offer, is dropped.
Preselect CarriedOver(Preselect chosen, const Response::RoundInfoContent& round, std::int64_t money,
                      std::int64_t tickedCall);

/// The language key of a hand's name; empty for a type that names none. The mini straights read as straights.
std::string HandKey(int type);

/// The best-hand guide's row of a hand type, royal flush 0 to high card 9; -1 for a type that has none.
int GuideRow(int type);
/// Card indices highest first: by rank, and within a rank by suit.
std::vector<int> HighestFirst(std::vector<int> cards);
/// The own best hand as the guide shows it: its cards highest first, then ordered for the type (the pair or the three
/// traded to the front, both pairs of two pairs, a full house's three before its two, the odd card of four of a kind
/// traded to the end), and how many of them, from the front, make the hand.
struct GuideCards {
  std::vector<int> cards;
  int made = 0;
};
GuideCards GuideCardsFor(int type, std::vector<int> cards);

}  // namespace ZUVI::XARN::Poker
