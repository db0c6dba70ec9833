// The order in which a camera draws what stands in the world.
#include "engine/render/draw_order.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// A block from `near` to `far` along the camera's view, one unit across.
std::shared_ptr<const Mesh> Block(float near, float far) {
  std::vector<MeshVertex> corners;
  for (int corner = 0; corner < 8; ++corner) {
    corners.push_back({.position = {corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? far : near}});
  }
  return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 4, 5, 6});
}

TEST(DrawOrder, SolidMeshesGoFromTheNearestPointOfTheirBoxAndTheRestFromFarToNear) {
  World world;
  const Camera& camera = world.scene().AddChild("camera").Add<Camera>();
  // As in a room seen from above, where every fish lies at the same depth and the thicker ones reach nearer.
  const auto add = [&](const char* name, Vec3 position, auto&& make) -> Visual& {
    Node& node = world.scene().AddChild(name);
    node.SetPosition(position);
    return make(node);
  };
  add("thin", {0, 0, 10}, [](Node& node) -> Visual& { return node.Add<MeshView>(Block(-0.1f, 0.1f)); });
  add("thick", {0, 0, 10}, [](Node& node) -> Visual& { return node.Add<MeshView>(Block(-3, 3)); });
  // Its node stands further off, but its front reaches nearer than the thick one's.
  add("deep", {0, 0, 14}, [](Node& node) -> Visual& { return node.Add<MeshView>(Block(-8, 1)); });
  add("scaled", {0, 0, 10}, [](Node& node) -> Visual& {
    node.SetScale(Vec3(10));
    return node.Add<MeshView>(Block(-0.5f, 0.5f));
  });
  // At one depth, the later in the tree first, as a school's fish come one after another.
  add("leader", {0, 0, 20}, [](Node& node) -> Visual& { return node.Add<MeshView>(Block(-1, 1)); });
  add("follower", {5, 0, 20}, [](Node& node) -> Visual& { return node.Add<MeshView>(Block(-1, 1)); });
  add("far sprite", {0, 0, 30}, [](Node& node) -> Visual& { return node.Add<Sprite>(); });
  add("near sprite", {0, 0, 2}, [](Node& node) -> Visual& { return node.Add<Sprite>(); });
  add("far sprite too", {5, 0, 30}, [](Node& node) -> Visual& { return node.Add<Sprite>(); });

  DrawOrder order;
  order.Gather(world);
  std::vector<std::string> names;
  for (const DrawItem& item : order.SortedFor(&camera)) names.push_back(item.visual->node().name());
  EXPECT_EQ(names, (std::vector<std::string>{"scaled", "deep", "thick", "thin", "follower", "leader", "far sprite",
                                             "far sprite too", "near sprite"}));
}

}  // namespace
}  // namespace ZUVI
