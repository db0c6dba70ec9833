// The client in a desktop window.
#include <CLI/CLI.hpp>
#include <random>

#include "app/client.h"
#include "base/log.h"
#include "platform/profile.h"

// Returns 0 after a normal run and 1 when starting or playing throws. Help and unreadable
// arguments return from within CLI11_PARSE, with the parser's own exit code and before any client
// exists.
int main(int argc, char** argv) {
  using namespace ZUVI;

  // Both are only defaults: --profile and --seed overwrite them during parsing.
  ClientOptions options{.profile = Profile::DefaultFolder(), .seed = std::random_device()()};
  std::string portal;
  bool verbose = false;

  CLI::App command("ZUVI, the game portal's client");
  command.add_option("--portal", portal, "The web service's address; short for --set portal=URL");
  command.add_option("--set", options.settings, "A setting, as name=value (see docs/settings.md)");
  command.add_option("--profile", options.profile, "The folder for settings, saved state and downloads");
  command.add_option("--content", options.content, "The folder of the packed content");
  command.add_option("--seed", options.seed, "The seed of the game's random numbers");
  command.add_flag("--verbose", verbose, "Print the whole log");
  CLI11_PARSE(command, argc, argv);

  // Goes in behind every --set, whatever the order on the command line.
  if (!portal.empty()) options.settings.push_back("portal=" + portal);
  if (verbose) Log::SetConsoleLevel(Log::Level::Debug);
  try {
    // The client is a temporary, so it is gone before the return, or before a failure is logged.
    Client(options).Run();
    return 0;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
  }
}
