// Developers' reports on the labels of the loaded scenes: which fonts they use, and which hold text beyond ASCII.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

namespace ReplaceFontUtils {

/// Every label of the loaded scenes, inactive ones too, gets the built-in typeface.
void ReplaceAllWithArial();
/// Logs each label's text, and warns of each that holds a character beyond ASCII, naming its node.
void CheckNotAsciiText();

}  // namespace ReplaceFontUtils

/// Lists the fonts that labels use: <node script="FindTextFont" path="reports/"/>, a folder under the profile's.
class FindTextFont : public Component {
 public:
  void Read(const Markup& markup);

  /// Writes the names, one a line, to "fontFind.txt" in that folder, and returns them.
  std::vector<std::string> FindObject();

 private:
  std::filesystem::path _pathSave;
};

}  // namespace ZUVI
