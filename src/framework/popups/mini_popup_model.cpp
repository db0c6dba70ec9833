/*
 * Maps ids to popup views and counts an entry as open only while its view exists and is showing.
 * The other methods ask `GetMiniPopupByID` for that, so an entry whose popup closed by itself may
 * stay behind until its id is used again or removed.
 */
#include "framework/popups/mini_popup_model.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/popups/mini_popup_view.h"

namespace ZUVI {

std::string MiniPopupModel::GetRandID() const {
  constexpr int kIds = 10000;
  std::string id;
  do {
    id = std::to_string(Rng().Int(0, kIds));
  } while (GetMiniPopupByID(id));
  return id;
}

MiniPopupView* MiniPopupModel::GetMiniPopupByID(const std::string& id) const {
  const auto found = popups_.find(id);
  return found != popups_.end() && found->second && found->second->isShow() ? found->second.get() : nullptr;
}

MiniPopupView* MiniPopupModel::FindSame(const DataMiniPopup& request) const {
  for (const auto& [id, popup] : popups_) {
    if (!GetMiniPopupByID(id)) continue;
    const DataMiniPopup& shown = popup->request();
    if (shown.typePopup == request.typePopup && shown.message == request.message && shown.title == request.title)
      return popup.get();
  }
  return nullptr;
}

void MiniPopupModel::AddMiniPopupByID(const std::string& id, MiniPopupView& popup) {
  // The leftover entry of a closed popup is overwritten, while an open one stays.
  if (!GetMiniPopupByID(id)) popups_[id] = popup;
}

void MiniPopupModel::RemoveID(const std::string& id) {
  // The entry leaves the map before `Hide` runs, so code that hiding sets off already finds the id
  // free.
  if (const auto entry = popups_.extract(id); entry && entry.mapped()) entry.mapped()->Hide();
}

// Starts again from the first entry each round, because hiding a popup may change the map.
void MiniPopupModel::RemoveAll() {
  while (!popups_.empty()) RemoveID(std::string(popups_.begin()->first));
}

bool MiniPopupModel::isHaveMiniPopupShow() const {
  return std::ranges::any_of(popups_, [this](const auto& entry) { return GetMiniPopupByID(entry.first) != nullptr; });
}

}  // namespace ZUVI
