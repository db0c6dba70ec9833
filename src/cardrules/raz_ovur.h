// The rules of RazOvur: thirteen cards laid in rows of 3, 5 and 5 that must not get stronger from the bottom up.
#pragma once

#include <cstdint>

#include "cardrules/card.h"
#include "cardrules/rule.h"

namespace ZUVI::CARD::TYPE {

/// Weakest first. A row of three is only ever a high card, a pair or three of a kind.
enum class RazOvur {
  Unknown,
  MauThau,       ///< High card.
  Doi,           ///< Pair.
  Thu,           ///< Two pairs.
  SamCo,         ///< Three of a kind.
  Sanh,          ///< Straight.
  Thung,         ///< Flush.
  CuLu,          ///< Full house.
  TuQuy,         ///< Four of a kind.
  ThungPhaSanh,  ///< Straight flush.
};

}  // namespace ZUVI::CARD::TYPE

namespace ZUVI::CARD::RAZOVUR {

enum class Rank { _2, _3, _4, _5, _6, _7, _8, _9, _10, _Jack, _Queen, _King, _Ace };
using Card = GameCard<Rank>;

extern const Rule<TYPE::RazOvur> RuleRazOvur;

struct RazOvurUtils {
  using Type = TYPE::RazOvur;

  /// Unknown unless `cards` are three or five different cards.
  static Type DetectType(const Cards& cards);
  /// Orders the rows of one type, whatever their length. A-2-3-4-5 is the second-highest straight.
  static std::uint64_t Value(Type type, const Cards& cards);
  /// The row `rhs` beats the row `lhs`.
  static bool IsRhsBiggerLhs(Type rhsType, const Cards& rhs, Type lhsType, const Cards& lhs);
  /// The arrangement is fouled: a row is malformed or beats the row below it.
  static bool IsBinhLung(const Cards& chiTop, const Cards& chiMid, const Cards& chiBot);
};

}  // namespace ZUVI::CARD::RAZOVUR
