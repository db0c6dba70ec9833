/*
 * Turns the command line into one of three tasks, a full pack, a preview picture or a sheet of
 * screenshots, and reports a failure of that task on stderr with exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/text.h"
#include "tools/packer/contact_sheet.h"
#include "tools/packer/packer.h"

int main(int argc, char** argv) {
  using namespace ZUVI;
  tools::PackOptions options;
  std::pair<std::string, std::string> preview;
  std::vector<std::string> screens;
  CLI::App app("Packs the content of ZUVI");
  app.add_option("--sources", options.sources, "The content folder")->capture_default_str();
  app.add_option("--cache", options.cache, "Where costly results are kept")->capture_default_str();
  // Exactly one of the options below must be given, so the branches further down can tell the task
  // by which variable was filled.
  auto& task = *app.add_option_group("Task")->require_option(1);
  task.add_option("--out", options.output, "Packs everything into this folder");
  task.add_option("--preview", preview, "Draws the pictures of a sheet or an area into a PNG file");
  task.add_option("--screens", screens,
                  "OUT FOLDER...: draws every PNG below the folders (such as the journeys' shots) into one PNG file")
      ->expected(2, -1);
  CLI11_PARSE(app, argc, argv);

  try {
    if (!screens.empty()) {
      // The parser demands at least two values, so `screens[0]`, the output file, exists and at
      // least one folder follows it.
      const std::vector<std::filesystem::path> folders(screens.begin() + 1, screens.end());
      if (!WriteWholeFile(std::filesystem::absolute(screens[0]), tools::DrawScreenSheet(folders))) {
        throw std::runtime_error(screens[0] + ": cannot be written");
      }
    } else if (preview.first.empty()) {
      // With neither `--screens` nor `--preview` filled, the task left is `--out`.
      tools::Pack(options);
    } else if (!WriteWholeFile(std::filesystem::absolute(preview.second), tools::Preview(options, preview.first))) {
      throw std::runtime_error(preview.second + ": cannot be written");
    }
  } catch (const std::exception& error) {
    // A message may span several lines; each gets its own prefix.
    for (const std::string& line : Split(error.what(), '\n')) fmt::print(stderr, "error: {}\n", line);
    return 1;
  }
}
