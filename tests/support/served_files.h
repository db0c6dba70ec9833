// A folder of packed content made up for a test, of this process alone since other checkouts run the tests too.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace ZUVI::sandbox {

inline std::filesystem::path TemporaryPath(std::string_view name) {
  return std::filesystem::temp_directory_path() / fmt::format("zuvi-sandbox-test-{}-{}", getpid(), name);
}

/// Content whose served files, by their path under `/files/`, hold the given texts.
inline std::filesystem::path ServedFiles(std::string_view name,
                                         const std::vector<std::pair<std::string_view, std::string_view>>& files) {
  const std::filesystem::path content = TemporaryPath(name);
  for (const auto& [path, text] : files) {
    const std::filesystem::path file = content / "served" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  return content;
}

}  // namespace ZUVI::sandbox
