// What the two shedding games share: each type of hand is a shape, and typing and searching follow from the shape.
#pragma once

#include <span>
#include <vector>

#include "cardrules/hand.h"

namespace ZUVI::CARD {

inline constexpr int kHeo = static_cast<int>(SheddingRank::_2);

struct Shape {
  int copies = 0;        ///< Cards of each rank; 0 for no shape at all.
  int length = 1;        ///< Consecutive ranks.
  bool heo = false;      ///< Made of 2s. A search for the plain shape finds 2s as well.
  bool lowRuns = false;  ///< A run may also start with A-2 or with the 2.

  /// The runs of this length, weakest first.
  std::vector<Run> Runs() const;
  /// The whole hand has this shape.
  bool Fits(const Hand& hand) const;
  bool IsIn(const Hand& hand) const;
  Combinations FindIn(const Hand& hand) const;
};

/// The shapes of the sets of one rank, which both games name alike: singles, pairs, threes and fours, plain or of 2s.
/// Any other type has no shape here.
template <class Type>
Shape SetShapeOf(Type type) {
  switch (type) {
    case Type::Coc: return {.copies = 1};
    case Type::CocHeo: return {.copies = 1, .heo = true};
    case Type::Doi: return {.copies = 2};
    case Type::DoiHeo: return {.copies = 2, .heo = true};
    case Type::BaCay: return {.copies = 3};
    case Type::BaHeo: return {.copies = 3, .heo = true};
    case Type::TuQuy: return {.copies = 4};
    case Type::TuQuyHeo: return {.copies = 4, .heo = true};
    default: return {};
  }
}

/// The first of the types from 1 to `last` whose shape the whole of `cards` has.
template <class Type>
Type TypeByShape(std::span<const int> cards, Type last, Shape (*shapeOf)(Type)) {
  const auto hand = Hand::Read(cards);
  for (int type = 1; hand && type <= static_cast<int>(last); ++type) {
    if (shapeOf(static_cast<Type>(type)).Fits(*hand)) return static_cast<Type>(type);
  }
  return Type::Unknown;
}

}  // namespace ZUVI::CARD
