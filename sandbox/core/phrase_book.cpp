#include "sandbox/core/phrase_book.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "base/text_sheet.h"

namespace ZUVI::sandbox {

// The build writes the sheet into the sandbox, so that one started without the packed content, as in the unit
// tests, still speaks the player's language.
std::string_view PhraseBookSheet();

namespace {

constexpr char kSheetName[] = "content/sandbox/phrase_book.texts";

struct Book {
  std::deque<std::string> words;  ///< Where the rows' texts live: a deque keeps them in place as it grows.
  std::vector<Texts> rows;
  std::unordered_map<std::string_view, const Texts*> index;
};

Book Read(std::string_view sheet) {
  Book book;
  const auto keep = [&book](const std::vector<std::string>& texts, std::size_t i) {
    return book.words.emplace_back(i < texts.size() ? texts[i] : std::string()).c_str();
  };
  // The columns after the English key: Vietnamese, Chinese, Khmer, Thai. A missing one is left empty for the tests
  // to find.
  for (const TextSheetRow& row : ReadTextSheet(sheet, kSheetName)) {
    book.rows.push_back({.vi = keep(row.texts, 0),
                         .en = book.words.emplace_back(row.key).c_str(),
                         .zh = keep(row.texts, 1),
                         .km = keep(row.texts, 2),
                         .th = keep(row.texts, 3)});
  }
  for (const Texts& texts : book.rows) book.index.emplace(texts.en, &texts);
  return book;
}

const Book& TheBook() {
  static const Book book = [] {
    try {
      return Read(PhraseBookSheet());
    } catch (const TextSheetError& error) {
      Log::Error("sandbox: the phrase book is not read: {}", error.what());
      return Book{};
    }
  }();
  return book;
}

}  // namespace

Texts TextsOf(const json::Value& entry, std::string_view field, std::deque<std::string>& words) {
  const json::Value empty = json::Object{};
  const json::Value* each = json::Find(entry, field);
  const auto word = [&](std::string_view language) {
    return words.emplace_back(json::Get<std::string>(each ? *each : empty, language).value_or("")).c_str();
  };
  return Texts{word("vi"), word("en"), word("zh"), word("km"), word("th")};
}

std::string InLanguage(std::string_view language, const Texts& texts) {
  if (language == "vi") return texts.vi;
  if (language == "zh") return texts.zh;
  if (language == "km") return texts.km;
  if (language == "th") return texts.th;
  return texts.en;
}

std::string Say(std::string_view language, std::string_view english, std::initializer_list<std::string_view> values) {
  const auto& index = TheBook().index;
  const auto found = index.find(english);
  return Fill(found == index.end() ? std::string(english) : InLanguage(language, *found->second), values);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  // One pass, so that a value that holds a placeholder is not filled in its turn.
  std::string said;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
    const auto index =
        close == std::string::npos ? std::nullopt : ParseNumber<std::size_t>(text.substr(at + 1, close - at - 1));
    if (index && *index < values.size()) {
      said += values.begin()[*index];
      at = close + 1;
    } else {
      said += text[at++];
    }
  }
  return said;
}

std::span<const Texts> PhraseBook() { return TheBook().rows; }

}  // namespace ZUVI::sandbox
