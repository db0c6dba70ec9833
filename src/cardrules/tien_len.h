// The rules of TienLen. A list with a repeated or unknown card has no type, no value and no combinations.
#pragma once

#include <cstdint>

#include "cardrules/card.h"
#include "cardrules/rule.h"

namespace ZUVI::CARD::TYPE {

enum class TienLen {
  Unknown,
  Coc,     ///< A single.
  CocHeo,  ///< A single 2.
  Sanh3,   ///< Straights, whose value is their length. They never hold a 2.
  Sanh4,
  Sanh5,
  Sanh6,
  Sanh7,
  Sanh8,
  Sanh9,
  Sanh10,
  Sanh11,
  Sanh12,
  Doi,  ///< A pair.
  DoiHeo,
  BaCay,  ///< Three of a kind.
  BaHeo,
  BaDoiThong,  ///< Three consecutive pairs.
  TuQuy,       ///< Four of a kind.
  TuQuyHeo,
  BonDoiThong,  ///< Four, five and six consecutive pairs.
  NamDoiThong,
  SauDoiThong,
};

}  // namespace ZUVI::CARD::TYPE

namespace ZUVI::CARD::TIENLEN {

using Rank = SheddingRank;
using Card = GameCard<Rank>;

extern const Rule<TYPE::TienLen> RuleTienLen;

struct TienLenUtils {
  using Type = TYPE::TienLen;

  static Type DetectType(const Cards& cards);
  /// Orders the sets of one type: the highest card decides, by rank and then by suit.
  static std::uint64_t Value(Type type, const Cards& cards);
  /// `rhs` beats `lhs`.
  static bool IsRhsBiggerLhs(const Cards& rhs, const Cards& lhs);
  /// `lhs` may be played over `rhs`. Unlike the test above, this lets five consecutive pairs cut three 2s.
  static bool IsRhsSmallerLhs(const Cards& rhs, const Cards& lhs);
  static bool IsContain(Type type, const Cards& hand);
  /// Sets come in hand order and runs from the lowest up; higher suits first. A plain set may be one of 2s.
  static Combinations GetContain(Type type, const Cards& hand);
};

}  // namespace ZUVI::CARD::TIENLEN
