// A closed mesh is drawn from the front only, so a hole or a triangle turned inwards would show the sea through a
// body. Every body plan and every part of a model must be whole and face out.
#include "tools/packer/closed_mesh.h"

#include <gmock/gmock.h>

#include "engine/content/format/content_error.h"
#include "tests/tools/packer/closed_mesh_checks.h"
#include "tools/packer/creatures/body_plan.h"

namespace ZUVI::tools {
namespace {

TEST(ClosedMeshTest, EveryBodyIsWholeAndFacesOut) {
  for (int shape = 0; shape <= static_cast<int>(Shape::Shell); ++shape) {
    for (const bool above : {false, true}) {
      for (const Detail detail : {Detail::Near, Detail::Far}) {
        SCOPED_TRACE(
            fmt::format("shape {}, {}, {}", shape, above ? "above" : "side", detail == Detail::Near ? "near" : "far"));
        const BodyPlan plan{.shape = static_cast<Shape>(shape),
                            .length = 2,
                            .back = Color{1, 0, 0, 1},
                            .belly = Color{1, 1, 1, 1},
                            .fin = Color{0, 0, 1, 1},
                            .stripes = true,
                            .whiskers = true,
                            .lure = true,
                            .lips = true,
                            .hammer = true,
                            .sword = true};
        const PackedMesh mesh = BuildBody(plan, above, detail);
        EXPECT_TRUE(mesh.closed);
        EXPECT_EQ(OpenEdge(mesh), std::nullopt);
        EXPECT_GT(Volume(mesh), 0);
        ExpectFacingOut(mesh);
      }
    }
  }
}

// A flat piece shows from both sides: it comes twice, once each way round, and encloses nothing.
TEST(ClosedMeshTest, AFinComesTwiceAndATurnedTriangleFacesOut) {
  PackedMesh mesh{.vertices = {{.position = {0, 0, 0}},
                               {.position = {1, 0, 0}},
                               {.position = {0, 1, 0}},
                               {.position = {0, 0, 2}, .normal = {0, 0, 1}},
                               {.position = {1, 0, 2}, .normal = {0, 0, 1}},
                               {.position = {0, 1, 2}, .normal = {0, 0, 1}}},
                  .indices = {0, 1, 2, 3, 5, 4}};
  CloseMesh(mesh);
  EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 1, 2, 3, 4, 5, 0, 2, 1));
  EXPECT_TRUE(mesh.closed);
}

}  // namespace
}  // namespace ZUVI::tools

namespace ZUVI::tools {
namespace {

// Packs keep whether a mesh is closed; one stored before they did shows both sides, and flags that mean nothing yet
// make a malformed mesh.
TEST(ClosedMeshTest, PacksKeepWhetherAMeshIsClosed) {
  PackedMesh mesh{.vertices = {{}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}}, .indices = {0, 1, 2}};
  const std::string open = EncodeMesh(mesh);
  EXPECT_FALSE(DecodeMesh(open, "open").closed);
  mesh.closed = true;
  const std::string closed = EncodeMesh(mesh);
  EXPECT_EQ(closed.size(), open.size() + 4);
  EXPECT_TRUE(DecodeMesh(closed, "closed").closed);
  std::string unknown = closed;
  unknown.back() = 1;
  EXPECT_THROW(DecodeMesh(unknown, "unknown"), ContentError);
  EXPECT_THROW(DecodeMesh(closed + "x", "longer"), ContentError);
}

}  // namespace
}  // namespace ZUVI::tools
