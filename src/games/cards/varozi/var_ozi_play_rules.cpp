/*
 * Decides which sets the own player may send, fills a touched selection up to a full combination,
 * and puts cards in display order. VarOziUtils does the type detection, the search of the hand and
 * the comparison; this code chooses what to search and when to give up. Nothing is kept between
 * calls, and an empty result from Complete means that no completion was found.
 */
#include "games/cards/varozi/var_ozi_play_rules.h"

#include <algorithm>
#include <array>

#include "cardrules/var_ozi.h"

namespace ZUVI::XARN::VAROZI {

using CARD::Cards;
using CARD::VAROZI::VarOziUtils;
using Type = CARD::TYPE::VarOzi;

namespace {

constexpr std::array kLeadOrder{Type::TuQuy, Type::Sanh10, Type::Sanh9, Type::Sanh8, Type::Sanh7, Type::Sanh6,
                                Type::Sanh5, Type::Sanh4,  Type::Sanh3, Type::BaCay, Type::Doi};

// An empty selection would fit every combination, so Complete asks for at least one raised card
// before it searches.
bool Holds(const Cards& combination, const Cards& selection) {
  return std::ranges::all_of(selection,
                             [&](int card) { return std::ranges::find(combination, card) != combination.end(); });
}

// Relies on the enum keeping the runs from Sanh3 to Sanh10 next to each other.
bool IsStraight(Type type) { return type >= Type::Sanh3 && type <= Type::Sanh10; }

int RankOf(int card) { return card / CARD::kSuitCount; }

constexpr int kThree = 0;
constexpr int kAce = 11;
constexpr int kTwo = 12;

}  // namespace

bool VarOziCardLogicManager::IsSequential(const Cards& cards) { return IsStraight(VarOziUtils::DetectType(cards)); }

bool VarOziCardLogicManager::CanLead(const Cards& selection) const {
  return VarOziUtils::DetectType(selection) != Type::Unknown;
}

bool VarOziCardLogicManager::CanBeat(const Cards& last, const Cards& selection) const {
  return VarOziUtils::IsRightSelection(last, selection);
}

Cards VarOziCardLogicManager::Complete(const CARDS::TouchState& touch) const {
  const Cards& selection = touch.selection;
  const Cards& hand = touch.hand;
  if (touch.table.empty()) {
    if (selection.size() < 2) return {};
    for (const Type type : kLeadOrder) {
      if (!VarOziUtils::IsContain(type, hand)) continue;
      // Only the strongest kind the hand holds is searched.
      for (const Cards& combination : VarOziUtils::GetContain(type, hand)) {
        if (Holds(combination, selection)) return combination;
      }
      return {};
    }
    return {};
  }
  const Cards& table = touch.table;
  // Against three or more cards one touch is too vague, so two are needed; against a single or a
  // pair one is enough.
  const std::size_t least = table.size() >= 3 ? 2 : 1;
  if (selection.size() < least || selection.size() > table.size()) return {};
  const Type type = VarOziUtils::DetectType(table);
  // The answer is longer than the play here, so the four of a kind is taken without comparing it
  // with the table.
  if (type == Type::CocHeo) {
    for (const Cards& combination : VarOziUtils::GetContain(Type::TuQuy, hand)) {
      if (Holds(combination, selection)) return combination;
    }
    return {};
  }
  const bool searched =
      type == Type::TuQuy || type == Type::BaCay || type == Type::Doi || (IsStraight(type) && type != Type::Sanh10);
  if (!searched) return {};
  for (const Cards& combination : VarOziUtils::GetContain(type, hand)) {
    if (Holds(combination, selection) && VarOziUtils::IsRhsBiggerLhs(combination, table)) return combination;
  }
  return {};
}

void VarOziCardLogicManager::DisplayOrder(Cards& cards) const {
  std::ranges::sort(cards);
  if (!IsSequential(cards)) return;
  const auto ofRank = [&](int rank) {
    return std::ranges::find_if(cards, [rank](int card) { return RankOf(card) == rank; });
  };
  // Moves one card to the front and shifts those before it right, so the last rank moved ends up
  // first.
  const auto toFront = [&](int rank) {
    const auto found = ofRank(rank);
    if (found != cards.end()) std::rotate(cards.begin(), found, found + 1);
  };
  const bool ace = ofRank(kAce) != cards.end();
  const bool two = ofRank(kTwo) != cards.end();
  const bool three = ofRank(kThree) != cards.end();
  // Sorted, 3-4-A-2 becomes 2-3-4-A, then A-2-3-4.
  if (ace && two && three) {
    toFront(kTwo);
    toFront(kAce);
  } else if (two && three) {
    toFront(kThree);
    toFront(kTwo);
  }
}

}  // namespace ZUVI::XARN::VAROZI
