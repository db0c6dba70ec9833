/*
 * Runs the sandbox's features on one thread and gives them the clock, commands, database and
 * network that they share. Features enter a registry through `Register`, and the constructor
 * starts them from it; a feature that asks for another gets it through `Obtain`, which makes it on
 * the spot if it does not exist yet. Network handlers run inside `Network::Wait` and timers inside
 * `AdvanceTo`. Teardown takes the features first, newest to oldest, and then the links.
 */
#include "sandbox/core/sandbox.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <future>

#include "base/text.h"
#include "sandbox/core/network.h"
#include "sandbox/core/wire_log.h"
#include "sandbox/core/words.h"

namespace ZUVI::sandbox {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// A local static, because `Register` runs while the statics of other source files are initialised,
// and the map must exist by then. Its order by name is the order of starting.
std::map<std::string, Sandbox::Starter, std::less<>>& Registry() {
  static std::map<std::string, Sandbox::Starter, std::less<>> starters;
  return starters;
}

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The cast keeps bytes from 0x80 up from being sign-extended where `char` is signed, which would
  // change the hash.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return hash;
}

}  // namespace

std::size_t Network::Wait(double seconds) {
  io.restart();
  std::size_t ran = io.run_one_for(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(std::max(seconds, 0.0))));
  // The context stops when it runs out of work, and `poll` on a stopped context runs nothing,
  // hence the second restart.
  io.restart();
  return ran + io.poll();
}

tcp::acceptor Network::Listen(std::uint16_t port, std::string_view what) {
  tcp::acceptor acceptor(io);
  const tcp::endpoint endpoint(asio::ip::make_address(Link::kHost), port);
  boost::system::error_code failure;
  acceptor.open(endpoint.protocol(), failure);
  if (!failure) acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
  if (!failure) acceptor.bind(endpoint, failure);
  if (!failure) acceptor.listen(asio::socket_base::max_listen_connections, failure);
  if (failure) {
    throw std::runtime_error(fmt::format("the {} server cannot listen on port {}: {}", what, port, failure.message()));
  }
  return acceptor;
}

bool Sandbox::Register(std::string_view name, Starter starter) noexcept {
  Registry().emplace(std::string(name), starter);
  return true;
}

Sandbox::Sandbox(SandboxOptions options)
    : options_(std::move(options)),
      clock_(options_.unixStart),
      database_(options_.database),
      wireLog_(std::make_unique<WireLog>(options_.wireLog)),
      network_(std::make_unique<Network>()) {
  commands_.Add("time", "the sandbox's seconds since it started", [this] { return clock_.Now(); });
  commands_.Add("seed", "the seed of the sandbox's random draws", [this] { return options_.seed; });
  commands_.Add("settings", "the client's settings that lead to this sandbox", [this] {
    std::string lines;
    for (const auto& [name, value] : advertised_) lines += fmt::format("{}={}\n", name, value);
    if (!lines.empty()) lines.pop_back();
    return lines;
  });
  try {
    for (const auto& [name, starter] : Registry()) starter(*this);
  } catch (...) {
    // No destructor runs for an object whose constructor threw, so the features already made are
    // taken down in order here.
    DestroyFeatures();
    throw;
  }
}

Sandbox::~Sandbox() { DestroyFeatures(); }

void Sandbox::DestroyFeatures() {
  // Those that were made last may use the others.
  while (!features_.empty()) features_.pop_back();
  featuresByType_.clear();
  links_.clear();
}

Feature& Sandbox::Obtain(std::type_index type, std::unique_ptr<Feature> (*make)(Sandbox&)) {
  if (const auto found = featuresByType_.find(type); found != featuresByType_.end()) {
    if (!found->second) throw std::logic_error(fmt::format("the sandbox's feature {} uses itself", type.name()));
    return *found->second;
  }
  // The null marks a feature under construction. If A's constructor asks for B and B's asks for A,
  // the second request for A finds the null and throws instead of recursing without end.
  featuresByType_[type] = nullptr;
  std::unique_ptr<Feature> feature;
  try {
    feature = make(*this);
  } catch (...) {
    featuresByType_.erase(type);
    throw;
  }
  Feature& made = *feature;
  // Added only once constructed, so whatever its constructor used stands before it, which is the
  // order `DestroyFeatures` relies on.
  features_.push_back(std::move(feature));
  featuresByType_[type] = &made;
  return made;
}

Random Sandbox::MakeRandom(std::string_view stream) const {
  return Random(options_.seed * 0x9e3779b97f4a7c15 ^ Fnv1a(stream));
}

Link& Sandbox::Listen(LinkOptions options) {
  return *links_.emplace_back(std::make_unique<Link>(*this, std::move(options)));
}

std::vector<std::string> Sandbox::TakeComplaints() { return std::exchange(complaints_, {}); }

std::string Sandbox::Run(std::string_view line) {
  // The sandbox's state belongs to its thread: a command from another waits for that thread's next poll, as the
  // console's lines do.
  if (std::this_thread::get_id() != thread_) {
    std::packaged_task<std::string()> task([this, text = std::string(line)] { return Run(text); });
    std::future<std::string> printed = task.get_future();
    boost::asio::post(network_->io, std::move(task));
    // Blocks until the sandbox's thread polls. The future also carries an exception back, so a
    // `CommandError` is thrown here, in the caller's thread.
    return printed.get();
  }
  return commands_.Run(TextsOf(SplitWords(line)));
}

void Sandbox::AdvanceTo(double time) {
  // A timer that throws is already off the queue, so this ends.
  while (!Guard("a timer", [&] { clock_.AdvanceTo(time); })) {
  }
}

bool Sandbox::Guard(std::string_view doing, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Complain("{}: {}", doing, failure.what());
  } catch (...) {
    Complain("{}: an unknown exception", doing);
  }
  return false;
}

}  // namespace ZUVI::sandbox
