/*
 * Clears the node references when the controller goes and destroys the icon nodes; VIP data and
 * the link stay.
 */
#include "lobby/top/top_panel_model.h"

#include "engine/ui/text.h"

namespace ZUVI {

void TopPanelModel::ResetAll() {
  IsShowingOutside = false;
  textCountUserOnline = {};
  _PanelMiniIcon = {};
  for (auto& [key, icon] : mapTopMiniGameIcon) {
    if (icon) icon->Destroy();
  }
  mapTopMiniGameIcon.clear();
}

}  // namespace ZUVI
