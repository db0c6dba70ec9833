#include "tools/packer/texts.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "base/text.h"
#include "base/text_sheet.h"
#include "engine/content/format/content_error.h"

namespace ZUVI::tools {
namespace {

constexpr const char* kLanguageArea = "language";
constexpr const char* kLanguageBundle = "language.u";
/// The columns of a sheet, as the language files' names spell them.
constexpr std::array<std::string_view, 5> kLanguages{"ENGLISH", "VIETNAMESE", "CHINESE", "CAM", "THAI"};

using Row = TextSheetRow;

/// The client's reader decodes no escapes, so a text holds real line feeds, and no straight quote.
std::string CurlQuotes(std::string_view text) {
  std::string curled;
  bool quoted = false;
  for (const char c : text) {
    if (c != '"') {
      curled += c;
    } else {
      quoted = !quoted;
      curled += quoted ? "“" : "”";
    }
  }
  return curled;
}

std::vector<Row> ReadSheet(const SourceFile& file) {
  if (DecodeFromUtf8(file.bytes) != file.bytes) throw ContentError(file.name, "is not UTF-8");
  std::vector<Row> rows;
  try {
    rows = ReadTextSheet(file.bytes, file.name);
  } catch (const TextSheetError& error) {
    throw ContentError(error.what());
  }
  for (Row& row : rows) {
    row.key = CurlQuotes(row.key);
    for (std::string& text : row.texts) text = CurlQuotes(text);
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

/// The words of three or more Latin letters, as they are written.
std::set<std::string> LatinWords(std::string_view text) {
  std::set<std::string> words;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && letter(text[end])) ++end;
    if (end - i >= 3) words.emplace(text.substr(i, end - i));
    i = end == i ? i + 1 : end;
  }
  return words;
}

/// Chinese, Khmer and Thai write no Latin words of their own: one that the English lacks is English left behind.
constexpr bool kWritesLatin[] = {true, true, false, false, false};

std::string FaultOf(const Row& row) {
  if (row.texts.size() > kLanguages.size()) return "has more than five texts";
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (i >= row.texts.size() || row.texts[i].empty()) return fmt::format("has no {} text", kLanguages[i]);
    if (Placeholders(row.texts[i]) != Placeholders(row.texts[0])) {
      return fmt::format("has other placeholders in {} than in {}", kLanguages[i], kLanguages[0]);
    }
    if (i == 0 || row.repeated[i]) continue;
    // A text copied from the English by mistake reads like one kept on purpose, so the sheet says which it is.
    if (row.texts[i] == row.texts[0] && !LatinWords(row.texts[0]).empty()) {
      return fmt::format("has the {} text in {}: write = where it stays so, as a name does", kLanguages[0],
                         kLanguages[i]);
    }
    if (kWritesLatin[i]) continue;
    const std::string english = ToLower(row.texts[0]);
    for (const std::string& word : LatinWords(row.texts[i])) {
      if (english.find(ToLower(word)) == std::string::npos) {
        return fmt::format("has the word '{}' in {}, which the {} text lacks", word, kLanguages[i], kLanguages[0]);
      }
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
    // The sandbox reads its own sheets; they are no texts of the client's.
    if (file.path.extension() != ".texts" || IsServedArea(file.area)) continue;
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
