/*
 * Turns a command line into words and evaluates the comparisons that checks use. SplitWords scans
 * once from left to right and drops the quotes, leaving only the quoted flag to tell that they
 * were there. Compare relies on ToNumber for both sides to choose between numeric and text order.
 * Malformed quotes and unknown comparisons end in a CommandError, while text that is no number
 * just gives an empty result.
 */
#include "sandbox/core/words.h"

#include <array>
#include <charconv>

#include "base/text.h"
#include "sandbox/core/commands.h"

namespace ZUVI::sandbox {

std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (true) {
    while (at < line.size() && blank(line[at])) ++at;
    // A # ends the line only where a word would begin: a#b stays one word, and so does "#" in
    // quotes.
    if (at == line.size() || line[at] == '#') break;
    Word word;
    // Quoted and bare pieces that touch join into one word: a"b c"d gives ab cd.
    while (at < line.size() && !blank(line[at])) {
      const char c = line[at++];
      if (c == '"') {
        word.quoted = true;
        while (true) {
          if (at == line.size()) throw CommandError("a \" is not closed in: {}", line);
          const char inner = line[at++];
          if (inner == '"') break;
          if (inner == '\\' && at < line.size()) {
            const char escaped = line[at++];
            word.text += escaped == 'n' ? '\n' : escaped;
          } else {
            word.text += inner;
          }
        }
      } else if (c == '\'') {
        // The flag is set even when nothing is between the quotes, so '' still yields a word with
        // empty text.
        word.quoted = true;
        const std::size_t end = line.find('\'', at);
        if (end == std::string_view::npos) throw CommandError("a ' is not closed in: {}", line);
        word.text += line.substr(at, end - at);
        at = end + 1;
      } else {
        word.text += c;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> TextsOf(const std::vector<Word>& words) {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const Word& word : words) texts.push_back(word.text);
  return texts;
}

std::optional<double> ToNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so 5s is no number. The plus sign is removed above because
  // from_chars does not accept one.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {
constexpr std::array<std::string_view, 8> kComparisons = {"=", "!=", "<", "<=", ">", ">=", "contains", "lacks"};
}  // namespace

bool IsComparison(std::string_view word) { return std::ranges::find(kComparisons, word) != kComparisons.end(); }

bool Compare(std::string_view actual, std::string_view comparison, std::string_view wanted) {
  if (comparison == "contains") return Contains(actual, wanted);
  if (comparison == "lacks") return !Contains(actual, wanted);
  const auto a = ToNumber(actual);
  const auto b = ToNumber(wanted);
  // The order is -1, 0 or 1. As numbers 10 comes after 9 and 1.0 equals 1; as texts neither would
  // hold.
  const auto order = a && b                       ? (*a < *b   ? -1
                                                     : *a > *b ? 1
                                                               : 0)
                     : actual.compare(wanted) < 0 ? -1
                     : actual == wanted           ? 0
                                                  : 1;
  if (comparison == "=") return order == 0;
  if (comparison == "!=") return order != 0;
  if (comparison == "<") return order < 0;
  if (comparison == "<=") return order <= 0;
  if (comparison == ">") return order > 0;
  if (comparison == ">=") return order >= 0;
  throw CommandError("{} is not a comparison", comparison);
}

}  // namespace ZUVI::sandbox
