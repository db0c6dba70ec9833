/*
 * Finds the command that a list of words names, runs it and returns its printed text. Commands are
 * stored under the lower-case words that begin their usage; the words after the name go to the
 * action through `Arguments`, which hands them out in order. Bad input is reported as a
 * `CommandError`. `expect` is itself a command that runs another through `Run` and compares the
 * text it printed.
 */
#include "sandbox/core/commands.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "sandbox/core/words.h"

namespace ZUVI::sandbox {

std::string Arguments::Word() {
  if (Empty()) throw CommandError("a word is missing");
  return words_[next_++];
}

std::int64_t Arguments::Integer() {
  const std::string word = Word();
  if (const auto value = ParseNumber<std::int64_t>(word)) return *value;
  throw CommandError("{} is not a whole number", word);
}

int Arguments::Int() {
  const std::int64_t value = Integer();
  // Checked while still 64 bits wide: 2147483648 passes `Integer` but is refused here instead of
  // wrapping.
  if (value < INT32_MIN || value > INT32_MAX) throw CommandError("{} is too large", value);
  return static_cast<int>(value);
}

double Arguments::Number() {
  const std::string word = Word();
  if (const auto value = ToNumber(word)) return *value;
  throw CommandError("{} is not a number", word);
}

bool Arguments::Flag() {
  const std::string word = ToLower(Word());
  if (word == "on" || word == "true" || word == "yes" || word == "1") return true;
  if (word == "off" || word == "false" || word == "no" || word == "0") return false;
  throw CommandError("{} is not on or off", word);
}

std::string Arguments::Choice(std::initializer_list<std::string_view> choices) {
  std::string word = Word();
  if (std::ranges::find(choices, word) != choices.end()) return word;
  std::vector<std::string> names(choices.begin(), choices.end());
  throw CommandError("{} is not one of {}", word, Join(names, ", "));
}

// When the word differs, it stays in place for the next reader, which makes optional keywords
// possible.
bool Arguments::Take(std::string_view word) {
  if (Empty() || words_[next_] != word) return false;
  ++next_;
  return true;
}

std::vector<std::string> Arguments::Rest() {
  std::vector<std::string> rest(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
  next_ = words_.size();
  return rest;
}

namespace {

/// The lower-case words that begin a usage.
std::vector<std::string> NameOf(std::string_view usage) {
  std::vector<std::string> name;
  for (std::string& word : SplitNonEmpty(usage)) {
    // A capital, an opening bracket or a dot marks the first argument. "account get FIELD" gives
    // the name "account get", and "help [WORDS...]" gives "help".
    const bool argument =
        std::ranges::any_of(word, [](unsigned char c) { return std::isupper(c) || c == '[' || c == '.'; });
    if (argument) break;
    name.push_back(std::move(word));
  }
  return name;
}

}  // namespace

Commands::Commands() {
  Add("help [WORDS...]", "lists the commands, or those that begin with WORDS",
      [this](Arguments& arguments) { return Help(Join(arguments.Rest(), " ")); });
  Add("expect COMMAND... COMPARISON VALUE",
      "fails unless what COMMAND prints compares so: = != < <= > >= contains lacks",
      [this](Arguments& arguments) { Expect(arguments.Rest()); });
}

void Commands::Insert(std::string_view usage, std::string help, std::function<std::string(Arguments&)> action) {
  std::vector<std::string> name = NameOf(usage);
  if (name.empty()) throw std::logic_error(fmt::format("the command \"{}\" has no name", usage));
  // Adding a second command with the same name replaces the first.
  entries_[std::move(name)] = {std::string(usage), std::move(help), std::move(action)};
}

std::string Commands::Run(const std::vector<std::string>& words) {
  if (words.empty()) throw CommandError("no command was given");
  // Tries the longest name first. For "account get level" three words match nothing, then "account
  // get" is found and "level" becomes its argument.
  for (std::size_t length = words.size(); length > 0; --length) {
    const auto found =
        entries_.find(std::vector<std::string>(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(length)));
    if (found == entries_.end()) continue;
    Arguments arguments(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(length), words.end()));
    std::string printed = found->second.action(arguments);
    // Can be checked only after the action has run, since the action decides how many words it
    // takes. What it changed by then stays changed.
    if (!arguments.Empty()) {
      throw CommandError("\"{}\" takes no more words than {}", Join(arguments.Rest(), " "), found->second.usage);
    }
    return printed;
  }
  throw CommandError("there is no command \"{}\"; `help` lists them", Join(words, " "));
}

std::string Commands::Help(std::string_view prefix) const {
  std::string text;
  for (const auto& [name, entry] : entries_) {
    // Compares characters rather than whole words, so "acc" lists the account commands too, and an
    // empty prefix lists everything.
    if (!entry.usage.starts_with(prefix)) continue;
    text += fmt::format("{:<44} {}\n", entry.usage, entry.help);
  }
  if (text.empty()) throw CommandError("no command begins with \"{}\"", prefix);
  text.pop_back();
  return text;
}

void Commands::Expect(std::vector<std::string> words) {
  // Read from the end, because the command's length varies: in "account get level >= 5" the last
  // word is the value, the one before it the comparison, and the rest is run. The value is
  // therefore a single word.
  if (words.size() < 3 || !IsComparison(words[words.size() - 2])) {
    throw CommandError("write expect COMMAND... COMPARISON VALUE");
  }
  const std::string wanted = words.back();
  const std::string comparison = words[words.size() - 2];
  words.resize(words.size() - 2);
  const std::string actual = Run(words);
  if (!Compare(actual, comparison, wanted)) {
    throw CommandError("\"{}\" gives \"{}\", which is not {} \"{}\"", Join(words, " "), actual, comparison, wanted);
  }
}

}  // namespace ZUVI::sandbox
