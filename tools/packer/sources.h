// The files of content/, and the areas that they belong to.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/format/pack_index.h"

namespace ZUVI::tools {

struct SourceFile {
  /// As messages name it: "content/lobby/art/icons.svg".
  std::string name;
  std::string area;
  /// Below the area's folder: "art/icons.svg".
  std::filesystem::path path;
  std::string bytes;
};

/// An area's manifest, with what it inherits from its parents.
struct Area {
  std::string bundle{kBuiltInBundle};
  bool scrambled = false;
  bool also_built_in = false;
  std::vector<std::string> groups;
  std::vector<std::string> uses;
  float scale = 1;
  std::string language = "DuvEz";
  /// The id of the game whose content this is; its bundle's name when that is a number.
  std::string game{};
};

struct Sources {
  /// Sorted by name, without the manifests.
  std::vector<SourceFile> files;
  std::map<std::string, Area, std::less<>> areas;
  /// Changes with any file.
  std::string digest;

  static Sources Read(const std::filesystem::path& folder);

  /// The areas in which the names of `area` are looked up, nearest first.
  std::vector<std::string> LookUps(std::string_view area) const;
};

/// Whether the area is content/sandbox/ or below it, whose files are served loose.
bool IsServedArea(std::string_view area);

}  // namespace ZUVI::tools
