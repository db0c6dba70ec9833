/*
 * Turns a kind, an id and the area that asks into index entries, across the open bundles. `Find`
 * and `FindAll` share one walk, `Visit`, and differ only in whether their callback lets it go on.
 * Newer bundles stand first in `bundles_`, so for the same full id their entry comes before an
 * older one's.
 */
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
  // A bundle of the same name is replaced, and the new one moves to the front whatever place the
  // old one had. Entries and matches taken from the old one dangle from here on.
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

const std::vector<std::string>& Catalogue::LookUpsOf(std::string_view area) const {
  static const std::vector<std::string> theme{std::string(kThemeArea)};
  // The nearest area with look-ups decides alone: lists of its parents, or of older bundles for
  // the same area, are not merged in. The theme serves only when no area on the way up has a list.
  for (; !area.empty(); area = ParentArea(area)) {
    for (const auto& bundle : bundles_) {
      const auto& lookups = bundle->index().lookups;
      if (const auto found = lookups.find(area); found != lookups.end()) return found->second;
    }
  }
  return theme;
}

// Tries the id under each look-up area, then as a full id, and last as a bare name anywhere. With
// the look-ups "a" and "b", the id "x" is tried as "a/x", "b/x" and "x". `take` must not start
// another visit on this thread, which would overwrite `fullId` while it is still being compared.
template <class Take>
void Catalogue::Visit(std::string_view kind, std::string_view id, std::string_view area, Take&& take) const {
  // Reused by each thread, so that finding a resource allocates nothing.
  thread_local std::string fullId;
  bool found = false;
  // Whether to go on.
  const auto tryId = [&](std::string_view candidate) {
    for (const auto& bundle : bundles_) {
      if (const PackEntry* entry = bundle->FindById(kind, candidate)) {
        found = true;
        return take(Match{bundle.get(), entry});
      }
    }
    return true;
  };
  for (const std::string& lookup : LookUpsOf(area)) {
    fullId.assign(lookup).append("/").append(id);
    if (!tryId(fullId)) return;
  }
  if (!tryId(id)) return;
  if (!found && !IsLocalKind(kind)) {
    if (const auto unique = FindUnique(kind, id)) take(*unique);
  }
}

std::vector<Catalogue::Match> Catalogue::FindAll(std::string_view kind, std::string_view id,
                                                 std::string_view area) const {
  std::vector<Match> matches;
  Visit(kind, id, area, [&](const Match& match) {
    matches.push_back(match);
    return true;
  });
  return matches;
}

std::optional<Catalogue::Match> Catalogue::Find(std::string_view kind, std::string_view id,
                                                std::string_view area) const {
  std::optional<Match> first;
  Visit(kind, id, area, [&](const Match& match) {
    first = match;
    return false;
  });
  return first;
}

// The same name in the same area of several bundles is no conflict: the newest bundle's entry
// stands. Two areas are, even within one bundle.
std::optional<Catalogue::Match> Catalogue::FindUnique(std::string_view kind, std::string_view name) const {
  std::optional<Match> unique;
  for (const auto& bundle : bundles_) {
    bundle->ForEachNamed(kind, name, [&](const PackEntry& entry) {
      if (!unique) unique = {bundle.get(), &entry};
      if (entry.area != unique->entry->area) {
        throw ContentError(fmt::format("the {} '{}' could be {} or {}", kind, name, unique->entry->Id(), entry.Id()));
      }
    });
  }
  return unique;
}

}  // namespace ZUVI
