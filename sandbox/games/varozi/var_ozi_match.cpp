/*
 * Runs the rules and the coin account of one ten-card match on top of the shedding base. Both
 * constructors name the first player and then look at once for a hand that wins on the deal, so a
 * new match may already be over. After that Judge accepts or refuses each play and books the coins
 * of a chopped 2, while BotChoice proposes plays under the same rule checks. Settlement reads the
 * finishing places, the announcer and the instant winner to work out what each player gains or
 * loses.
 */
#include "sandbox/games/varozi/var_ozi_match.h"

#include <algorithm>
#include <set>

#include "cardrules/var_ozi.h"

namespace ZUVI::sandbox::varozi {
namespace {

using CARD::Cards;
using CARD::VAROZI::VarOziUtils;
using Type = CARD::TYPE::VarOzi;

// Cards are numbered rank first, so division gives the rank and the remainder the suit; rank 0 is
// a 3 and rank 12 a 2.
int RankOf(int card) { return card / CARD::kSuitCount; }
bool IsRed(int card) { return card % CARD::kSuitCount >= 2; }

}  // namespace

VarOziMatch::VarOziMatch(const shedding::Seats& seated, std::int64_t bet, Random& random)
    : SheddingMatch(Deal(seated, random, kCardsEach), bet, true), chops_(seated.size(), 0) {
  Start(LowestHolder());
  CheckInstantWin(0, 0);
}

// The base takes the hands before chops_ is built, so the size must come from this->hands(); the
// parameter of the same name has been moved from by then.
VarOziMatch::VarOziMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn, int instantKind,
                         std::int64_t instantUid)
    : SheddingMatch(std::move(hands), bet, true), chops_(this->hands().size(), 0) {
  Start(firstPn);
  CheckInstantWin(instantKind, instantUid);
}

// The first test that holds decides, so a hand that fits several kinds gets the highest number:
// ten red cards that also form five pairs count as 4, not 2.
int VarOziMatch::InstantKind(const Cards& hand) {
  if (hand.size() != kCardsEach) return 0;
  if (VarOziUtils::DetectType(hand) == Type::Sanh10) return 6;
  if (std::ranges::count_if(hand, [](int card) { return RankOf(card) == 12; }) == 4) return 5;
  if (std::ranges::all_of(hand, IsRed) || std::ranges::none_of(hand, IsRed)) return 4;
  std::array<int, CARD::kRankCount> counts{};
  for (const int card : hand) ++counts[RankOf(card)];
  int pairs = 0;
  // Four of a kind counts as two pairs and a triple as one. Ranks held 4, 2, 2, 2 times give five
  // pairs; 3, 3, 2, 2 give only four.
  for (const int count : counts) pairs += count / 2;
  return pairs == 5 ? 2 : 0;
}

// A forced kind switches off the check of the cards for the whole deal: only the named user can
// win, whatever anyone holds. Otherwise the first qualifying hand in the order of hands() wins and
// the rest are not examined.
void VarOziMatch::CheckInstantWin(int forced, std::int64_t forcedUid) {
  for (const Hand& hand : hands()) {
    const int kind = forced != 0 ? (hand.uid == forcedUid ? forced : 0) : InstantKind(hand.cards);
    if (kind == 0) continue;
    instantWinner_ = hand.pn;
    instantKind_ = kind;
    EndWith(hand.pn);
    return;
  }
}

bool VarOziMatch::Announce(int pn) {
  if (announcer_ != 0 || ended() || !ByPn(pn)) return false;
  announcer_ = pn;
  return true;
}

int VarOziMatch::ChoppedBy(int pn) const {
  return pn >= 1 && pn <= static_cast<int>(chops_.size()) ? chops_[pn - 1] : 0;
}

// A returned text refuses the play and nullopt accepts it. The chop is booked only after both
// checks, so a refused play moves no coins and counts nothing.
std::optional<std::string> VarOziMatch::Judge(const Cards& cards, Outcome& outcome) {
  if (VarOziUtils::DetectType(cards) == Type::Unknown) return "Those cards are no set.";
  if (!VarOziUtils::IsRightSelection(table(), cards)) return "Those cards do not beat the table.";
  const Type last = VarOziUtils::DetectType(table());
  if (last == Type::CocHeo || last == Type::DoiHeo) {
    const int count = last == Type::CocHeo ? 1 : 2;
    // At a bet of 100 a single 2 costs its player 500 coins and a pair of 2s costs 1,000.
    outcome.cut = shedding::Cut{.cutterPn = turnPn(), .cuttedPn = tablePn(), .coins = bet() * 5 * count};
    if (turnPn() >= 1 && turnPn() <= static_cast<int>(chops_.size())) ++chops_[turnPn() - 1];
  }
  return std::nullopt;
}

// Each payment is taken from one player and added to the winner, so the changes sum to zero. They
// are indexed by player number less one, not by position in hands(), and are all zero while nobody
// has first place.
std::vector<std::int64_t> VarOziMatch::Settlement() const {
  std::vector<std::int64_t> changes(hands().size(), 0);
  const auto winner = std::ranges::find(hands(), 1, &Hand::place);
  if (winner == hands().end()) return changes;
  const auto at = [&](int pn) { return static_cast<std::size_t>(pn - 1); };
  const int winnerPn = winner->pn;
  for (const Hand& hand : hands()) {
    if (hand.pn == winnerPn) continue;
    std::int64_t pays = 0;
    if (announcer_ == winnerPn) {
      pays = bet() * kAnnounceBets;
    } else if (announcer_ != 0) {
      // The announcer failed and pays for everyone; the others pay nothing.
      if (hand.pn != announcer_) continue;
      // With four hands and a bet of 100, a failed announcer pays 100 * 10 * 3 = 3,000, all of it
      // to the winner.
      pays = bet() * kAnnounceBets * static_cast<std::int64_t>(hands().size() - 1);
    } else if (instantWinner_ != 0) {
      pays = bet() * kCardsEach;
    } else {
      // A hand never played from pays double.
      const auto left = static_cast<std::int64_t>(hand.cards.size());
      // At a bet of 100, nine cards left cost 900 and an untouched ten cost 2,000.
      pays = bet() * (left == kCardsEach ? 2 * left : left);
    }
    changes[at(hand.pn)] -= pays;
    changes[at(winnerPn)] += pays;
  }
  return changes;
}

// An empty result means that the bot has nothing to play. When leading, the bot relies on the hand
// being sorted with its lowest card in front.
Cards VarOziMatch::BotChoice() const {
  const Hand* hand = ByPn(turnPn());
  if (!hand || hand->cards.empty()) return {};
  if (table().empty()) {
    // The longest run, then the largest set, that holds the lowest card; else the lowest card alone.
    const int lowest = hand->cards.front();
    for (const Type type : {Type::Sanh10, Type::Sanh9, Type::Sanh8, Type::Sanh7, Type::Sanh6, Type::Sanh5, Type::Sanh4,
                            Type::Sanh3, Type::BaCay, Type::Doi}) {
      for (const Cards& combination : VarOziUtils::GetContain(type, hand->cards)) {
        if (std::ranges::find(combination, lowest) != combination.end()) return combination;
      }
    }
    return {lowest};
  }
  // The weakest answer of the table's kind, or a chop.
  const Type last = VarOziUtils::DetectType(table());
  // A set is walked in the order of the enum's values, not of insertion, so that order decides
  // whether the plain kind or its 2s are tried first.
  std::set<Type> kinds{last};
  if (last == Type::Coc) kinds.insert(Type::CocHeo);
  if (last == Type::Doi) kinds.insert(Type::DoiHeo);
  if (last == Type::BaCay) kinds.insert(Type::BaHeo);
  // Against a lone 2 the search is narrowed to four of a kind alone.
  if (last == Type::CocHeo) kinds = {Type::TuQuy};
  for (const Type type : kinds) {
    const Type search = type == Type::CocHeo ? Type::CocHeo : type;
    for (const Cards& combination : VarOziUtils::GetContain(search, hand->cards)) {
      if (VarOziUtils::IsRightSelection(table(), combination)) return combination;
    }
  }
  return {};
}

}  // namespace ZUVI::sandbox::varozi
