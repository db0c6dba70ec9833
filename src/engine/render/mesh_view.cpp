#include "engine/render/mesh_view.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace ZUVI {

void MeshView::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (!mesh_) return;
  look.tint = color().WithAlpha(color().a * opacity);
  look.bend.phase = swim.Phase();
  list.Model(far ? Shown(list.PixelsPerUnit(world)) : *mesh_, world, look);
}

const Mesh& MeshView::Shown(float pixelsPerUnit) const {
  const Vec3 size = mesh_->max() - mesh_->min();
  const float longest = std::max({size.x, size.y, size.z});
  return far && longest * pixelsPerUnit < farBelow ? *far : *mesh_;
}

void MeshView::OnCreated() {
  // Or a whole school would beat as one.
  if (swim.rate() != 0) swim.SetPhase(Rng().Real());
}

}  // namespace ZUVI
