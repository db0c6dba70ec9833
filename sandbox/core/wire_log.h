// What `--wire-log` writes: one JSON object a line for each WebSocket message and each web request.
#pragma once

#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>

namespace ZUVI::sandbox {

class WireLog {
 public:
  /// An empty path logs nothing.
  explicit WireLog(const std::filesystem::path& file);

  bool IsOn() const { return out_.is_open(); }
  void Message(std::string_view link, bool fromClient, std::string_view bytes);
  void Request(std::string_view link, bool fromClient, std::string_view url);

 private:
  std::ofstream out_;
};

}  // namespace ZUVI::sandbox
