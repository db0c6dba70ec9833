#include "engine/render/mesh_view.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace ZUVI {

void MeshView::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (!mesh_) return;
  look.tint = color().WithAlpha(color().a * opacity);
  look.bend.phase = swim.Phase();
  if (!cuts) return list.Model(*mesh_, world, look);
  const Vec3 size = mesh_->max() - mesh_->min();
  const float length = std::max({size.x, size.y, size.z}) * list.PixelsPerUnit(world);
  list.Model(cuts->Choose(*mesh_, list.frame(), length), world, look);
}

std::optional<std::pair<Vec3, Vec3>> MeshView::Extent() const {
  if (!mesh_) return std::nullopt;
  return std::pair(mesh_->min(), mesh_->max());
}

const Mesh& MeshCuts::Choose(const Mesh& mesh, std::uint64_t frame, float length) {
  if (frame != frame_) {
    // The first view drawn in a frame settles the frame's cut from the one before.
    far_now_ = longest_ < far_below_;
    frame_ = frame;
    longest_ = 0;
  }
  longest_ = std::max(longest_, length);
  return far_now_ ? *far_ : mesh;
}

void MeshView::OnCreated() {
  // Or a whole school would beat as one.
  if (swim.rate() != 0) swim.SetPhase(Rng().Real());
}

}  // namespace ZUVI
