/*
 * Decides which selections may be led or played on another, and fills out a combination from the
 * cards a player has picked. Recognising kinds, listing the combinations in a hand and comparing
 * two plays are left to TienLenUtils; what is added here is the choice of kinds and the order of
 * the search. Nothing is kept between calls, and an empty result means that no completion was
 * found.
 */
#include "games/cards/tienlen/tien_len_play_rules.h"

#include <algorithm>
#include <initializer_list>

#include "cardrules/tien_len.h"

namespace ZUVI::XARN::TienLen {
namespace {

using CARD::Cards;
using CARD::TIENLEN::TienLenUtils;
using Type = CARD::TYPE::TienLen;

bool Holds(const Cards& combination, int card) { return std::ranges::find(combination, card) != combination.end(); }

// Relies on the straight kinds standing together in the enumeration, from Sanh3 to Sanh12.
bool IsStraight(Type type) { return type >= Type::Sanh3 && type <= Type::Sanh12; }

constexpr int kAceOfHearts = CARD::TIENLEN::Card(CARD::SheddingRank::_Ace, CARD::Suit::Co).GetIndex();

/// What may answer a play of `last`, tried in this order; only the first kind that the hand holds is searched.
std::vector<Type> Answers(Type last) {
  switch (last) {
    case Type::CocHeo: return {Type::BonDoiThong, Type::TuQuy, Type::BaDoiThong, Type::CocHeo};
    case Type::DoiHeo: return {Type::BonDoiThong, Type::TuQuy, Type::DoiHeo};
    case Type::BaDoiThong: return {Type::BonDoiThong, Type::TuQuy, Type::BaDoiThong};
    case Type::TuQuy: return {Type::BonDoiThong, Type::TuQuy};
    // Any other kind is answered by itself alone; Unknown also comes back here and is skipped by
    // CompleteFollow.
    default: return {last};
  }
}

}  // namespace

bool TienLenPlayRules::CanLead(const Cards& selection) const {
  // One card needs no kind, only a valid index.
  if (selection.size() == 1) return CARD::IsCard(selection[0]);
  const Type type = TienLenUtils::DetectType(selection);
  return type == Type::Doi || type == Type::DoiHeo || type == Type::BaCay || type == Type::BaHeo || IsStraight(type) ||
         type == Type::BaDoiThong || type == Type::TuQuy || type == Type::BonDoiThong;
}

bool TienLenPlayRules::CanBeat(const Cards& last, const Cards& selection) const {
  return TienLenUtils::IsRhsSmallerLhs(last, selection);
}

Cards TienLenPlayRules::CompleteLead(const Cards& hand, int first, int second) const {
  // The order matters, as a later kind replaces an earlier match.
  std::vector<Type> kinds{Type::Doi, Type::BaCay};
  for (int type = static_cast<int>(Type::Sanh3); type <= static_cast<int>(Type::Sanh12); ++type) {
    kinds.push_back(static_cast<Type>(type));
  }
  kinds.insert(kinds.end(), {Type::BaDoiThong, Type::TuQuy, Type::BonDoiThong});
  Cards choice;
  for (const Type kind : kinds) {
    if (!TienLenUtils::IsContain(kind, hand)) continue;
    for (const Cards& combination : TienLenUtils::GetContain(kind, hand)) {
      if (Holds(combination, first) && Holds(combination, second)) {
        choice = combination;
        // Leaves only this kind's combinations; the outer loop goes on. Two cards found together
        // in a Doi, a BaCay and a TuQuy therefore give the TuQuy.
        break;
      }
    }
  }
  return choice;
}

Cards TienLenPlayRules::CompleteFollow(const Cards& hand, const Cards& last, int card) const {
  for (const Type kind : Answers(TienLenUtils::DetectType(last))) {
    if (kind == Type::Unknown || !TienLenUtils::IsContain(kind, hand)) continue;
    for (const Cards& combination : TienLenUtils::GetContain(kind, hand)) {
      if (Holds(combination, card) && TienLenUtils::IsRhsBiggerLhs(combination, last)) return combination;
    }
    // Reached when the first kind held has no fitting combination with the card, and later kinds
    // are not tried. With a CocHeo on the table, a hand holding a TuQuy but no BonDoiThong gets
    // nothing for a card outside its TuQuy.
    return {};
  }
  return {};
}

bool TienLenPlayRules::StaysInView(const Cards& play) {
  const Type type = TienLenUtils::DetectType(play);
  // A straight qualifies only with this exact ace, not with one of another suit.
  return type == Type::BaHeo || (IsStraight(type) && Holds(play, kAceOfHearts));
}

}  // namespace ZUVI::XARN::TienLen
