/*
 * Makes a mesh fit to be drawn by its front faces alone, in one pass over its triangles. Run it
 * once per mesh: a second run would copy the flat triangles again.
 */
#include "tools/packer/closed_mesh.h"

#include <utility>
#include <vector>

namespace ZUVI::tools {

void CloseMesh(PackedMesh& mesh) {
  std::vector<std::uint32_t>& indices = mesh.indices;
  std::vector<std::uint32_t> backs;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const PackedVertex& a = mesh.vertices[indices[i]];
    const PackedVertex& b = mesh.vertices[indices[i + 1]];
    const PackedVertex& c = mesh.vertices[indices[i + 2]];
    const Vec3 outward = a.normal + b.normal + c.normal;
    if (outward == Vec3(0)) {
      // Swapping two corners reverses the facing. The copies wait in their own list, since the
      // loop would otherwise meet them and copy them without end.
      backs.insert(backs.end(), {indices[i], indices[i + 2], indices[i + 1]});
    } else if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), outward) < 0) {
      std::swap(indices[i + 1], indices[i + 2]);
    }
  }
  indices.insert(indices.end(), backs.begin(), backs.end());
  mesh.closed = true;
}

}  // namespace ZUVI::tools
