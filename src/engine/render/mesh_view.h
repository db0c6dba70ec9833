// A mesh in the world.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/render/beat.h"
#include "engine/render/mesh.h"
#include "engine/render/sorted_visual.h"

namespace ZUVI {

/// A coarser cut of a mesh, of the same outline, for the views that share it: in a frame they all draw the coarse
/// cut if the longest of them showed shorter than `farBelow` pixels of the window in the frame before, where the
/// finer cut would cost drawing and show nothing more; else all the fine one. So a shoal stays one draw call.
class MeshCuts {
 public:
  MeshCuts(std::shared_ptr<const Mesh> far, float farBelow) : far_(std::move(far)), far_below_(farBelow) {}

  /// The mesh that a view of `mesh`, `length` pixels long, draws in frame number `frame`.
  const Mesh& Choose(const Mesh& mesh, std::uint64_t frame, float length);

 private:
  std::shared_ptr<const Mesh> far_;
  float far_below_;
  std::uint64_t frame_ = 0;
  float longest_ = 0;
  bool far_now_ = false;
};

/// All the solid views of one mesh with one skin take a single draw call, whatever their colour and beat.
class MeshView : public SortedVisual {
 public:
  explicit MeshView(std::shared_ptr<const Mesh> mesh = {}) : mesh_(std::move(mesh)) {}

  /// The view's colour sets `look.tint`, and `swim` sets `look.bend.phase`.
  MeshLook look;
  /// Drives the bend and the flapping vertices. A rate of 0 freezes them.
  Beat swim{1.5f};

  /// Shared by the views of one mesh that may draw its coarser cut; null for none.
  std::shared_ptr<MeshCuts> cuts;

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  bool IsSolid(float opacity) const override { return color().a * opacity >= 1; }
  std::optional<std::pair<Vec3, Vec3>> Extent() const override;
  void Draw(DrawList& list, const Mat4& world, float opacity) override;

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace ZUVI
