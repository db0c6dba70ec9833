// A folder of packed content made up for a test, of this process alone since other checkouts run the tests too.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files.h"

namespace ZUVI::sandbox {

/// Content whose served files, by their path under `/files/`, hold the given texts; removed with the returned folder.
inline TemporaryFolder ServedFiles(const std::vector<std::pair<std::string_view, std::string_view>>& files) {
  TemporaryFolder content("zuvi-sandbox-test-");
  for (const auto& [path, text] : files) {
    const std::filesystem::path file = content.path() / "served" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  return content;
}

}  // namespace ZUVI::sandbox
