// zuvi-pathconvert: converts authored fish paths between the forms that the room and the editor keep.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/pathconvert/path_convert.h"

// Runs one of three conversions of path files, chosen by subcommand. CLI11 calls the callbacks
// from within parse, once the options hold their values, so each callback copies them into its
// converter and runs it there. A failed conversion therefore surfaces in the same try block as a
// bad command line.
int main(int argc, char** argv) {
  CLI::App app("Converts authored fish paths");
  app.require_subcommand(1);
  std::string output = ".";
  app.add_option("--out", output, "The folder that receives the results")->capture_default_str();

  ZUVI::tools::PathConverter converter;
  std::vector<std::string> points, profiles;
  CLI::App* split = app.add_subcommand("split", "Split paths and speed profiles into point, speed and rotation files");
  split->add_option("--points", points, "Path files")->check(CLI::ExistingFile);
  split->add_option("--profiles", profiles, "Speed-profile files")->check(CLI::ExistingFile);
  split->callback([&] {
    converter.output = output;
    converter.datapoint_QVMR.assign(points.begin(), points.end());
    converter.dataOption_QVMR.assign(profiles.begin(), profiles.end());
    converter.Conver();
  });

  // Both subcommands below can bind this one variable, since exactly one subcommand runs.
  std::string file;
  app.add_subcommand("flatten", "Put every point of a path file at one height")
      ->callback([&] {
        converter.output = output;
        converter.ori_dataPoint = file;
        converter.SimplePath();
      })
      ->add_option("file", file)
      ->required()
      ->check(CLI::ExistingFile);
  app.add_subcommand("updown", "Lay the paths of an upright file down")
      ->callback([&] { ZUVI::tools::ConverPath2UpDown{file, output}.Convert(); })
      ->add_option("file", file)
      ->required()
      ->check(CLI::ExistingFile);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // This comes first because ParseError is itself a std::exception. A request for help also
    // arrives here, and exit prints it and returns 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "zuvi-pathconvert: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
