/*
 * Shows or hides the panel whose path the markup gives, looking it up afresh at each switch; a
 * path that finds nothing is passed over.
 */
#include "games/slots/kit/panel_free_spin.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"

namespace ZUVI::SLOTS {

void PanelFreeSpinScript::Read(const Markup& markup) { panel_ = markup.String("panel"); }

void PanelFreeSpinScript::Switch(bool show) {
  if (panel_.empty() || !node().parent()) return;
  if (const Ref<Node> panel = node().parent()->Find(panel_)) panel->SetActive(show);
}

ZUVI_SCRIPT(PanelFreeSpinScript)

}  // namespace ZUVI::SLOTS
