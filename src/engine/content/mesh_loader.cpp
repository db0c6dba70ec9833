// Meshes as resources.
#include "engine/content/format/packed_mesh.h"
#include "engine/content/resources.h"
#include "engine/render/mesh.h"

namespace ZUVI {
namespace {

// The structured binding below must name exactly as many fields as a packed vertex has, so a
// change to that layout stops compilation here.
std::shared_ptr<const Mesh> LoadMesh(const ResourceSource& source) {
  PackedMesh packed = DecodeMesh(source.ReadBytes(), source.Area() + '/' + source.Name());
  std::vector<MeshVertex> vertices;
  vertices.reserve(packed.vertices.size());
  for (const auto& [position, normal, uv, color, flap, flapLag, glow] : packed.vertices) {
    vertices.push_back({position, normal, uv, color, flap, flapLag, glow});
  }
  Picture picture;
  // The details are the picture's id, looked up from the mesh's own area. When they are empty, the
  // mesh gets a default-constructed Picture.
  if (!source.Details().empty()) picture = source.GetResources().Get<Picture>(source.Details(), source.Area());
  return std::make_shared<Mesh>(std::move(vertices), std::move(packed.indices), std::move(picture), packed.closed);
}

const bool kRegistered = RegisterResource<Mesh>(kMeshKind, LoadMesh);

}  // namespace
}  // namespace ZUVI
