/*
 * Reads a colour from text, first as a name from a fixed table and then as hexadecimal digits
 * behind a "#".
 */
#include "base/color.h"

#include <charconv>
#include <utility>

namespace ZUVI {
namespace {

// Compared exactly, so "White" is not found.
constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"red", Color::Hex(0xff0000)},
    {"green", Color::Hex(0x00c000)},
    {"lime", Color::Hex(0x00ff00)},
    {"blue", Color::Hex(0x0000ff)},
    {"cyan", Color::Hex(0x00ffff)},
    {"magenta", Color::Hex(0xff00ff)},
    {"yellow", Color::Hex(0xffff00)},
    {"orange", Color::Hex(0xffa500)},
    {"grey", Color::Hex(0x808080)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : kNamed) {
    if (text == name) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  // Three or four characters mean one digit a channel, six or eight mean two.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  // Alpha keeps its 255 when the text has no fourth channel.
  unsigned channels[] = {255, 255, 255, 255};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    // Reading must end exactly behind the channel's digits, which turns away "1g" as well as "g1".
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
    // Repeats the digit, as 8 * 17 = 136 = 0x88, so "#888" equals "#888888".
    if (digits == 1) channels[i] *= 17;
  }
  return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace ZUVI
