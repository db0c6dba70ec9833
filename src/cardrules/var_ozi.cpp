/*
 * Types, compares and searches VarOzi hands, and decides in IsRightSelection whether a selection
 * may answer the table. Most types follow from a shape; two fours of a kind are tested by count
 * instead. IsRhsBiggerLhs ranks equal types by rank mask and others by the rule table, and
 * IsRightSelection narrows its answer further.
 */
#include "cardrules/var_ozi.h"

#include "cardrules/shedding.h"

namespace ZUVI::CARD::VAROZI {
namespace {

using Type = TYPE::VarOzi;
using enum TYPE::VarOzi;

bool IsStraight(Type type) { return type >= Sanh3 && type <= Sanh10; }

/// Two fours of a kind are no shape, since their ranks need not follow each other.
Shape ShapeOf(Type type) {
  return IsStraight(type) ? Shape{.copies = 1, .length = static_cast<int>(type), .lowRuns = true} : SetShapeOf(type);
}

}  // namespace

constexpr Rule<Type> RuleVarOzi = [] {
  Rule<Type> rule;
  rule.Beats(Coc, {Coc});
  // Unlike in TienLen, a single 2 does not beat another, because suits do not count and the two
  // are equal.
  rule.Beats(CocHeo, {Coc});
  rule.Beats(Doi, {Doi});
  rule.Beats(DoiHeo, {Doi});
  rule.Beats(BaCay, {BaCay});
  rule.Beats(BaHeo, {BaCay});
  rule.Beats(TuQuy, {CocHeo, TuQuy});
  rule.Beats(DoiTuQuy, {DoiHeo, DoiTuQuy});
  for (int length = 3; length <= 10; ++length) rule.Beats(Type{length}, {Type{length}});
  return rule;
}();

Type VarOziUtils::DetectType(const Cards& cards) {
  // ShapeOf gives this type the empty shape, which fits no hand, so TypeByShape could not find it.
  // Eight cards holding two fours have room for nothing else.
  if (cards.size() == 8 && IsContain(DoiTuQuy, cards)) return DoiTuQuy;
  return TypeByShape(cards, TuQuyHeo, ShapeOf);
}

std::uint64_t VarOziUtils::Value(Type type, const Cards& cards) {
  const auto hand = Hand::Read(cards);
  if (!hand || type == Unknown) return 0;
  // The Ace and the 2 are the highest ranks, yet stand lowest in a run that holds a 2. Without
  // their bits A-2-3 is worth 1 and 2-3-4 is worth 3, both below 3-4-5 at 7.
  const bool lowStraight = IsStraight(type) && hand->CountOf(kHeo) > 0 && IsStraight(DetectType(cards));
  const Run aceAndTwo{static_cast<int>(Rank::_Ace), 2};
  return lowStraight ? hand->RankMask() & ~aceAndTwo.RankMask() : hand->RankMask();
}

bool VarOziUtils::IsRhsBiggerLhs(const Cards& rhs, const Cards& lhs) {
  const Type type = DetectType(rhs);
  const Type other = DetectType(lhs);
  return type == other ? Value(type, rhs) > Value(type, lhs) : RuleVarOzi.IsRhsBiggerLhs(type, other);
}

bool VarOziUtils::IsContain(Type type, const Cards& hand) {
  const auto held = Hand::Read(hand);
  return held && (type == DoiTuQuy ? held->RankCount(4) >= 2 : ShapeOf(type).IsIn(*held));
}

Combinations VarOziUtils::GetContain(Type type, const Cards& hand) {
  const auto held = Hand::Read(hand);
  if (!held) return {};
  if (type != DoiTuQuy) return ShapeOf(type).FindIn(*held);
  Combinations fours = held->Sets(4);
  if (fours.size() != 2) return {};
  fours[0].insert(fours[0].end(), fours[1].begin(), fours[1].end());
  return {fours[0]};
}

bool VarOziUtils::IsRightSelection(const Cards& table, const Cards& selection) {
  const Type last = DetectType(table);
  const Type own = DetectType(selection);
  if (own == Type::Unknown) return false;
  // A table without a type, such as the empty one of a lead, takes any selection that has a type.
  if (last == Type::Unknown) return true;
  const bool beats = IsRhsBiggerLhs(selection, table);
  switch (last) {
    case Type::Coc: return (own == Type::Coc || own == Type::CocHeo) && beats;
    // Four 2s have a type of their own, TuQuyHeo, and are not accepted here.
    case Type::CocHeo: return own == Type::TuQuy;
    case Type::Doi: return (own == Type::Doi || own == Type::DoiHeo) && beats;
    case Type::DoiHeo: return own == Type::DoiTuQuy && beats;
    case Type::BaCay: return (own == Type::BaCay || own == Type::BaHeo) && beats;
    case Type::TuQuy: return own == Type::TuQuy && beats;
    case Type::Sanh10:
    case Type::BaHeo:
    case Type::DoiTuQuy:
    case Type::TuQuyHeo: return false;
    // What remains are the runs of three to nine, which need a higher run of the same length.
    default: return own == last && beats;
  }
}

}  // namespace ZUVI::CARD::VAROZI
