/*
 * Reads a sheet line by line into rows, and reports a fault as a TextSheetError that names the
 * file and line. Cells cuts and trims a line while its escapes are still in place, and only then
 * does Unescape resolve them, so an escaped bar doesn't cut and \s keeps a blank at a text's edge.
 */
#include "base/text_sheet.h"

#include <fmt/format.h>

#include "base/text.h"

namespace ZUVI {
namespace {

/// Cuts at the bars that no backslash escapes.
std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '|') {
      cells.emplace_back();
      continue;
    }
    cells.back() += line[i];
    if (line[i] == '\\' && i + 1 < line.size()) cells.back() += line[++i];
  }
  for (std::string& cell : cells) cell = std::string(Trim(cell));
  return cells;
}

std::string Unescape(std::string_view cell, const std::string& where) {
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      text += cell[i];
      continue;
    }
    // A backslash at the cell's end becomes '\0' here, and throws like an unknown escape.
    switch (++i < cell.size() ? cell[i] : '\0') {
      case 'n': text += '\n'; break;
      case 's': text += ' '; break;
      case '|': text += '|'; break;
      default: throw TextSheetError(where + R"(: the escapes are \n, \s and \|)");
    }
  }
  return text;
}

}  // namespace

std::vector<TextSheetRow> ReadTextSheet(std::string_view bytes, std::string_view name) {
  std::vector<TextSheetRow> rows;
  int number = 0;
  for (const std::string& raw : Split(bytes, '\n')) {
    const std::string where = fmt::format("{}:{}", name, ++number);
    const std::string_view line = Trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> cells = Cells(line);
    if (!cells[0].empty()) rows.push_back({where, Unescape(cells[0], where), {}});
    if (rows.empty()) throw TextSheetError(where + ": texts without a key");
    TextSheetRow& row = rows.back();
    for (std::size_t i = 1; i < cells.size(); ++i) {
      // The raw cell is compared, and an = that is the row's first text stays an ordinary =. On a
      // continued line it repeats the first text of the key's row.
      const bool repeated = cells[i] == "=" && !row.texts.empty();
      row.texts.push_back(repeated ? row.texts.front() : Unescape(cells[i], where));
      row.repeated.push_back(repeated);
    }
  }
  return rows;
}

}  // namespace ZUVI
