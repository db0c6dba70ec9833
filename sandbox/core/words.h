// The words of a command line, and the comparisons that checks are written with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI::sandbox {

struct Word {
  std::string text;
  bool quoted = false;
};

/// Splits at blanks, up to a word that starts with `#`. Inside "double quotes", \" \\ and \n are escapes;
/// 'single quotes' hold their text as it stands. Throws `CommandError` when a quote is not closed.
std::vector<Word> SplitWords(std::string_view line);
std::vector<std::string> TextsOf(const std::vector<Word>& words);

std::optional<double> ToNumber(std::string_view text);

/// One of = != < <= > >= contains lacks.
bool IsComparison(std::string_view word);
/// Compares as numbers when both sides are numbers, else as texts.
bool Compare(std::string_view actual, std::string_view comparison, std::string_view wanted);

}  // namespace ZUVI::sandbox
