// The sandbox on its own: the portal's servers on fixed loopback ports, and a console for control commands.
#include <CLI/CLI.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "sandbox/core/network.h"
#include "sandbox/core/sandbox.h"

int main(int argc, char** argv) {
  using namespace ZUVI::sandbox;
  using Steady = std::chrono::steady_clock;

  // The default folder is found from the program's own place, not the working directory:
  // /opt/zuvi/bin/zuvi-sandbox looks in /opt/zuvi/content. /proc/self/exe exists on Linux.
  SandboxOptions options{
      .content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content",
      .fixedPorts = true};
  bool ephemeral = false;
  CLI::App command("zuvi-sandbox, the local stand-in for the portal's servers");
  command.add_option("--seed", options.seed, "The seed of the sandbox's random draws");
  command.add_option("--database", options.database, "Where the state is kept; in memory when not given");
  command.add_option("--content", options.content, "The folder of the packed content, whose files are served");
  command.add_option("--wire-log", options.wireLog, "Writes what was received and sent, one JSON object a line");
  command.add_option("--web-port", options.webPort, "The web server's port");
  command.add_flag("--ephemeral", ephemeral, "Lets the system choose every port");
  // The macro returns from main on a bad option and after --help, so nothing has been started by
  // then.
  CLI11_PARSE(command, argc, argv);
  options.fixedPorts = !ephemeral;
  const auto wallStart = std::chrono::system_clock::now().time_since_epoch();
  options.unixStart = std::chrono::duration<double>(wallStart).count();

  // An optional lets the construction be guarded by the try block while the sandbox itself lives
  // on after it.
  std::optional<Sandbox> sandbox;
  try {
    sandbox.emplace(options);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "zuvi-sandbox: %s\n", failure.what());
    return 1;
  }
  std::printf("The sandbox serves these settings of the client:\n%s\nType help for the control commands.\n",
              sandbox->Run("settings").c_str());
  // Output to a pipe is buffered in blocks; without the flush, a program waiting for the settings
  // might not see them.
  std::fflush(stdout);

  bool quit = false;
  Network& network = sandbox->network();
  boost::asio::signal_set signals(network.io, SIGINT, SIGTERM);
  signals.async_wait([&](auto, int) { quit = true; });

  const auto run = [&](const std::string& line) {
    if (line == "quit" || line == "exit") return void(quit = true);
    // A command that fails is reported and the sandbox keeps running.
    try {
      const std::string printed = sandbox->Run(line);
      if (!printed.empty()) std::printf("%s\n", printed.c_str());
    } catch (const std::exception& failure) {
      std::printf("error: %s\n", failure.what());
    }
    std::fflush(stdout);
  };
  // The console reads on a thread of its own and hands each line to the sandbox's.
  std::thread([&network, run] {
    // The end of the input ends only this thread; the sandbox then runs on until a signal arrives.
    for (std::string line; std::getline(std::cin, line);) {
      // The line is copied into the posted task, as the loop overwrites its own string with the
      // next one.
      if (!line.empty()) boost::asio::post(network.io, [run, line] { run(line); });
    }
  }).detach();

  const Steady::time_point start = Steady::now();
  while (!quit) {
    const double now = std::chrono::duration<double>(Steady::now() - start).count();
    // A timer due in 0.03 seconds gives a wait of that length, an overdue one no wait, and one due
    // in 5 seconds a wait of 0.1, so the loop turns at least that often to check quit.
    const double due = sandbox->clock().NextDue().value_or(now + 0.1);
    network.Wait(std::clamp(due - now, 0.0, 0.1));
    // The time is read anew because the wait has used some up; the earlier value would leave the
    // clock behind.
    sandbox->AdvanceTo(std::chrono::duration<double>(Steady::now() - start).count());
    for (const std::string& complaint : sandbox->TakeComplaints())
      std::fprintf(stderr, "complaint: %s\n", complaint.c_str());
  }
  return 0;
}
