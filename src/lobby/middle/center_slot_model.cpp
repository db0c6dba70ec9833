/*
 * Looks up, inserts and orders the lobby's game records, which live in two optional lists, one for
 * slot and table games and one for card games. Lookups return pointers into those lists, so adding
 * a record may invalidate a pointer taken earlier.
 */
#include "lobby/middle/center_slot_model.h"

#include <algorithm>

namespace ZUVI {

OneSlotIconData* CenterSlotModel::Find(std::optional<std::vector<OneSlotIconData>>& list, std::string_view id) {
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, id, &OneSlotIconData::ID);
  return found == list->end() ? nullptr : &*found;
}

// Slot records win when an id is in both lists; null means neither list has it, or neither is
// loaded.
OneSlotIconData* CenterSlotModel::getOneData(std::string_view id) {
  if (OneSlotIconData* slot = Find(listSlotIcon, id)) return slot;
  return Find(listCardIcon, id);
}

void CenterSlotModel::Put(std::vector<OneSlotIconData>& list, OneSlotIconData data) {
  const auto found = std::ranges::find(list, data.ID, &OneSlotIconData::ID);
  if (found == list.end()) {
    list.push_back(std::move(data));
  } else {
    *found = std::move(data);
  }
}

std::vector<std::string> CenterSlotModel::Sorted(const std::vector<OneSlotIconData>& list) {
  std::vector<std::size_t> order(list.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Equal orders keep the list's own order.
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
    const int compared = list[a].CompareTo(list[b]);
    // The sort is not stable, so the index breaks ties: orders 2, 1, 2 give positions 1, 0, 2.
    return compared != 0 ? compared < 0 : a < b;
  });
  std::vector<std::string> ids;
  for (const std::size_t i : order) ids.push_back(list[i].ID);
  return ids;
}

void CenterSlotModel::ResetAll() {
  ListSlotSorted.reset();
  listSlotIcon.reset();
  listCardIcon.reset();
  CurrentIndexHotGameShowing = -1;
}

}  // namespace ZUVI
