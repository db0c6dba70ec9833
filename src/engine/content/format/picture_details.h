// What a pack's index notes about pictures, their pages and picture fonts, as JSON.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <string>

namespace ZUVI {

inline constexpr const char* kPageKind = "page";
inline constexpr const char* kPictureKind = "picture";
inline constexpr const char* kFontKind = "font";

/// The entry's file holds the page's pixels.
struct PageDetails {
  int width = 0;
  int height = 0;
  bool tile = false;
};
BOOST_DESCRIBE_STRUCT(PageDetails, (), (width, height, tile))

struct PictureDetails {
  std::string page;              ///< Its name in the picture's area.
  std::array<int, 4> region{};   ///< x, y from the page's top left corner, width, height.
  std::array<float, 2> size{};   ///< Logical pixels.
  std::array<float, 4> slice{};  ///< Left, top, right, bottom.
  std::array<float, 2> pivot{0.5f, 0.5f};
};
BOOST_DESCRIBE_STRUCT(PictureDetails, (), (page, region, size, slice, pivot))

struct FontDetails {
  std::string characters;
  float height = 0;
  float spacing = 0;
};
BOOST_DESCRIBE_STRUCT(FontDetails, (), (characters, height, spacing))

/// The name of the picture that shows one character of a font.
inline std::string GlyphName(const std::string& font, char32_t character) {
  return font + '#' + std::to_string(character);
}

}  // namespace ZUVI
