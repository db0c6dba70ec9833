// The log. An error is a fault of ours and fails a journey; bad input that we drop is a warning.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace ZUVI::Log {

enum class Level { Debug, Info, Warn, Error };

/// Safe on any thread.
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Debug, format, fmt::make_format_args(arguments...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Info, format, fmt::make_format_args(arguments...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Warn, format, fmt::make_format_args(arguments...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Error, format, fmt::make_format_args(arguments...));
}

/// The least level that reaches standard error; warnings at first.
void SetConsoleLevel(Level level);
/// Also writes everything from `Info` up to `file`, which is rotated. An empty path closes it.
void SetFile(const std::filesystem::path& file);

/// Hears every line, of any level, for as long as it exists.
class Listener {
 public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Listener(Callback callback);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  Callback callback_;
};

}  // namespace ZUVI::Log
