// The rules of VarOzi, in which suits decide nothing. A list with a repeated or unknown card has no type, no value and
// no combinations.
#pragma once

#include <cstdint>

#include "cardrules/card.h"
#include "cardrules/rule.h"

namespace ZUVI::CARD::TYPE {

enum class VarOzi {
  Unknown,
  Coc,     ///< A single.
  CocHeo,  ///< A single 2.
  Sanh3,   ///< Straights, whose value is their length. The lowest start with A-2 and with the 2.
  Sanh4,
  Sanh5,
  Sanh6,
  Sanh7,
  Sanh8,
  Sanh9,
  Sanh10,
  Doi,  ///< A pair.
  DoiHeo,
  BaCay,  ///< Three of a kind.
  BaHeo,
  TuQuy,     ///< Four of a kind.
  DoiTuQuy,  ///< Two fours of a kind.
  TuQuyHeo,
};

}  // namespace ZUVI::CARD::TYPE

namespace ZUVI::CARD::VAROZI {

using Rank = SheddingRank;
using Card = GameCard<Rank>;

extern const Rule<TYPE::VarOzi> RuleVarOzi;

struct VarOziUtils {
  using Type = TYPE::VarOzi;

  static Type DetectType(const Cards& cards);
  /// Orders the sets of one type by their ranks.
  static std::uint64_t Value(Type type, const Cards& cards);
  /// `rhs` beats `lhs`.
  static bool IsRhsBiggerLhs(const Cards& rhs, const Cards& lhs);
  /// `selection` may answer `table` (empty for a lead): the same kind and higher, a four of a kind on a single 2, two
  /// fours of a kind on a pair of 2s. Nothing answers a run of ten, three 2s, two fours of a kind or four 2s.
  static bool IsRightSelection(const Cards& table, const Cards& selection);
  static bool IsContain(Type type, const Cards& hand);
  /// Sets come in hand order and runs from the lowest up; higher suits first. A plain set may be one of 2s.
  static Combinations GetContain(Type type, const Cards& hand);
};

}  // namespace ZUVI::CARD::VAROZI
