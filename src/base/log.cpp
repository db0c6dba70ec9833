/*
 * Formats each message on the calling thread, then, under one lock, passes it to a spdlog logger
 * and to the registered listeners. A single Outputs object, built on first use, holds the lock,
 * the sinks and the listener list. The logger lets every level through, and each sink applies its
 * own threshold.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace ZUVI::Log {
namespace {

constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOldFiles = 1;

spdlog::level::level_enum ToSpdlog(Level level) {
  // Indexed by the value of Level, so the order must follow that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

struct Outputs {
  Outputs() {
    console->set_level(spdlog::level::warn);
    console->set_pattern("%^%l%$: %v");
    logger.set_level(spdlog::level::debug);
    logger.flush_on(spdlog::level::info);
  }

  // Recursive because SetFile warns while holding it, and a listener may itself log. It also
  // guards the `_st` sinks, which do no locking of their own.
  std::recursive_mutex mutex;
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  // Built from `console`, which must therefore be declared first.
  spdlog::logger logger{"zuvi", console};
  std::vector<const Listener::Callback*> listeners;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
  fmt::memory_buffer buffer;
  fmt::vformat_to(fmt::appender(buffer), format, arguments);

  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  // Passed as finished text, so braces in a message are not formatted a second time.
  outputs.logger.log(ToSpdlog(level), spdlog::string_view_t(buffer.data(), buffer.size()));
  for (const Listener::Callback* listener : outputs.listeners) (*listener)(level, {buffer.data(), buffer.size()});
}

void SetConsoleLevel(Level level) { TheOutputs().console->set_level(ToSpdlog(level)); }

void SetFile(const std::filesystem::path& file) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  // Drops any earlier file sink first, so a failed opening leaves just the console.
  outputs.logger.sinks() = {outputs.console};
  if (file.empty()) return;
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOldFiles);
    sink->set_level(spdlog::level::info);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
    outputs.logger.sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& failure) {
    Warn("No log file: {}", failure.what());
  }
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().listeners.push_back(&callback_);
}

Listener::~Listener() {
  const std::lock_guard lock(TheOutputs().mutex);
  // Holding the lock means no other thread is inside the callback while it is withdrawn.
  std::erase(TheOutputs().listeners, &callback_);
}

}  // namespace ZUVI::Log
