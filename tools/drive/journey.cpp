/*
 * Turns a journey's text into steps: ReadJourney gathers the whole text from a file or standard
 * input, and ParseJourney splits it into lines and each line into words.
 */
#include "tools/drive/journey.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "base/text.h"
#include "sandbox/core/commands.h"

namespace ZUVI::drive {

std::vector<Step> ParseJourney(std::string_view text, const std::string& file) {
  std::vector<Step> steps;
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    // Counts blank lines too, so that a step's number matches the line in the file.
    ++number;
    try {
      std::vector<sandbox::Word> words = sandbox::SplitWords(line);
      // A line without words gives no step.
      if (!words.empty()) steps.push_back({file, number, std::string(Trim(line)), std::move(words)});
    } catch (const sandbox::CommandError& failure) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file, number, failure.what()));
    }
  }
  return steps;
}

std::vector<Step> ReadJourney(const std::filesystem::path& file) {
  std::stringstream text;
  // The path "-" is compared before anything is opened.
  if (file == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    text << in.rdbuf();
  }
  return ParseJourney(text.str(), file == "-" ? "(standard input)" : file.string());
}

}  // namespace ZUVI::drive
