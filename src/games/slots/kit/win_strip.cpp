/*
 * Writes what won into a strip's nodes, found by path from `root`. Both forms overwrite what an
 * earlier call left: a line clears the strip first, and the rows beyond those given are hidden.
 */
#include "games/slots/kit/win_strip.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {

void ShowStripLine(Node& root, int count, std::string_view picture, std::string_view text, int icons) {
  ClearStripLine(root, icons);
  // A run longer than the strip is cut: a count of 5 with 3 icons shows Icon0 to Icon2.
  for (int k = 0; k < std::min(count, icons); ++k) {
    Node& icon = root.At("Strip/Icons/Icon" + std::to_string(k));
    icon.SetActive(true);
    SetPicture(icon, "", std::string(picture));
  }
  SetText(root, "Strip/Text", std::string(text));
}

void ClearStripLine(Node& root, int icons) {
  for (int k = 0; k < icons; ++k) SetVisible(root, "Strip/Icons/Icon" + std::to_string(k), false);
  SetText(root, "Strip/Text", "");
}

void ShowStripRows(Node& root, const std::vector<StripRow>& shown, int rows) {
  for (int row = 0; row < rows; ++row) {
    const std::string path = "Strip/Rows/Row" + std::to_string(row);
    const bool on = row < static_cast<int>(shown.size());
    SetVisible(root, path, on);
    if (!on) continue;
    SetPicture(root, path + "/Icon", shown[row].picture);
    SetText(root, path + "/Lines", shown[row].lines);
  }
}

}  // namespace ZUVI::SLOTS
