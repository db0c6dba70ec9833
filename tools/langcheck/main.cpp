// zuvi-langcheck: reports on language files, such as those that a portal delivers.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/langcheck/check_json_lang.h"

// Declares the commands first and parses last. Parsing runs the chosen command's callback, so the
// checks themselves run inside the try below.
int main(int argc, char** argv) {
  CLI::App app("Reports on language files");
  app.require_subcommand(1);
  std::string output = "language-reports";
  app.add_option("--out", output, "The folder that receives the reports")->capture_default_str();

  std::string first;
  std::string second;
  // Made only when a callback runs, because `output` has its final value by then. A checker built
  // here at once would keep the default folder.
  const auto checker = [&] { return ZUVI::tools::CheckJsonLang(output, std::cout); };
  const auto command = [&](const char* name, const char* help, std::vector<const char*> inputs, auto run) {
    CLI::App* sub = app.add_subcommand(name, help)->callback(run);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      // The commands share `first` and `second`, which works because one of them runs. There is
      // room for two inputs: a third would also be stored in `second`.
      sub->add_option(inputs[i], i == 0 ? first : second)->required()->check(CLI::ExistingPath);
    }
  };
  command("all", "Compare every game's translations with its English file", {"folder"},
          [&] { checker().CheckAll(first); });
  command("compare", "Compare one translation with its reference", {"reference", "translation"},
          [&] { checker().Check(first, second); });
  command("khmer", "Count the recurring sequences of a Khmer file", {"file"}, [&] { checker().CheckCam(first); });
  command("unused", "List the keys that no source file names", {"file", "sources"},
          [&] { checker().CheckUnusedKey(first, second); });
  command("prune", "Write the portal's files without the listed keys", {"keys", "folder"},
          [&] { checker().RemoveUnusedKey(first, second); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError too; exit prints the text and returns the code to
    // end with, zero for help.
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "zuvi-langcheck: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
