// Plain points and sizes, as the fish room's records carry them.
#pragma once

#include <fmt/format.h>

#include <boost/describe/class.hpp>
#include <concepts>
#include <cstdint>
#include <string>

namespace ZUVI {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Point&) const = default;
};
BOOST_DESCRIBE_STRUCT(Point, (), (x, y))

struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const Size&) const = default;
};
BOOST_DESCRIBE_STRUCT(Size, (), (width, height))

struct FPoint {
  float x = 0;
  float y = 0;
  bool operator==(const FPoint&) const = default;
  std::string ToString() const { return fmt::format("({},{})", x, y); }
};
BOOST_DESCRIBE_STRUCT(FPoint, (), (x, y))

template <class T>
concept IntegerPair = std::same_as<T, Point> || std::same_as<T, Size>;

/// Works component by component, in 64 bits, so that a result out of range wraps and never traps.
template <IntegerPair T>
constexpr T Combine(T left, T right, auto operation) {
  const auto [a, b] = left;
  const auto [c, d] = right;
  return {static_cast<std::int32_t>(operation(std::int64_t{a}, std::int64_t{c})),
          static_cast<std::int32_t>(operation(std::int64_t{b}, std::int64_t{d}))};
}

template <IntegerPair T>
constexpr T operator+(T left, T right) {
  return Combine(left, right, [](auto a, auto b) { return a + b; });
}
template <IntegerPair T>
constexpr T operator-(T left, T right) {
  return Combine(left, right, [](auto a, auto b) { return a - b; });
}
template <IntegerPair T>
constexpr T operator*(T left, T right) {
  return Combine(left, right, [](auto a, auto b) { return a * b; });
}
/// A component divided by zero is zero.
template <IntegerPair T>
constexpr T operator/(T left, T right) {
  return Combine(left, right, [](auto a, auto b) { return b == 0 ? 0 : a / b; });
}

}  // namespace ZUVI
