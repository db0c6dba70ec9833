// The table of contents of a pack: the built-in one or a bundle.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {

/// The bundle name of the content that ships with the client, and its file in the packer's output.
inline constexpr std::string_view kBuiltInBundle = "built-in";
inline constexpr std::string_view kBuiltInFile = "built-in.pack";
inline constexpr std::string_view kThemeArea = "theme";

struct PackEntry {
  std::string kind;
  std::string area;
  std::string name;
  /// The file of the pack that holds the resource, if any. Definitions written as XML share their source file.
  std::string file{};
  std::string details{};

  std::string Id() const { return area + '/' + name; }
};

struct PackIndex {
  static constexpr const char* kFileName = "index";

  /// For each area, the areas in which its names are looked up, nearest first.
  std::map<std::string, std::vector<std::string>, std::less<>> lookups;
  /// For each area that holds a game's content, that game's id: the name of the game's own bundle.
  std::map<std::string, std::string, std::less<>> games;
  std::vector<PackEntry> entries;

  std::string Write() const;
  /// Throws a ContentError that names `pack`.
  static PackIndex Parse(std::string_view text, std::string_view pack);
};

/// "games/cards" for "games/cards/kit"; empty for a top-level area.
std::string_view ParentArea(std::string_view area);

}  // namespace ZUVI
