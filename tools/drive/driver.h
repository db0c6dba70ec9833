// Plays journeys: the client and the sandbox in one process, over real loopback sockets, on the virtual clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/math.h"
#include "engine/scene/node.h"
#include "tools/drive/journey.h"

namespace ZUVI {
class Client;
namespace sandbox {
class Sandbox;
}
}  // namespace ZUVI

namespace ZUVI::drive {

struct DriveOptions {
  /// Empty: a fresh one, removed at the end.
  std::filesystem::path profile;
  std::uint64_t seed = 1;
  std::filesystem::path wireLog;
  /// Where `shot` writes, and the picture of a failing step.
  std::filesystem::path shots = "shots";
  /// Where `include NAME` finds NAME.journey.
  std::filesystem::path shared;
  /// Draws into a real window, which needs a display, and shows there each frame that `counts` draws.
  bool window = false;
  /// Above zero: prints each frame whose logic took more of the processor than this many milliseconds, with the
  /// monotonic clock's times of its start and end, so that a profile of the run can be cut to those frames.
  double slowLogic = 0;
};

/// Thrown by a step that fails.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  /// Starts the sandbox, then the client on a profile that leads to it. Throws when either cannot start.
  explicit Driver(DriveOptions options);
  ~Driver();

  /// Plays the steps in order; prints why and stops at the first that fails.
  bool Run(const std::vector<Step>& steps);

  /// For a benchmark that draws the client where a journey has led it.
  Client& client() { return *client_; }
  /// One frame of the virtual clock, the sandbox's answers included; `step` steps the world in place of the driver,
  /// so that a benchmark can time the client's own part.
  void Frame(const std::function<void()>& step);

 private:
  struct Target {
    Ref<Node> node;
    Vec2 point{0};
    std::string description;
  };
  struct Expected {
    bool complaint;
    std::string text;
    bool seen = false;
  };

  void Do(const Step& step);
  void StartClient();
  /// Ends the client, runs `meanwhile`, and starts the client again on the same profile.
  void Restart(const std::function<void()>& meanwhile = {});
  /// Spoils a file of the profile in place: its bytes random, cut in half, or none.
  void Damage(const std::filesystem::path& file, std::string_view how);
  /// Fills the profile's file system to the last byte with a file of its own, or removes that file again.
  void FillProfile(bool full);

  // Time.
  void Frame();
  void Frames(double seconds);
  void Settle();
  template <class Condition>
  bool Within(double seconds, Condition condition);

  // Targets and input.
  std::optional<Target> Find(const sandbox::Word& word);
  Target Resolve(const sandbox::Word& word, double seconds = 0);
  /// Where to touch the target, once it is in sight and nothing covers it.
  Vec2 TouchPoint(const sandbox::Word& word);
  void Tap(Vec2 point);
  /// Random taps, drags, back keys and typing; a quit starts the client again, as a player would.
  /// With `here`, the step ends as soon as the client has left the scene it began in.
  void Monkey(double seconds, std::uint64_t seed, bool here);

  // What a step shows.
  /// What the client holds: to see that going somewhere and back leaves it as it was.
  struct Counts {
    int nodes = 0;
    int tasks = 0;
    int textures = 0;
    double heapMegabytes = 0;
    double residentMegabytes = 0;
    double peakMegabytes = 0;
    /// The pages of pictures that a frame had to decode itself, since the client started.
    std::uint64_t decodedInFrames = 0;
    std::string Describe() const;
  };
  Counts Measure();
  /// The pages of which a frame drawn now shows a picture below half the page's size, so that the device keeps the
  /// page's smaller copy for it: in order of name.
  std::vector<std::string> PagesDrawnSmall();
  std::string Tree();
  std::filesystem::path Shot(const std::string& name);
  void CheckLogs();
  /// `expect sound NAME`: NAME was started where it could be heard since the last step that asked for it, or can be
  /// heard now. `expect silence`: nothing can be heard, nor was since the last sound step.
  void ExpectSound(const std::string& name);
  void ExpectSilence();
  /// `expect event NAME [TEXT]`: the analytics or the social network received the event NAME, with TEXT in what it
  /// was logged with, since the last event step.
  void ExpectEvent(const std::string& name, const std::string& parameter);
  std::string HeardSinceMark() const;

  DriveOptions options_;
  /// A fresh profile of the driver's own unless the options name one; it outlives the client and the sandbox.
  std::optional<TemporaryFolder> ownProfile_;
  std::filesystem::path profile_;
  std::unique_ptr<sandbox::Sandbox> sandbox_;
  std::unique_ptr<Client> client_;
  /// The first line of the event log that an `expect event` has not yet gone past.
  std::size_t eventMark_ = 0;
  double elapsed_ = 0;
  /// The traffic as the last frame left it, and when it last moved.
  std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, int, int, int> lastTraffic_{};
  std::chrono::steady_clock::time_point lastMove_{};
  std::vector<Expected> expected_;
  std::mutex logMutex_;
  std::vector<std::string> errors_;
  std::unique_ptr<Log::Listener> listener_;
  int depth_ = 0;
  /// Whether a picture fails when a text on it reaches out of its rectangle.
  bool textsFit_ = false;
  /// The window's size in points that `window` asked for, kept over a restart; empty for the client's own.
  std::optional<glm::ivec2> windowSize_;
  /// The slowest logic of a frame since the last `logic` step, in milliseconds of the thread's processor time, and
  /// where it was; the frames of a scene's first second, which builds what it shows, are not counted.
  double slowestLogic_ = 0;
  std::string slowestLogicAt_;
  const Node* lastScene_ = nullptr;
  double sceneCame_ = 0;
  /// The journey's first `counts`, which `counts level` compares with.
  std::optional<Counts> mark_;
  /// The longest that the handling of one frame from a server took since the mark, in milliseconds of real time, and
  /// the step it came in.
  double slowestFrame_ = 0;
  std::string slowestWhere_;
  /// The step being done, the innermost one inside an included journey.
  const Step* step_ = nullptr;
  /// How often each clip had been heard at the last sound step that asked for it, and at the last sound step.
  std::map<std::string, int, std::less<>> heardMark_;
  std::map<std::string, int, std::less<>> stepMark_;
};

}  // namespace ZUVI::drive
