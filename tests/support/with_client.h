// Runs a blocking client on a thread of its own, while the test's thread runs the sandbox.
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/core/network.h"
#include "sandbox/core/sandbox.h"

namespace ZUVI::sandbox {

/// Polls the sandbox and moves its clock by `step` at a time until `client` returns, for 20 s at most.
template <class Client>
void WithClient(Sandbox& sandbox, Client client, double step = 0.05) {
  std::atomic<bool> done = false;
  std::exception_ptr failure;
  std::thread thread([&] {
    try {
      client();
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  const auto start = std::chrono::steady_clock::now();
  while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    sandbox.network().Wait(0.01);
    sandbox.AdvanceTo(sandbox.clock().Now() + step);
  }
  thread.join();
  if (failure) std::rethrow_exception(failure);
}

/// Polls the sandbox, with its clock standing, until `ready` holds or `seconds` of real time pass; says which.
template <class Ready>
bool PollUntil(Sandbox& sandbox, Ready ready, double seconds = 5) {
  const auto start = std::chrono::steady_clock::now();
  while (!ready()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
    sandbox.network().Wait(0.01);
  }
  return true;
}

/// The sandbox's complaints, polling until `count` of them have come, since a client may leave before the sandbox
/// has read its last messages; fewer if they do not come within `seconds`.
inline std::vector<std::string> CollectComplaints(Sandbox& sandbox, std::size_t count, double seconds = 5) {
  std::vector<std::string> complaints;
  PollUntil(
      sandbox,
      [&] {
        for (std::string& complaint : sandbox.TakeComplaints()) complaints.push_back(std::move(complaint));
        return complaints.size() >= count;
      },
      seconds);
  return complaints;
}

}  // namespace ZUVI::sandbox
