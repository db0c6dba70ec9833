/*
 * Reads the authored paths, timelines and formations of the 2D and 3D views into the lists of
 * FishPathData and then picks from them by fish id. Load and LoadTidePaths fill the lists from two
 * text sources. The picking methods return pointers into those lists, so a later load can leave an
 * earlier pointer dangling. No pick is random: the same arguments give the same entry while the
 * lists stay the same.
 */
#include "fish/objects/path_data.h"

#include <boost/describe/enum_to_string.hpp>

#include "base/json.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr char kPathBundle[] = "fishpath.u";
/// The area of the path bundle, whose data/ folder holds the texts.
constexpr char kPathBundleArea[] = "fish/fishpath/";
/// The client's own texts, by view.
constexpr char kBuiltIn3D[] = "fish/Game/";
constexpr char kBuiltIn2D[] = "fish/Game2D/";

// The id wraps round the list: id 17 in a list of 5 gives entry 2. An empty list is turned away
// first, since a remainder by zero is undefined.
template <class T>
const T* Pick(const std::vector<T>& list, int fishID) {
  if (list.empty() || fishID < 0) return nullptr;
  return &list[static_cast<std::size_t>(fishID) % list.size()];
}

// Gives nothing when there is no world, the bundle is not open or the text is not in it, so the
// caller can go on to its next source.
std::optional<std::string> FindRaw(std::string_view bundle, const std::string& id) {
  if (!World::Exists()) return std::nullopt;
  Resources& resources = World::Current().Service<Resources>();
  if (!resources.IsOpen(bundle)) return std::nullopt;
  const auto raw = resources.FindIn<RawData>(bundle, id);
  return raw ? std::optional(raw->bytes) : std::nullopt;
}

}  // namespace

// The name is built from the enumerator's own, so renaming an enumerator changes which text Load
// asks for.
std::string PathSetName(SpecialPath set) { return std::string(boost::describe::enum_to_string(set, "Normal")) + "All"; }

std::optional<std::string> GetPathFish(std::string_view name) {
  return FindRaw(kPathBundle, kPathBundleArea + std::string(name));
}

FishPathData::Sources FishPathData::Installed() {
  return {.bundle = GetPathFish,
          .builtIn = [](std::string_view id) { return FindRaw(Resources::kBuiltIn, std::string(id)); }};
}

std::string FishPathData::Load(EnumViewMode view, const Sources& sources) {
  if (view == EnumViewMode::ViewCC2D) return {};
  const bool flat = view == EnumViewMode::View2D;
  std::string failure;
  // The first failure sticks: later reads return at once, so the calls below can run on unchecked
  // and the first failure is still the one reported. The built-in source is asked only when the
  // bundle has no text; a bundle text that does not parse is a failure. `to` changes only on
  // success, so lists read before a failure stay filled.
  const auto read = [&](std::string_view name, auto& to, bool bundleOnly = false) {
    if (!failure.empty()) return false;
    std::optional<std::string> text = sources.bundle ? sources.bundle(name) : std::nullopt;
    if (!text && !bundleOnly && sources.builtIn)
      text = sources.builtIn((flat ? kBuiltIn2D : kBuiltIn3D) + std::string(name));
    if (!text) {
      failure = "the path text '" + std::string(name) + "' is missing";
      return false;
    }
    auto parsed = json::Parse<std::remove_cvref_t<decltype(to)>>(*text);
    if (!parsed) {
      failure = "the path text '" + std::string(name) + "' is not valid";
      return false;
    }
    to = std::move(*parsed);
    return true;
  };

  if (flat) {
    for (int i = 0; i < kSpecialPathCount; ++i) {
      const auto set = static_cast<SpecialPath>(i);
      PathEditorDataWrapper paths;
      if (!read(PathSetName(set), paths, true)) return failure;
      MapPath[set].dataPostion = std::move(paths.data);
    }
  }
  read("oneFish", oneFish);
  for (int size = 2; size <= 7; ++size) read("array" + std::to_string(size) + "Fishs", arrayFishs[size - 2]);
  // Serves several reads in turn: a successful read replaces it whole, and after a failed one it
  // is not used.
  PathEditorDataWrapper paths;
  if (!flat && read("arrayAllPath", paths)) arrayAllPath = std::move(paths.data);
  if (read("arrayScreenBrokenPath", paths)) arrayScreenBrokenPath = std::move(paths.data);
  if (!flat && read("DragonPath", paths)) arrayDragonPath = std::move(paths.data);
  PathEditorIndexWrapper timeline;
  if (read("arrayPathsTimeline", timeline)) arrayPathsTimeline = std::move(timeline.data);
  if (read("arrayPathsTimelineForBigFish", timeline)) arrayPathsTimelineForBigFish = std::move(timeline.data);
  if (!flat && read("arrayNemoPath", paths)) arrayNemoPath = std::move(paths.data);
  if (read("arraySpiralPath", paths)) arraySpiralPath = std::move(paths.data);
  SpiralPathListAdditionValueDataWrapper additions;
  if (read("arraySpiralAdditionValue", additions)) arrayAdditionValue = std::move(additions.data);
  // If either list is empty, both are read again.
  if (positionCaTranID1.empty() || rotationCaTranID1.empty()) {
    Vector3ArrayWrapper placements;
    if (read("positionCaTranID1", placements)) positionCaTranID1 = std::move(placements.data);
    if (read("rotationCaTranID1", placements)) rotationCaTranID1 = std::move(placements.data);
  }
  return failure;
}

std::string FishPathData::LoadTidePaths(EnumViewMode view, const Sources& sources) {
  if (view == EnumViewMode::ViewCC2D || !pathForCaTran.empty()) return {};
  const bool flat = view == EnumViewMode::View2D;
  const std::string name = flat ? "pathForCaTran2D" : "pathForCaTran";
  std::optional<std::string> text = sources.bundle ? sources.bundle(name) : std::nullopt;
  if (!text && sources.builtIn) text = sources.builtIn((flat ? kBuiltIn2D : kBuiltIn3D) + name);
  if (!text) return "the path text '" + name + "' is missing";
  auto parsed = json::Parse<PathEditorDataWrapper>(*text);
  if (!parsed) return "the path text '" + name + "' is not valid";
  pathForCaTran = std::move(parsed->data);
  return {};
}

// Most kinds go through a timeline: in the 3D view, kind 5 with id 1003 and a timeline of 200
// entries reads entry 3, and a 12 there gives arrayAllPath[12]. Kinds 20 and 21 skip the timeline
// and wrap the id round their own set. Kind 25 does so in the 2D view only; in 3D it uses the
// timeline for kinds from 10 up.
const PathEditorData* FishPathData::ReturnPath(EnumViewMode view, int kind, int fishID) const {
  if (view == EnumViewMode::ViewCC2D || fishID < 0) return nullptr;
  const bool dragon = kind == 20 || kind == 21;
  const auto timelineIndex = [&]() -> std::optional<int> {
    const auto& timeline = kind >= 10 ? arrayPathsTimelineForBigFish : arrayPathsTimeline;
    const std::int32_t* index = Pick(timeline, fishID);
    if (!index || *index < 0) return std::nullopt;
    return *index;
  };
  if (view == EnumViewMode::View3D) {
    if (dragon) return Pick(arrayDragonPath, fishID);
    const auto index = timelineIndex();
    // The timeline and the paths are separate texts, so an index past the end gives null and is
    // not wrapped.
    if (!index || *index >= static_cast<int>(arrayAllPath.size())) return nullptr;
    return &arrayAllPath[*index];
  }
  const auto found = MapPath.find(dragon       ? SpecialPath::Rong
                                  : kind == 25 ? SpecialPath::BachTuot
                                               : SpecialPath::Normal);
  if (found == MapPath.end()) return nullptr;
  const auto& set = found->second.dataPostion;
  if (dragon || kind == 25) return Pick(set, fishID);
  const auto index = timelineIndex();
  if (!index || *index >= static_cast<int>(set.size())) return nullptr;
  return &set[*index];
}

// Ids that 17 does not divide get variant 0; the others get the remainder by 3, so id 34 gives
// variant 1, id 17 variant 2 and id 51 variant 0. A special nemo group needs the third variant and
// gets null, not another variant, when the text has fewer.
const FishToSpawnData* FishPathData::ReturnFishToSpawn(int count, int fishID, bool isSpecialNemo) const {
  if (count < 2 || count > 7) return &oneFish;
  const int variant = isSpecialNemo ? 2 : (fishID % 17 != 0 ? 0 : fishID % 3);
  const auto& variants = arrayFishs[count - 2].data;
  if (variant < 0 || variant >= static_cast<int>(variants.size())) return nullptr;
  return &variants[variant];
}

// With two or more paths only the first two are used, by the id's parity: id 7 takes path 1.
// SpiralAddition wraps round its whole list instead, so with four additions id 7 takes number 3.
const PathEditorData* FishPathData::SpiralPath(int fishID) const {
  if (arraySpiralPath.size() < 2 || fishID < 0) return Pick(arraySpiralPath, fishID);
  return &arraySpiralPath[fishID % 2];
}
const SpiralPathListAdditionValueData* FishPathData::SpiralAddition(int fishID) const {
  return Pick(arrayAdditionValue, fishID);
}
const PathEditorData* FishPathData::NemoPath(int fishID) const { return Pick(arrayNemoPath, fishID); }
const PathEditorData* FishPathData::ScreenBrokenPath(int fishID) const { return Pick(arrayScreenBrokenPath, fishID); }
const PathEditorData* FishPathData::GroupSetPath(SpecialPath set, int fishID) const {
  const auto found = MapPath.find(set);
  return found == MapPath.end() ? nullptr : Pick(found->second.dataPostion, fishID);
}

}  // namespace ZUVI
