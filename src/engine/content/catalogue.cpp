#include "engine/content/catalogue.h"

#include <fmt/format.h>

#include "engine/content/format/content_error.h"
#include "engine/content/format/picture_details.h"

namespace ZUVI {
namespace {

// Short names such as "title" or "frame" recur in many areas, so these must not be found from afar by luck.
bool IsLocalKind(std::string_view kind) {
  return kind == kPictureKind || kind == kFontKind || kind == "style" || kind == "piece";
}

}  // namespace

void Catalogue::Add(std::unique_ptr<Bundle> bundle) {
  Remove(bundle->name());
  bundles_.insert(bundles_.begin(), std::move(bundle));
}

void Catalogue::Remove(std::string_view bundle) {
  const auto found = std::ranges::find(bundles_, bundle, &Bundle::name);
  if (found != bundles_.end()) bundles_.erase(found);
}

Bundle* Catalogue::FindBundle(std::string_view name) const {
  const auto found = std::ranges::find(bundles_, name, &Bundle::name);
  return found == bundles_.end() ? nullptr : found->get();
}

std::vector<std::string> Catalogue::LookUpsOf(std::string_view area) const {
  for (; !area.empty(); area = ParentArea(area)) {
    for (const auto& bundle : bundles_) {
      const auto& lookups = bundle->index().lookups;
      if (const auto found = lookups.find(area); found != lookups.end()) return found->second;
    }
  }
  return {std::string(kThemeArea)};
}

std::vector<Catalogue::Match> Catalogue::FindAll(std::string_view kind, std::string_view id,
                                                 std::string_view area) const {
  std::vector<Match> matches;
  const auto tryId = [&](std::string_view fullId) {
    for (const auto& bundle : bundles_) {
      if (const PackEntry* entry = bundle->FindById(kind, fullId)) return matches.push_back({bundle.get(), entry});
    }
  };
  for (std::string& candidate : LookUpsOf(area)) tryId(candidate.append("/").append(id));
  tryId(id);
  if (matches.empty() && !IsLocalKind(kind)) {
    if (const auto unique = FindUnique(kind, id)) matches.push_back(*unique);
  }
  return matches;
}

std::optional<Catalogue::Match> Catalogue::Find(std::string_view kind, std::string_view id,
                                                std::string_view area) const {
  const std::vector<Match> matches = FindAll(kind, id, area);
  return matches.empty() ? std::nullopt : std::optional(matches.front());
}

std::optional<Catalogue::Match> Catalogue::FindUnique(std::string_view kind, std::string_view name) const {
  std::optional<Match> unique;
  for (const auto& bundle : bundles_) {
    for (const PackEntry* entry : bundle->FindByName(kind, name)) {
      if (!unique) unique = {bundle.get(), entry};
      if (entry->area != unique->entry->area) {
        throw ContentError(fmt::format("the {} '{}' could be {} or {}", kind, name, unique->entry->Id(), entry->Id()));
      }
    }
  }
  return unique;
}

}  // namespace ZUVI
