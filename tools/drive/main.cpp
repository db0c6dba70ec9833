// zuvi-drive: plays a journey against the sandbox. See docs/journeys.md.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "tools/drive/driver.h"

int main(int argc, char** argv) {
  using namespace ZUVI::drive;
  // The last argument, 0, keeps a value that the environment already holds, so a caller can still
  // choose another driver.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  DriveOptions options{.shared = std::filesystem::path(ZUVI_SOURCE_FOLDER) / "tests/journeys/shared"};
  std::string journey;
  CLI::App command("zuvi-drive, which plays a journey through the client against the sandbox");
  command.add_option("--profile", options.profile, "The client's profile folder; a fresh one when not given");
  command.add_option("--seed", options.seed, "The seed of the client's and the sandbox's random draws");
  command.add_option("--wire-log", options.wireLog, "Writes what the sandbox received and sent, a JSON object a line");
  command.add_option("--shots", options.shots, "Where pictures go");
  command.add_flag("--window", options.window, "Draws into a real window, on the display that DISPLAY names");
  command.add_option("--slow-logic", options.slowLogic,
                     "Prints each frame whose logic took more than this many milliseconds of the processor");
  command.add_option("FILE", journey, "The journey; - reads standard input")->required();
  // The macro returns from main by itself on --help or bad arguments.
  CLI11_PARSE(command, argc, argv);
  // The video driver has to be settled before the Driver below starts the client. A real window
  // drops any value inherited from the environment.
  if (options.window) {
    unsetenv("SDL_VIDEODRIVER");
  } else {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  // Asks whether the option was given, since options.shots has a default of its own. A program at
  // /w/out/bin/zuvi-drive playing a/login.journey writes to /w/out/shots/login.
  if (!command.count("--shots")) {
    const std::string stem = journey == "-" ? "stdin" : std::filesystem::path(journey).stem().string();
    options.shots = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "shots" / stem;
  }

  try {
    // Parsed first, so that a malformed journey ends the run before the sandbox and the client
    // start.
    const auto steps = ReadJourney(journey);
    Driver driver(options);
    const bool passed = driver.Run(steps);
    std::printf("%s: %s\n", journey.c_str(), passed ? "passed" : "failed");
    return passed ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "zuvi-drive: %s\n", failure.what());
    return 1;
  }
}
