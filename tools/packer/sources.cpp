/*
 * Reads the content folder into files and areas, and answers in which areas a name is looked up.
 * Read sorts the paths and places each file in an area, and only then applies the manifests,
 * because a manifest may use an area that sorts after its own. Settings pass down the folders: an
 * area starts as a copy of its parent, and its manifest changes that copy.
 */
#include "tools/packer/sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/content/format/content_error.h"
#include "engine/content/format/xml.h"

namespace ZUVI::tools {
namespace {

namespace fs = std::filesystem;

bool BelongsToParent(const fs::path& folder) {
  static const std::set<fs::path> kFolders{"art", "clips", "data", "prefabs", "scenes", "sounds"};
  return kFolders.contains(folder);
}

// The area is the path down to the first folder that belongs to its parent: "lobby/art/icons.svg"
// gives area "lobby" and path "art/icons.svg". Inside a served area those names are ordinary
// folders, so "sandbox/art/a.png" lies in area "sandbox/art". A file directly in the root or in a
// top-level "art" has no area and is refused.
SourceFile Locate(const fs::path& relative) {
  fs::path area;
  for (const fs::path& folder : relative.parent_path()) {
    if (BelongsToParent(folder) && !IsServedArea(area.string())) break;
    area /= folder;
  }
  SourceFile file{"content/" + relative.string(), area.string(), relative.lexically_relative(area), {}};
  if (area.empty()) throw ContentError(file.name, "lies in no area");
  if (file.area.find_first_of(kWhiteSpace) != std::string::npos) throw ContentError(file.name, "its area has a blank");
  return file;
}

bool TakeFlag(XmlNode& manifest, std::string_view name, bool fallback) {
  const std::string value = manifest.Take(name, fallback ? "true" : "false");
  if (value != "true" && value != "false") manifest.place.Fail(fmt::format("'{}' must be true or false", name));
  return value == "true";
}

void ApplyManifest(const SourceFile& file, const Sources& sources, Area& area) {
  XmlNode manifest = ParseXml(file.bytes, file.name);
  const SourcePlace& place = manifest.place;
  if (manifest.tag != "area" || !manifest.children.empty()) place.Fail("a manifest is one empty <area/>");
  // A new bundle drops what came with the parent's, so this must precede the attributes that may
  // set the same fields again. The bundle "12" means scrambled content of game "12"; "lobby" means
  // unscrambled content of no game.
  if (manifest.Find("bundle")) {
    area.bundle = manifest.Take("bundle");
    if (area.bundle.empty() || PercentEncode(area.bundle) != area.bundle) place.Fail("not a name for a bundle");
    area.scrambled = ParseNumber<int>(area.bundle).has_value();
    area.game = area.scrambled ? area.bundle : "";
    area.also_built_in = false;
    area.groups.clear();
  }
  area.scrambled = TakeFlag(manifest, "scrambled", area.scrambled);
  if (area.scrambled && area.bundle == kBuiltInBundle) place.Fail("the built-in pack cannot be scrambled");
  area.also_built_in = TakeFlag(manifest, "built-in", area.also_built_in);
  if (manifest.Find("groups")) area.groups = SplitNonEmpty(manifest.Take("groups"));
  area.language = manifest.Take("language", area.language);
  area.game = manifest.Take("game", area.game);
  if (!area.game.empty() && !ParseNumber<int>(area.game)) place.Fail("'game' must be a game's id");
  area.scale = ParseNumber<float>(manifest.Take("scale", ToText(area.scale))).value_or(0);
  if (area.scale <= 0) place.Fail("'scale' must be a positive number");

  const std::vector<std::string> uses = SplitNonEmpty(manifest.Take("uses"));
  for (const std::string& used : uses) {
    if (!sources.areas.contains(used)) place.Fail(fmt::format("unknown area '{}'", used));
  }
  // The area's own uses go before the inherited ones and so are looked up first.
  area.uses.insert(area.uses.begin(), uses.begin(), uses.end());
  // Take removes what it reads, so an attribute still left here is one that nothing above knows.
  if (!manifest.attributes.empty()) place.Fail(fmt::format("unknown attribute '{}'", manifest.attributes[0].name));
}

// Adds the area and its parents, then does the same for the areas it uses, depth first. An area
// already in the chain ends the walk, so two areas that use each other do not recurse for ever.
// The theme is passed over because LookUps puts it last.
void AddLookUps(const Sources& sources, std::string_view area, std::vector<std::string>& chain) {
  const auto found = sources.areas.find(area);
  if (found == sources.areas.end() || area == kThemeArea || std::ranges::count(chain, area) != 0) return;
  for (; !area.empty() && area != kThemeArea && std::ranges::count(chain, area) == 0; area = ParentArea(area)) {
    chain.emplace_back(area);
  }
  for (const std::string& used : found->second.uses) AddLookUps(sources, used, chain);
}

}  // namespace

Sources Sources::Read(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw ContentError(folder.string(), "no such folder");
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~') && !name.ends_with(".md")) {
      paths.insert(entry.path().lexically_relative(folder).string());
    }
  }

  Sources sources;
  std::map<std::string, SourceFile> manifests;
  for (const std::string& path : paths) {
    SourceFile file = Locate(path);
    auto bytes = ReadWholeFile(folder / path);
    if (!bytes) throw ContentError(file.name, "cannot be read");
    file.bytes = std::move(*bytes);
    // The path enters the digest beside the bytes, so a rename changes it too. The sorted set
    // keeps it independent of the order in which the disk lists the files.
    sources.digest = MD5Hex(sources.digest + path + MD5Hex(file.bytes));
    for (std::string_view area = file.area; !area.empty(); area = ParentArea(area)) sources.areas[std::string(area)];
    if (file.path == "area.xml") {
      manifests[file.area] = file;
    } else {
      sources.files.push_back(std::move(file));
    }
  }
  // A parent sorts before its children.
  for (auto& [name, area] : sources.areas) {
    if (const auto parent = sources.areas.find(ParentArea(name)); parent != sources.areas.end()) area = parent->second;
    if (manifests.contains(name)) ApplyManifest(manifests[name], sources, area);
  }
  return sources;
}

std::vector<std::string> Sources::LookUps(std::string_view area) const {
  std::vector<std::string> chain;
  AddLookUps(*this, area, chain);
  chain.emplace_back(kThemeArea);
  return chain;
}

// The slash keeps out a neighbour such as "sandbox2".
bool IsServedArea(std::string_view area) { return area == "sandbox" || area.starts_with("sandbox/"); }

}  // namespace ZUVI::tools
