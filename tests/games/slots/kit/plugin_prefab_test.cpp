/*
 * A node that carries PluginPrefabScript leaves its scene for the world's persistent children, and
 * loading that scene again adds no second copy. The scene source builds the node for "machine"
 * only, so the lobby load shows the kept one surviving.
 */
#include "games/slots/kit/plugin_prefab.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

// Doomed nodes are left out, so a copy already marked for removal but still in the list does not
// count.
int KeptNamed(World& world, std::string_view name) {
  int count = 0;
  for (const auto& child : world.persistent().children()) count += child->name() == name && !child->IsDoomed();
  return count;
}

TEST(PluginPrefabScript, TheNodeOutlivesItsSceneAndComingBackKeepsOneCopy) {
  LoggedErrors errors;
  World world;
  Service<Scenes>().SetSource([](const std::string& name) {
    auto scene = std::make_unique<Node>();
    if (name == "machine") scene->AddChild("Plugins").Add<PluginPrefabScript>();
    scene->AddChild("Reels");
    return scene;
  });

  Service<Scenes>().Load("machine");
  world.Step(0);
  EXPECT_EQ(KeptNamed(world, "Plugins"), 1);
  EXPECT_FALSE(world.scene().Find("Plugins"));

  Service<Scenes>().Load("lobby");
  world.Step(0);
  EXPECT_EQ(KeptNamed(world, "Plugins"), 1);

  // Each visit builds a fresh "Plugins" node, so the count stays 1 only if the newcomer gives way.
  for (int visit = 0; visit < 3; ++visit) {
    Service<Scenes>().Load("machine");
    world.Step(0);
    world.Step(0);
  }
  EXPECT_EQ(KeptNamed(world, "Plugins"), 1);
  EXPECT_TRUE(world.scene().Find("Reels"));
}

}  // namespace
}  // namespace ZUVI::SLOTS
