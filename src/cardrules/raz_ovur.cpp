/*
 * Types and compares the rows of RazOvur. DetectType sorts a row by how its cards group into
 * ranks, Value turns rows of one type into comparable numbers, and the rule table settles rows of
 * different types. IsBinhLung joins these to test a whole arrangement.
 */
#include "cardrules/raz_ovur.h"

#include <bit>

#include "cardrules/hand.h"

namespace ZUVI::CARD::RAZOVUR {
namespace {

using Type = TYPE::RazOvur;
using enum TYPE::RazOvur;

// Bit 0 is the 2 and bit 12 the Ace. Shifting out the low zeros leaves five ones for five ranks in
// a row: 5 to 9 is 0b11111000, shifted by 3. The mask must not be zero.
bool IsStraight(std::uint64_t rankMask) {
  constexpr std::uint64_t kAceToFive = 0b1'0000'0000'1111;
  return rankMask == kAceToFive || rankMask >> std::countr_zero(rankMask) == 0b11111;
}

Type DetectTypeBo3(const Hand& row) {
  const int ranks = row.RankCount();
  return ranks == 1 ? SamCo : ranks == 2 ? Doi : MauThau;
}

Type DetectTypeBo5(const Hand& row) {
  const std::uint64_t rankMask = row.RankMask();
  // Five different cards of one suit have five different ranks, so no group can be missed by
  // testing this first.
  if (row.IsOneSuit()) return IsStraight(rankMask) ? ThungPhaSanh : Thung;
  switch (std::popcount(rankMask)) {
    case 2: return row.RankCount(4) > 0 ? TuQuy : CuLu;
    case 3: return row.RankCount(3) > 0 ? SamCo : Thu;
    case 4: return Doi;
    default: return IsStraight(rankMask) ? Sanh : MauThau;
  }
}

/// Each size of group has a band of bits of its own, so the larger group decides first, then its rank, then the rest.
std::uint64_t WeightedSum(const Hand& row) {
  std::uint64_t sum = 0;
  for (const int card : row.cards()) {
    const int rank = static_cast<int>(Card(card).GetRank());
    // A pair of 3s with a 2 gives 2 * 32768 + 2 = 65538 and beats a pair of 2s with an Ace, 2 *
    // 16384 + 8192 = 40960. The highest possible sum stays within 64 bits.
    sum += std::uint64_t{2} << (rank + kRankCount * (row.CountOf(rank) - 1));
  }
  return sum;
}

}  // namespace

constexpr Rule<Type> RuleRazOvur = [] {
  Rule<Type> rule;
  for (int bigger = 1; bigger <= static_cast<int>(ThungPhaSanh); ++bigger) {
    for (int smaller = 1; smaller <= bigger; ++smaller) rule.Beats(Type{bigger}, {Type{smaller}});
  }
  return rule;
}();

Type RazOvurUtils::DetectType(const Cards& cards) {
  const auto row = Hand::Read(cards);
  if (!row) return Unknown;
  return row->Size() == 3 ? DetectTypeBo3(*row) : row->Size() == 5 ? DetectTypeBo5(*row) : Unknown;
}

std::uint64_t RazOvurUtils::Value(Type type, const Cards& cards) {
  const auto row = Hand::Read(cards);
  if (!row || (row->Size() != 3 && row->Size() != 5)) return 0;
  const bool five = row->Size() == 5;
  switch (type) {
    case MauThau: return row->RankMask();
    case Doi:
    case SamCo: return WeightedSum(*row);
    case Thu:
    case CuLu:
    case TuQuy: return five ? WeightedSum(*row) : 0;
    case Sanh:
    case Thung:
    // The Ace's bit alone lifts A-2-3-4-5 to 4111, above 9 to King at 3968 and below 10 to Ace at
    // 7936.
    case ThungPhaSanh: return five ? row->RankMask() : 0;
    default: return 0;
  }
}

bool RazOvurUtils::IsRhsBiggerLhs(Type rhsType, const Cards& rhs, Type lhsType, const Cards& lhs) {
  return rhsType == lhsType ? Value(rhsType, rhs) > Value(lhsType, lhs) : RuleRazOvur.IsRhsBiggerLhs(rhsType, lhsType);
}

bool RazOvurUtils::IsBinhLung(const Cards& chiTop, const Cards& chiMid, const Cards& chiBot) {
  if (chiTop.size() != 3 || chiMid.size() != 5 || chiBot.size() != 5) return true;
  const Type top = DetectType(chiTop);
  const Type middle = DetectType(chiMid);
  const Type bottom = DetectType(chiBot);
  if (top == Unknown || middle == Unknown || bottom == Unknown) return true;
  // Rows of equal strength are allowed, since neither beats the other.
  return IsRhsBiggerLhs(middle, chiMid, bottom, chiBot) || IsRhsBiggerLhs(top, chiTop, middle, chiMid);
}

}  // namespace ZUVI::CARD::RAZOVUR
