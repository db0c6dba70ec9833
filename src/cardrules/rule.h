// The table that says which type of hand may be played over which.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace ZUVI::CARD {

/// The two directions are kept apart because a game's table need not be its own mirror image.
template <class Type>
class Rule {
 public:
  /// A hand of `rhsType` beats a hand of `lhsType`.
  constexpr bool IsRhsBiggerLhs(Type rhsType, Type lhsType) const { return Has(biggerSmaller_, rhsType, lhsType); }
  /// A hand of `lhsType` may be played over a hand of `rhsType`.
  constexpr bool IsRhsSmallerLhs(Type rhsType, Type lhsType) const { return Has(smallerBigger_, rhsType, lhsType); }

  constexpr void Beats(Type bigger, std::initializer_list<Type> smaller) {
    for (const Type type : smaller) {
      biggerSmaller_[Index(bigger)] |= 1u << Index(type);
      YieldsTo(type, bigger);
    }
  }
  /// Enters one direction only.
  constexpr void YieldsTo(Type smaller, Type bigger) { smallerBigger_[Index(smaller)] |= 1u << Index(bigger); }

 private:
  static constexpr std::size_t kMaxTypes = 32;
  using Table = std::array<std::uint32_t, kMaxTypes>;

  static constexpr std::size_t Index(Type type) { return static_cast<std::size_t>(type); }
  static constexpr bool Has(const Table& table, Type key, Type other) {
    return Index(key) < kMaxTypes && Index(other) < kMaxTypes && (table[Index(key)] >> Index(other) & 1);
  }

  Table biggerSmaller_{};
  Table smallerBigger_{};
};

}  // namespace ZUVI::CARD
