// A mesh in the world.
#pragma once

#include <memory>
#include <utility>

#include "engine/render/beat.h"
#include "engine/render/mesh.h"
#include "engine/render/sorted_visual.h"

namespace ZUVI {

/// All the solid views of one mesh with one skin take a single draw call, whatever their colour and beat.
class MeshView : public SortedVisual {
 public:
  explicit MeshView(std::shared_ptr<const Mesh> mesh = {}) : mesh_(std::move(mesh)) {}

  /// The view's colour sets `look.tint`, and `swim` sets `look.bend.phase`.
  MeshLook look;
  /// Drives the bend and the flapping vertices. A rate of 0 freezes them.
  Beat swim{1.5f};

  /// A coarser cut of the mesh, of the same outline, drawn in its place while the mesh shows shorter than `farBelow`
  /// pixels of the window: its finer cut would cost drawing there and show nothing more.
  std::shared_ptr<const Mesh> far;
  float farBelow = 0;

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The mesh that a frame with `pixelsPerUnit` at the view's origin draws.
  const Mesh& Shown(float pixelsPerUnit) const;

  bool IsSolid(float opacity) const override { return color().a * opacity >= 1; }
  void Draw(DrawList& list, const Mat4& world, float opacity) override;

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace ZUVI
