// Every primitive part of a model is a whole solid that faces out, so that a figure is drawn from the front only.
#include <gmock/gmock.h>

#include "tests/tools/packer/closed_mesh_checks.h"
#include "tools/packer/closed_mesh.h"
#include "tools/packer/models/part_shapes.h"

namespace ZUVI::tools {
namespace {

TEST(ClosedMeshTest, EveryPartIsWholeAndFacesOut) {
  for (const auto shape : {Shape::Ellipsoid, Shape::Capsule, Shape::Cylinder, Shape::Cone, Shape::Box, Shape::Torus}) {
    for (const float taper : {1.0f, 0.4f}) {
      SCOPED_TRACE(fmt::format("part {}, taper {}", static_cast<int>(shape), taper));
      PackedMesh mesh;
      AddPart(mesh, {.shape = shape,
                     .size = {0.6f, 1.4f, 0.8f},
                     .position = {1, 2, 3},
                     .rotation = glm::angleAxis(0.7f, Normalized(Vec3(1, 2, 0))),
                     .taper = taper});
      CloseMesh(mesh);
      EXPECT_EQ(OpenEdge(mesh), std::nullopt);
      EXPECT_GT(Volume(mesh), 0);
      ExpectFacingOut(mesh);
    }
  }
}

}  // namespace
}  // namespace ZUVI::tools
