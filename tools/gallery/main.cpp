// zuvi-gallery: the client in a real window, on the Gallery scene.
#include <CLI/CLI.hpp>

#include "app/client.h"
#include "base/log.h"
#include "engine/scene/scenes.h"
#include "tools/gallery/gallery.h"

int main(int argc, char** argv) {
  using namespace ZUVI;
  ClientOptions options;
  CLI::App command("zuvi-gallery, the theme and the engine's features on one scene");
  command.add_option("--set", options.settings, "A setting, as name=value");
  command.add_option("--content", options.content, "The folder of the packed content");
  command.add_flag("--offscreen", options.offscreen, "Draws into no window");
  CLI11_PARSE(command, argc, argv);
  // What the Gallery reports, such as taps, goes to standard error.
  Log::SetConsoleLevel(Log::Level::Info);
  try {
    Client client(options);
    InstallGallery(options.content);
    client.world().Service<Scenes>().Load(kGalleryScene);
    client.Run();
    return 0;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
  }
}
