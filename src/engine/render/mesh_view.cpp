#include "engine/render/mesh_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace ZUVI {

void MeshView::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (!mesh_) return;
  look.tint = color().WithAlpha(color().a * opacity);
  look.bend.phase = swim.Phase();
  list.Model(*mesh_, world, look);
}

void MeshView::OnCreated() {
  // Or a whole school would beat as one.
  if (swim.rate() != 0) swim.SetPhase(Rng().Real());
}

}  // namespace ZUVI
