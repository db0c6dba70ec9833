#include "tools/packer/texts.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "base/text.h"
#include "engine/content/format/content_error.h"

namespace ZUVI::tools {
namespace {

constexpr const char* kLanguageArea = "language";
constexpr const char* kLanguageBundle = "language.u";
/// The columns of a sheet, as the language files' names spell them.
constexpr std::array<std::string_view, 5> kLanguages{"ENGLISH", "VIETNAMESE", "CHINESE", "CAM", "THAI"};

struct Row {
  std::string where;
  std::string key;
  std::vector<std::string> texts;
};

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

/// The client's reader decodes no escapes, so a text holds real line feeds, and neither backslash nor straight quote.
std::string Unescape(std::string_view cell, const std::string& where) {
  std::string text;
  bool quoted = false;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '"') {
      quoted = !quoted;
      text += quoted ? "“" : "”";
    } else if (cell[i] != '\\') {
      text += cell[i];
    } else {
      switch (++i < cell.size() ? cell[i] : '\0') {
        case 'n': text += '\n'; break;
        case 's': text += ' '; break;
        case '|': text += '|'; break;
        default: throw ContentError(where, R"(the escapes are \n, \s and \|)");
      }
    }
  }
  return text;
}

std::vector<Row> ReadSheet(const SourceFile& file) {
  if (DecodeFromUtf8(file.bytes) != file.bytes) throw ContentError(file.name, "is not UTF-8");
  std::vector<Row> rows;
  int number = 0;
  for (const std::string& raw : Split(file.bytes, '\n')) {
    const std::string where = fmt::format("{}:{}", file.name, ++number);
    const std::string_view line = Trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> cells = Cells(line);
    if (!cells[0].empty()) rows.push_back({where, Unescape(cells[0], where), {}});
    if (rows.empty()) throw ContentError(where, "texts without a key");
    auto& texts = rows.back().texts;
    for (const std::string& cell : std::span(cells).subspan(1)) {
      texts.push_back(cell == "=" && !texts.empty() ? texts.front() : Unescape(cell, where));
    }
  }
  return rows;
}

/// The numbers of the "{0}" places.
std::set<int> Placeholders(std::string_view text) {
  std::set<int> numbers;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    text.remove_prefix(open + 1);
    if (const auto number = ParseNumber<int>(text.substr(0, text.find_first_of("}:,")))) numbers.insert(*number);
  }
  return numbers;
}

std::string FaultOf(const Row& row) {
  if (row.texts.size() > kLanguages.size()) return "has more than five texts";
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (i >= row.texts.size() || row.texts[i].empty()) return fmt::format("has no {} text", kLanguages[i]);
    if (Placeholders(row.texts[i]) != Placeholders(row.texts[0])) {
      return fmt::format("has other placeholders in {} than in {}", kLanguages[i], kLanguages[0]);
    }
  }
  return {};
}

}  // namespace

void PackTexts(Sources& sources, Products& products) {
  std::map<std::string, Row> known;
  std::map<std::string, std::set<std::string>> keysByGame;
  std::vector<std::string> problems;
  for (const SourceFile& file : sources.files) {
    if (file.path.extension() != ".texts") continue;
    const std::string& game = sources.areas.at(file.area).language;
    for (const Row& row : ReadSheet(file)) {
      const Row& first = known.try_emplace(row.key, row).first->second;
      std::string fault = FaultOf(row);
      // The client merges all games into one table, so either text could win.
      if (fault.empty() && first.texts != row.texts) fault = "has other texts at " + first.where;
      if (!fault.empty()) problems.push_back(fmt::format("{}: '{}' {}", row.where, row.key, fault));
      keysByGame[game].insert(row.key);
    }
  }
  if (!problems.empty()) throw ContentError(Join(problems, "\n"));

  sources.areas[kLanguageArea] = {.bundle = kLanguageBundle, .also_built_in = true, .groups = {"Language"}};
  for (const auto& [game, keys] : keysByGame) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      std::vector<std::string> members;
      for (const std::string& key : keys) members.push_back(fmt::format(R"("{}": "{}")", key, known[key].texts[i]));
      const std::string name = fmt::format("Language-{}-{}", game, kLanguages[i]);
      products.Add({"data", kLanguageArea, name}, Blob::Of("{\n" + Join(members, ",\n") + "\n}\n"), name);
    }
  }
}

}  // namespace ZUVI::tools
