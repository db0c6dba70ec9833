// The strip under the reels that names what won, in one of two forms: one line at a time, its symbol as many times as
// it ran beside a text ("Strip/Icons/Icon<k>", "Strip/Text"), or each won symbol on a row of its own with its lines
// ("Strip/Rows/Row<n>", with "Icon" and "Lines").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {
class Node;
}

namespace ZUVI::SLOTS {

/// One won line: `count` icons of `picture` (at most `icons`) and its text.
void ShowStripLine(Node& root, int count, std::string_view picture, std::string_view text, int icons);
void ClearStripLine(Node& root, int icons);

struct StripRow {
  std::string picture;
  std::string lines;
};
/// Up to `rows` rows; the rest are hidden.
void ShowStripRows(Node& root, const std::vector<StripRow>& shown, int rows);

}  // namespace ZUVI::SLOTS
