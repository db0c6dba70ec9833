// Uniform draws of map entries and of texts.
#pragma once

#include <string>
#include <string_view>

#include "base/random.h"

namespace ZUVI {

/// Both throw for an empty map.
const auto& RandomKey(Random& random, const auto& map) { return random.Pick(map).first; }
const auto& RandomValue(Random& random, const auto& map) { return random.Pick(map).second; }

/// Small letters and digits; both lengths are included.
inline std::string GetRandomStringWithLength(Random& random, int shortest, int longest) {
  constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int left = random.Int(shortest, longest + 1); left > 0; --left) text += random.Pick(glyphs);
  return text;
}

}  // namespace ZUVI
