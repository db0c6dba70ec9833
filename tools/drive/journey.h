// A journey's text: one command a line, `#` comments.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sandbox/core/words.h"

namespace ZUVI::drive {

struct Step {
  std::string file;
  int line = 0;
  std::string text;
  std::vector<sandbox::Word> words;

  std::string Where() const { return file + ":" + std::to_string(line); }
};

/// Throws `std::runtime_error` naming the file and line of a quote that is not closed.
std::vector<Step> ParseJourney(std::string_view text, const std::string& file);
/// `-` reads standard input.
std::vector<Step> ReadJourney(const std::filesystem::path& file);

}  // namespace ZUVI::drive
