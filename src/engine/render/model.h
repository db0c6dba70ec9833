// Models built of parts: a tree of named nodes with meshes, packed from a `<model>` of the content. Placed with
// `<figure model="cerberus"/>`, each becomes a tree of child nodes that animators turn and code finds by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/render/mesh.h"

namespace ZUVI {

class Node;

/// A resource. Every copy of a model shares its meshes.
class Model {
 public:
  struct Part {
    std::string name;
    /// An index among the parts before, or -1 for a child of the root.
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// Null for a node that only marks a point.
    std::shared_ptr<const Mesh> mesh;
  };

  explicit Model(std::vector<Part> parts) : parts_(std::move(parts)) {}

  const std::vector<Part>& parts() const { return parts_; }

  /// Builds the model's nodes below `root`, on its layer, each with a `MeshView` that has `look` when it has a mesh.
  void Build(Node& root, const MeshLook& look = {}) const;

 private:
  std::vector<Part> parts_;
};

/// Calls `visit` for every `MeshView` on `root` and below it: to tint a figure, or to skin it in stone.
template <class Visit>
void ForEachMeshView(Node& root, Visit&& visit);

}  // namespace ZUVI

#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"

namespace ZUVI {

template <class Visit>
void ForEachMeshView(Node& root, Visit&& visit) {
  root.Walk([&](Node& node) {
    for (const auto& component : node.components()) {
      if (auto* view = dynamic_cast<MeshView*>(component.get())) visit(*view);
    }
  });
}

}  // namespace ZUVI
