#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/text.h"
#include "tools/packer/packer.h"

int main(int argc, char** argv) {
  using namespace ZUVI;
  tools::PackOptions options;
  std::pair<std::string, std::string> preview;
  CLI::App app("Packs the content of ZUVI");
  app.add_option("--sources", options.sources, "The content folder")->capture_default_str();
  app.add_option("--cache", options.cache, "Where costly results are kept")->capture_default_str();
  auto& task = *app.add_option_group("Task")->require_option(1);
  task.add_option("--out", options.output, "Packs everything into this folder");
  task.add_option("--preview", preview, "Draws the pictures of a sheet or an area into a PNG file");
  CLI11_PARSE(app, argc, argv);

  try {
    if (preview.first.empty()) {
      tools::Pack(options);
    } else if (!WriteWholeFile(std::filesystem::absolute(preview.second), tools::Preview(options, preview.first))) {
      throw std::runtime_error(preview.second + ": cannot be written");
    }
  } catch (const std::exception& error) {
    for (const std::string& line : Split(error.what(), '\n')) fmt::print(stderr, "error: {}\n", line);
    return 1;
  }
}
