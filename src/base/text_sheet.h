// The sheets of texts: a key a row, with its texts in the languages side by side.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {

/// A fault of a sheet, said as "file:line: what".
class TextSheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TextSheetRow {
  std::string where;  ///< "file:line" of its key.
  std::string key;
  std::vector<std::string> texts;
  /// Whether each text was written "=": the first text kept on purpose, such as a name.
  std::vector<bool> repeated;
};

/// The rows of the sheet `bytes`, which came from the file `name`. A line is "key | text | text...", cut at the bars;
/// `\n`, `\s` and `\|` stand for a line feed, a blank and a bar, a text "=" says again the row's first text, and a
/// line whose key is empty goes on with the row above it. Blank lines and those that begin with `#` are skipped.
std::vector<TextSheetRow> ReadTextSheet(std::string_view bytes, std::string_view name);

}  // namespace ZUVI
