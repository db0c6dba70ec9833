// The local stand-in for the portal's servers: what all of its features share, and how one is added.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

#include "base/random.h"
#include "sandbox/core/clock.h"
#include "sandbox/core/commands.h"
#include "sandbox/core/database.h"
#include "sandbox/core/link.h"

namespace ZUVI::sandbox {

class Feature;
class Network;
class WireLog;

struct SandboxOptions {
  std::uint64_t seed = 1;
  std::filesystem::path content{};   ///< The packed content, served as static files.
  std::filesystem::path database{};  ///< Empty: in memory.
  std::filesystem::path wireLog{};   ///< Empty: none.
  bool fixedPorts = false;           ///< Whether servers take the ports they ask for, or ephemeral ones.
  std::uint16_t webPort = 8470;
  double unixStart = 1'781'524'800;  ///< The wall time at which the clock starts: 2026-06-15 12:00 UTC.
};

/// Everything runs on one thread. An exception from a handler or a timer becomes a complaint.
class Sandbox {
 public:
  using Starter = void (*)(Sandbox&);

  /// Starts every registered feature, in the order of their names.
  explicit Sandbox(SandboxOptions options = {});
  ~Sandbox();

  /// The one instance of a feature, constructed on first use.
  template <class T>
  T& Get() {
    return static_cast<T&>(
        Obtain(typeid(T), [](Sandbox& self) -> std::unique_ptr<Feature> { return std::make_unique<T>(self); }));
  }

  const SandboxOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  Commands& commands() { return commands_; }
  Database& database() { return database_; }
  WireLog& wireLog() { return *wireLog_; }
  Network& network() { return *network_; }

  /// A random source that depends on the seed and `stream` alone, so that features don't disturb each other's draws.
  Random MakeRandom(std::string_view stream) const;

  /// Opens a WebSocket server, which lives as long as the sandbox.
  Link& Listen(LinkOptions options);

  /// Says which value a setting of the client must have to reach this sandbox, such as an address.
  void Advertise(std::string setting, std::string value) { advertised_[std::move(setting)] = std::move(value); }
  const std::map<std::string, std::string>& advertised() const { return advertised_; }

  /// Reports something wrong that the client did. It fails a journey that does not expect it.
  template <class... Args>
  void Complain(fmt::format_string<Args...> format, Args&&... args) {
    complaints_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  std::vector<std::string> TakeComplaints();

  /// Runs a control command and returns what it prints. Throws `CommandError`. Called from another thread than the
  /// sandbox's own, such as a test's client, it runs on the sandbox's thread as that next polls its network, and waits.
  std::string Run(std::string_view line);
  /// Moves the clock to `time`, running the timers that are due.
  void AdvanceTo(double time);
  /// Runs `action` and turns an exception into a complaint about `doing`. Returns whether there was none.
  bool Guard(std::string_view doing, const std::function<void()>& action);

  static bool Register(std::string_view name, Starter starter) noexcept;

 private:
  Feature& Obtain(std::type_index type, std::unique_ptr<Feature> (*make)(Sandbox&));
  void DestroyFeatures();

  SandboxOptions options_;
  std::thread::id thread_ = std::this_thread::get_id();
  Clock clock_;
  Commands commands_;
  Database database_;
  std::map<std::string, std::string> advertised_;
  std::vector<std::string> complaints_;
  std::unique_ptr<WireLog> wireLog_;
  std::unique_ptr<Network> network_;
  std::vector<std::unique_ptr<Link>> links_;
  std::map<std::type_index, Feature*> featuresByType_;
  std::vector<std::unique_ptr<Feature>> features_;
};

/// A part of the sandbox. Its constructor takes the `Sandbox&` and adds its routes, links, timers and commands;
/// `ZUVI_SANDBOX_FEATURE(Type)` in its source file has it started. It outlives the features that use it while they
/// are constructed.
class Feature {
 public:
  explicit Feature(Sandbox& sandbox) : sandbox_(sandbox), timers_(sandbox.clock()) {}
  virtual ~Feature() = default;

  Sandbox& sandbox() const { return sandbox_; }
  Clock& clock() const { return sandbox_.clock(); }
  Database& database() const { return sandbox_.database(); }

  template <class... Args>
  void Complain(fmt::format_string<Args...> format, Args&&... args) const {
    sandbox_.Complain(format, std::forward<Args>(args)...);
  }

 protected:
  template <class T>
  T& Use() const {
    return sandbox_.Get<T>();
  }
  /// See `Commands::Add`.
  template <class Action>
  void Command(std::string_view usage, std::string help, Action action) {
    sandbox_.commands().Add(usage, std::move(help), std::move(action));
  }
  TimerId After(double seconds, std::function<void()> action) { return timers_.After(seconds, std::move(action)); }
  TimerId Every(double seconds, std::function<void()> action) { return timers_.Every(seconds, std::move(action)); }
  void Cancel(TimerId id) { timers_.Cancel(id); }

 private:
  Sandbox& sandbox_;
  Timers timers_;
};

}  // namespace ZUVI::sandbox

/// Has every sandbox start the feature `Type`, an unqualified name. Write it at namespace scope, with a semicolon.
#define ZUVI_SANDBOX_FEATURE(Type)                       \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::ZUVI::sandbox::Sandbox::Register(#Type, [](::ZUVI::sandbox::Sandbox& sandbox) { sandbox.Get<Type>(); })
