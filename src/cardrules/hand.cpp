/*
 * Checks a list of cards and answers questions about it from a 64-bit mask with one bit per card.
 * Read is the only way to build a Hand from cards, so the other methods can rely on distinct,
 * valid indices. Sets picks cards within one rank, and Runs combines such picks over consecutive
 * ranks.
 */
#include "cardrules/hand.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace ZUVI::CARD {
namespace {

constexpr std::uint64_t Bit(int position) { return std::uint64_t{1} << position; }
constexpr unsigned kAllSuits = 0b1111;

// Each rank owns four neighbouring bits, lowest suit first: rank 2 sits in bits 8 to 11.
unsigned SuitsOf(std::uint64_t cardMask, int rank) { return (cardMask >> (rank * kSuitCount)) & kAllSuits; }

}  // namespace

std::uint64_t Run::RankMask() const {
  std::uint64_t mask = 0;
  for (int step = 0; step < length; ++step) mask |= Bit(RankAt(step));
  return mask;
}

std::optional<Hand> Hand::Read(std::span<const int> cards) {
  std::uint64_t mask = 0;
  for (const int card : cards) {
    // The range check must come first, because shifting by a negative or too large index is
    // undefined.
    if (!IsCard(card) || (mask & Bit(card))) return std::nullopt;
    mask |= Bit(card);
  }
  return Hand(cards, mask);
}

std::uint64_t Hand::RankMask(int copies) const {
  std::uint64_t mask = 0;
  for (const int card : cards_) {
    if (CountOf(card / kSuitCount) >= copies) mask |= Bit(card / kSuitCount);
  }
  return mask;
}

int Hand::RankCount(int copies) const { return std::popcount(RankMask(copies)); }

int Hand::CountOf(int rank) const { return std::popcount(SuitsOf(cardMask_, rank)); }

bool Hand::IsOneSuit() const {
  return !cards_.empty() && std::ranges::all_of(cards_, [&](int card) {
    return BaseCard(card).GetSuit() == BaseCard(cards_.front()).GetSuit();
  });
}

std::vector<int> Hand::Ranks() const {
  std::vector<int> ranks;
  for (const int card : cards_) {
    if (std::ranges::count(ranks, card / kSuitCount) == 0) ranks.push_back(card / kSuitCount);
  }
  return ranks;
}

Combinations Hand::Sets(int rank, int size) const {
  Combinations sets;
  const unsigned held = SuitsOf(cardMask_, rank);
  // Each value is a set of suits, and counting down puts higher suits first. With all four held,
  // pairs come as 1100, 1010, 1001, 0110, 0101, 0011.
  for (unsigned suits = kAllSuits; suits != 0; --suits) {
    if ((suits & held) != suits || std::popcount(suits) != size) continue;
    Cards& set = sets.emplace_back();
    for (int suit = kSuitCount - 1; suit >= 0; --suit) {
      if (suits & Bit(suit)) set.push_back(rank * kSuitCount + suit);
    }
  }
  return sets;
}

Combinations Hand::Sets(int size) const {
  Combinations sets;
  for (const int rank : Ranks()) Append(sets, Sets(rank, size));
  return sets;
}

bool Hand::Holds(Run run, int copies) const { return (run.RankMask() & ~RankMask(copies)) == 0; }

Combinations Hand::Runs(Run run, int copies) const {
  // Makes sure that every rank of the run has enough cards. A run of length 0 passes and gives one
  // empty combination.
  if (!Holds(run, copies)) return {};
  std::vector<Combinations> choices;
  std::size_t total = 1;
  for (int step = 0; step < run.length; ++step) total *= choices.emplace_back(Sets(run.RankAt(step), copies)).size();

  Combinations runs(total);
  for (std::size_t number = 0; number < total; ++number) {
    runs[number].reserve(choices.size() * static_cast<std::size_t>(copies));
    // The number is read as digits, one per rank, each with as many values as that rank has sets.
    // With 2 and 3 sets, number 3 takes set 1 of the first rank and, after 3 / 2 = 1, set 1 of the
    // second.
    std::size_t digits = number;
    for (const Combinations& sets : choices) {
      std::ranges::copy(sets[digits % sets.size()], std::back_inserter(runs[number]));
      digits /= sets.size();
    }
  }
  return runs;
}

void Append(Combinations& to, Combinations more) { std::ranges::move(more, std::back_inserter(to)); }

}  // namespace ZUVI::CARD
