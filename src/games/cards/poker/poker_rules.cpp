#include "games/cards/poker/poker_rules.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace ZUVI::XARN::Poker {

Chooser ChooserFor(std::int64_t call, std::int64_t bet, std::int64_t money) {
  Chooser chooser{.min = call > 0 ? 2 * call : bet, .max = std::max<std::int64_t>(0, money)};
  chooser.min = std::min(chooser.min, chooser.max);
  return chooser;
}

std::int64_t PotAmount(PotShare share, std::int64_t pot, Chooser chooser) {
  std::int64_t amount = 0;
  switch (share) {
    case PotShare::Half: amount = std::max(pot / 2, chooser.min); break;
    case PotShare::ThreeQuarters: amount = std::max(pot * 3 / 4, chooser.min); break;
    case PotShare::Whole: amount = pot; break;
    case PotShare::AllIn: amount = chooser.max; break;
  }
  // The pot can hold more than the table money: the raise is all of it then.
  return std::min(amount, chooser.max);
}

std::int64_t MultipleAmount(int times, Chooser chooser) { return std::min(times * chooser.min, chooser.max); }

TurnMove MoveFor(Preselect chosen, const Response::RoundInfoContent& round, std::int64_t call, std::int64_t money,
                 std::int64_t tickedCall) {
  switch (chosen) {
    case Preselect::None: return TurnMove::None;
    case Preselect::Fold: return TurnMove::Fold;
    case Preselect::CheckOrFold: return round.icch ? TurnMove::Check : TurnMove::Fold;
    case Preselect::Check: return round.icch ? TurnMove::Check : TurnMove::Buttons;
    case Preselect::Call: return round.iccl && call == tickedCall ? TurnMove::Call : TurnMove::Buttons;
    case Preselect::CallAny:
      if (round.icch) return TurnMove::Check;
      return call < money ? TurnMove::Call : TurnMove::AllIn;
    case Preselect::AllIn: return round.icr ? TurnMove::AllIn : TurnMove::None;
  }
  return TurnMove::None;
}

Preselect CarriedOver(Preselect chosen, const Response::RoundInfoContent& round, std::int64_t money,
                      std::int64_t tickedCall) {
  const bool callsAll = round.ncco >= money;
  const bool mayCheck = !round.iccl && round.icch;
  switch (chosen) {
    case Preselect::None: return Preselect::None;
    case Preselect::Fold: return round.iccl ? Preselect::Fold : Preselect::None;
    case Preselect::CheckOrFold:
      if (round.iccl) return Preselect::Fold;
      return mayCheck ? Preselect::CheckOrFold : Preselect::None;
    case Preselect::Check: return mayCheck ? Preselect::Check : Preselect::None;
    case Preselect::Call:
      return round.iccl && !callsAll && round.ncco == tickedCall ? Preselect::Call : Preselect::None;
    case Preselect::CallAny: return callsAll ? Preselect::AllIn : Preselect::CallAny;
    case Preselect::AllIn: return callsAll ? Preselect::AllIn : Preselect::None;
  }
  return Preselect::None;
}

int GuideRow(int type) {
  switch (type) {
    case 12: return 0;
    case 10:
    case 11: return 1;
    case 9: return 2;
    case 8: return 3;
    case 7: return 4;
    case 5:
    case 6: return 5;
    case 4: return 6;
    case 3: return 7;
    case 2: return 8;
    case 1: return 9;
    default: return -1;
  }
}

std::vector<int> HighestFirst(std::vector<int> cards) {
  std::ranges::sort(cards, std::greater<>());
  return cards;
}

namespace {

int RankCount(const std::vector<int>& cards, std::size_t from, int rank) {
  return static_cast<int>(std::count_if(cards.begin() + static_cast<long>(from), cards.end(),
                                        [rank](int card) { return card / 4 == rank; }));
}

/// The rank of the first card from `from` on whose rank comes at least `times` times there; -1 when none does.
int GroupRank(const std::vector<int>& cards, std::size_t from, int times) {
  for (std::size_t i = from; i < cards.size(); ++i) {
    if (RankCount(cards, from, cards[i] / 4) >= times) return cards[i] / 4;
  }
  return -1;
}

/// The group of `times` cards of one rank to the front of the cards from `from` on: each of its cards, in order,
/// trades places with the card at the front. The others end as the trades leave them, not sorted: 48 44 40 1 0 with
/// the pair of twos gives 1 0 40 48 44.
void GroupToFront(std::vector<int>& cards, std::size_t from, int times) {
  const int rank = GroupRank(cards, from, times);
  if (rank < 0) return;
  std::size_t front = from;
  for (std::size_t i = from; i < cards.size(); ++i) {
    if (cards[i] / 4 != rank) continue;
    if (i != front) std::swap(cards[i], cards[front]);
    ++front;
  }
}

/// A full house's three before its two, each part highest first.
void FullHouseOrder(std::vector<int>& cards) {
  int three = -1;
  for (const int card : cards) {
    if (RankCount(cards, 0, card / 4) == 3) three = card / 4;
  }
  std::vector<int> ordered;
  for (const int card : cards) {
    if (card / 4 == three) ordered.push_back(card);
  }
  for (const int card : cards) {
    if (card / 4 != three) ordered.push_back(card);
  }
  cards = std::move(ordered);
}

/// Four of a kind with the odd card last: the first card from the front that is not of the four, unless it stands
/// last already, trades places with the last card.
void FourOrder(std::vector<int>& cards) {
  const int rank = GroupRank(cards, 0, 4);
  if (rank < 0 || cards.empty()) return;
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
    if (cards[i] / 4 == rank) continue;
    std::swap(cards[i], cards.back());
    return;
  }
}

}  // namespace

GuideCards GuideCardsFor(int type, std::vector<int> cards) {
  cards = HighestFirst(std::move(cards));
  GuideCards guide;
  switch (type) {
    case 2:
      GroupToFront(cards, 0, 2);
      guide.made = 2;
      break;
    case 3:
      GroupToFront(cards, 0, 2);
      GroupToFront(cards, 2, 2);
      guide.made = 4;
      break;
    case 4:
      GroupToFront(cards, 0, 3);
      guide.made = 3;
      break;
    case 8:
      FullHouseOrder(cards);
      guide.made = 5;
      break;
    case 9:
      FourOrder(cards);
      guide.made = 5;
      break;
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12: guide.made = 5; break;
    default: guide.made = 0; break;
  }
  guide.made = std::min<int>(guide.made, static_cast<int>(cards.size()));
  guide.cards = std::move(cards);
  return guide;
}

std::string HandKey(int type) {
  // A mini straight reads as a straight and a mini straight flush as a straight flush: the types 6 and 11 have no key
  // of their own.
  static constexpr std::array<std::string_view, 13> kKeys{
      "",  // no hand yet
      "key_poker_card_type_1",
      "key_poker_card_type_2",
      "key_poker_card_type_3",
      "key_poker_card_type_4",
      "key_poker_card_type_5",
      "key_poker_card_type_5",
      "key_poker_card_type_7",
      "key_poker_card_type_8",
      "key_poker_card_type_9",
      "key_poker_card_type_10",
      "key_poker_card_type_10",
      "key_poker_card_type_12",
  };
  return type >= 0 && type < static_cast<int>(kKeys.size()) ? std::string(kKeys[type]) : "";
}

}  // namespace ZUVI::XARN::Poker
