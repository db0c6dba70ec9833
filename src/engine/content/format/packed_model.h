// Models built of parts, as packs store them: a tree of named nodes, each with its place, turn and scale, and the mesh
// of its own parts (empty for a node that only marks a point, as an eye or a foot). A parent comes before its children.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/content/format/packed_mesh.h"

namespace ZUVI {

inline constexpr const char* kModelKind = "model";

struct PackedModelNode {
  std::string name;
  /// The index of the parent among the nodes before this one, or -1 for a child of the model's root.
  std::int32_t parent = -1;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  PackedMesh mesh;
};

struct PackedModel {
  std::vector<PackedModelNode> nodes;
};

std::string EncodeModel(const PackedModel& model);
/// Throws a ContentError that names `source` for bytes that are cut short, a parent that does not come first, or a
/// mesh that does not hold together.
PackedModel DecodeModel(std::string_view bytes, std::string_view source);

}  // namespace ZUVI
