#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "launcher/xarn_app_manager.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

class GameScenes : public FrameworkWorld {};

TEST_F(GameScenes, EaseTheirTweensOutExponentiallyAndTheHostScenesTakeTheEnginesOwnCurveBack) {
  // A game's scene comes with its own bootstrap.
  world.Service<Scenes>().SetSource([](const std::string& name) {
    auto scene = std::make_unique<Node>(name);
    scene->AddChild("root").Add<EmptyBoostrap>();
    return scene;
  });
  XarnAppManager::Instance().LoadScene(std::to_string(static_cast<int>(XarnGameType::SlotHoaQua)));
  world.Run(0.5);
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);  // not before the scene is ready
  world.Run(5);
  ASSERT_EQ(world.Service<Scenes>().current(), XarnAppManager::SceneOf(XarnGameType::SlotHoaQua));
  EXPECT_EQ(DefaultEase(), Ease::OutExpo);
  for (const char* host : {"NewLobby", "LoadingNembra", "TestScene_kpd_CC"}) {
    SetDefaultEase(Ease::OutExpo);
    world.ReplaceScene(std::make_unique<Node>(host));
    EXPECT_EQ(DefaultEase(), Ease::OutQuad) << host;
  }

  // A player who leaves while the game's scene is not yet ready keeps the host's curve.
  XarnAppManager::Instance().LoadScene("402");
  world.Run(0.5);
  world.Service<Scenes>().Load(XarnAppManager::kLobbyScene);
  world.Run(5);
  EXPECT_EQ(world.Service<Scenes>().current(), XarnAppManager::kLobbyScene);
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
}

}  // namespace
}  // namespace ZUVI
