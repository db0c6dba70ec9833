// Meshes that show only the fronts of their triangles, which halves what the renderer has to fill.
#pragma once

#include "engine/content/format/packed_mesh.h"

namespace ZUVI::tools {

/// Turns each triangle whose corners have normals to face the way they point, adds to each triangle without normals
/// (a fin, an eye) a copy the other way round, and marks the mesh closed. The triangles with normals must enclose
/// their bodies: an open end would show as a hole.
void CloseMesh(PackedMesh& mesh);

}  // namespace ZUVI::tools
