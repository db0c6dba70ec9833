#include "app/client.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "app/services.h"
#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/speakers.h"
#include "engine/content/prefab.h"
#include "engine/render/drawing_warm_up.h"
#include "engine/scene/frame_rate.h"
#include "engine/ui/sdl_input.h"
#include "platform/desktop/traffic.h"
#include "platform/profile.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kMinimisedNap{50};
constexpr std::chrono::milliseconds kNetworkNap{1};
constexpr std::chrono::milliseconds kAnswerWait{100};
/// A block this large or larger is mapped on its own, and goes back to the system as soon as it is freed.
constexpr int kMappedBlock = 1 << 20;

void OpenProfile(World& world, const ClientOptions& options) {
  if (!options.profile.empty()) world.Provide<Profile>(std::make_unique<Profile>(options.profile));
  const std::filesystem::path& folder = world.Service<Profile>().folder();
  Log::SetFile(folder / "zuvi.log");

  Settings& settings = world.Service<Settings>();
  settings.Load(folder / "settings.conf");
  for (const std::string& assignment : options.settings) {
    if (!settings.Assign(assignment)) throw std::runtime_error("a setting is written name=value");
  }
}

}  // namespace

std::filesystem::path ClientOptions::DefaultContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Client::Client(const ClientOptions& options) : window_({.offscreen = options.offscreen}), world_(options.seed) {
  // Pages of pictures, their copies on the software renderer and its work of a frame are megabytes each. Left to
  // itself the allocator raises the size from which it maps a block on its own to that of the largest mapped block
  // freed, and from then on keeps such blocks in its heap, whose freed pages stay resident for whatever comes next.
  mallopt(M_MMAP_THRESHOLD, kMappedBlock);
  if (!options.offscreen) world_.Service<Audio>().SetSpeakers(OpenSpeakers());
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  world_.clock().SetWallTime(options.wall_time.value_or(now));
  world_.Provide<ScreenCapture>(std::make_unique<ScreenCapture>(window_));
  world_.Provide<DrawingWarmUp>(std::make_unique<DrawingWarmUp>());
  world_.Provide<Screen>(std::make_unique<WindowScreen>(window_));
  try {
    OpenProfile(world_, options);
  } catch (const ProfileError& failure) {
    // Said where the player looks, in a box over the window, before the program ends; the log has it too.
    if (!options.offscreen) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZUVI", failure.what(), SDL_GL_GetCurrentWindow());
    }
    throw;
  }
  OpenContent(options.content);
  StartServices(world_);
}

void Client::Run() {
  // A frame of no time puts the first scene in place before anything is drawn, so that the scene's wait takes in the
  // first drawing, the slowest of all.
  world_.Step(0);
  SteadyClock::time_point last = SteadyClock::now();
  while (!world_.quit_requested()) {
    const SteadyClock::time_point now = SteadyClock::now();
    double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
    // The time away has passed by the moment that the components hear of the return.
    if (world_.paused()) world_.clock().Skip(std::exchange(seconds, 0));

    window_.PollEvents([this](const SDL_Event& event) { Handle(event); });
    if (world_.paused()) {
      std::this_thread::sleep_for(kMinimisedNap);
      continue;
    }
    world_.Step(seconds);
    SyncTextInput(window_, world_.Service<Input>());
    Guard("Drawing", [this] { window_.Draw(world_); });
    WaitForNextFrame(now + std::chrono::duration_cast<SteadyClock::duration>(
                               std::chrono::duration<double>(1.0 / world_.Service<FrameRate>().limit)));
  }
}

void Client::WaitForNextFrame(SteadyClock::time_point next) {
  // While something is under way the network goes on moving in the wait, so that an answer that comes meanwhile is
  // delivered in the next frame rather than in the one after: start-up's requests follow one another. The frame drawn
  // last goes to the window once the renderer has filled it, if that is before the next one begins, and otherwise as
  // the next one begins to be drawn.
  Traffic& traffic = world_.Service<Traffic>();
  for (bool unshown = !window_.ShowIfFilled();; unshown = unshown && !window_.ShowIfFilled()) {
    const bool underway = traffic.requests > 0 || traffic.handshakes > 0 || traffic.unwritten > 0 ||
                          traffic.actions != seen_actions_ || traffic.written != seen_written_;
    if (underway) {
      seen_actions_ = traffic.actions;
      seen_written_ = traffic.written;
      last_busy_ = SteadyClock::now();
    }
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= next) return;
    // An answer takes a moment: what was sent is followed a little while after it went out.
    const bool answering = now - last_busy_ <= kAnswerWait;
    if (!answering && !unshown) return std::this_thread::sleep_until(next);
    std::this_thread::sleep_for(std::min<SteadyClock::duration>(kNetworkNap, next - now));
    if (answering) traffic.pump.Emit();
  }
}

void Client::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT || window_.AsksToClose(event)) return world_.RequestQuit();
  if (event.type != SDL_WINDOWEVENT) return FeedInput(event, window_, world_.Service<Input>());

  // Only minimising counts as leaving the game, so that two windows side by side both play.
  if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
    world_.SetFocused(false);
    world_.SetPaused(true);
  } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
    world_.SetPaused(false);
    world_.SetFocused(true);
  }
}

}  // namespace ZUVI
