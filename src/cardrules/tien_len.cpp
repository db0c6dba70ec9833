/*
 * Types, compares and searches TienLen hands. DetectType finds the type whose shape the cards fit;
 * hands of one type are then ranked by Value, and hands of different types by the rule table.
 */
#include "cardrules/tien_len.h"

#include "cardrules/shedding.h"

namespace ZUVI::CARD::TIENLEN {
namespace {

using Type = TYPE::TienLen;
using enum TYPE::TienLen;

Shape ShapeOf(Type type) {
  switch (type) {
    case BaDoiThong: return {.copies = 2, .length = 3};
    case BonDoiThong: return {.copies = 2, .length = 4};
    case NamDoiThong: return {.copies = 2, .length = 5};
    case SauDoiThong: return {.copies = 2, .length = 6};
    default:
      // The straights' enum values equal their lengths, so the cast of Sanh5 gives 5. Reordering
      // the enum would break this.
      return type >= Sanh3 && type <= Sanh12 ? Shape{.copies = 1, .length = static_cast<int>(type)} : SetShapeOf(type);
  }
}

}  // namespace

constexpr Rule<Type> RuleTienLen = [] {
  Rule<Type> rule;
  rule.Beats(Coc, {Coc});
  rule.Beats(CocHeo, {Coc, CocHeo});
  rule.Beats(Doi, {Doi});
  rule.Beats(DoiHeo, {Doi, DoiHeo});
  rule.Beats(BaCay, {BaCay});
  rule.Beats(BaHeo, {BaCay});
  rule.Beats(BaDoiThong, {CocHeo, BaDoiThong});
  rule.Beats(TuQuy, {CocHeo, DoiHeo, BaDoiThong, TuQuy});
  rule.Beats(BonDoiThong, {CocHeo, DoiHeo, BaDoiThong, TuQuy, BonDoiThong});
  rule.Beats(NamDoiThong, {CocHeo, DoiHeo, BaDoiThong, TuQuy, BonDoiThong, NamDoiThong});
  // Beats would fill both directions. This entry is seen by IsRhsSmallerLhs alone, so
  // IsRhsBiggerLhs still denies that five pairs beat three 2s.
  rule.YieldsTo(BaHeo, NamDoiThong);
  for (int length = 3; length <= 12; ++length) rule.Beats(Type{length}, {Type{length}});
  return rule;
}();

Type TienLenUtils::DetectType(const Cards& cards) { return TypeByShape(cards, SauDoiThong, ShapeOf); }

std::uint64_t TienLenUtils::Value(Type type, const Cards& cards) {
  const auto hand = Hand::Read(cards);
  // Hands of one type have equally many cards, so the highest card in which they differ decides
  // the comparison of the masks.
  return hand && type != Unknown ? hand->CardMask() : 0;
}

bool TienLenUtils::IsRhsBiggerLhs(const Cards& rhs, const Cards& lhs) {
  const Type type = DetectType(rhs);
  const Type other = DetectType(lhs);
  // Two hands without a type both have the value 0, and Unknown has no entry in the table, so
  // nothing beats or is beaten by such a hand.
  return type == other ? Value(type, rhs) > Value(type, lhs) : RuleTienLen.IsRhsBiggerLhs(type, other);
}

bool TienLenUtils::IsRhsSmallerLhs(const Cards& rhs, const Cards& lhs) {
  const Type type = DetectType(rhs);
  const Type other = DetectType(lhs);
  return type == other ? Value(type, rhs) < Value(type, lhs) : RuleTienLen.IsRhsSmallerLhs(type, other);
}

bool TienLenUtils::IsContain(Type type, const Cards& hand) {
  const auto held = Hand::Read(hand);
  return held && ShapeOf(type).IsIn(*held);
}

Combinations TienLenUtils::GetContain(Type type, const Cards& hand) {
  const auto held = Hand::Read(hand);
  return held ? ShapeOf(type).FindIn(*held) : Combinations{};
}

}  // namespace ZUVI::CARD::TIENLEN
