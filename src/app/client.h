// The whole client: a world with its platform, its content and its first scene, and the window that shows it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace ZUVI {

struct ClientOptions {
  /// Empty for a throw-away profile.
  std::filesystem::path profile;
  /// Where the packer wrote.
  std::filesystem::path content = DefaultContentFolder();
  /// Each "name=value"; they hold over the profile's settings.conf.
  std::vector<std::string> settings;
  std::uint64_t seed = 1;
  /// The date and time at the start; the system's when not given.
  std::optional<Clock::WallTime> wall_time;
  bool offscreen = false;

  /// The folder `content` beside the one that holds this program.
  static std::filesystem::path DefaultContentFolder();
};

class Client {
 public:
  /// Asks for the first scene, which the first frame loads. Throws, with a one-line reason, when it cannot start.
  explicit Client(const ClientOptions& options);

  World& world() { return world_; }
  Window& window() { return window_; }

  /// Plays in real time until the window is closed or the game asks to quit.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void WaitForNextFrame(std::chrono::steady_clock::time_point next);

  Window window_;
  World world_;
  std::uint64_t seen_actions_ = 0;
  std::uint64_t seen_written_ = 0;
  std::chrono::steady_clock::time_point last_busy_{};
};

}  // namespace ZUVI
