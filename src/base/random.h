// A seeded random source that gives the same numbers on every machine. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace ZUVI {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// 64 random bits (SplitMix64).
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  /// From `first` up to but not including `end`; `first` when that range is empty.
  int Int(int first, int end) {
    return end <= first ? first : static_cast<int>(first + std::int64_t(Next() % (std::int64_t{end} - first)));
  }
  /// From 0 up to but not including `count`.
  int Index(std::size_t count) { return Int(0, static_cast<int>(count)); }
  float Real(float low = 0, float high = 1) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
  }
  bool Chance(double probability) { return static_cast<double>(Next() >> 11) * 0x1p-53 < probability; }

  template <class Range>
  decltype(auto) Pick(Range& range) {
    if (std::empty(range)) throw std::out_of_range("nothing to pick from");
    return *std::next(std::begin(range), Index(std::size(range)));
  }

  template <class Range>
  void Shuffle(Range& range) {
    for (std::size_t left = std::size(range); left > 1; --left) std::swap(range[left - 1], range[Index(left)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace ZUVI
