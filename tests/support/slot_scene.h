// A slot machine's scene over the packed content, played through the adapter with the server's frames written by
// hand, for the tests of each machine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "tests/support/logged_errors.h"
#include "tests/support/scripted_network.h"
#include "tests/support/xarn_frames.h"

namespace ZUVI {

class SlotSceneTest : public testing::Test {
 protected:
  explicit SlotSceneTest(std::string_view scene) {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Service<Scenes>().Load(std::string(scene));
    world.Step();
    world.Step();
  }
  ~SlotSceneTest() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  /// The machine's canvas.
  Node& Scene() { return SceneRoot().At("Game"); }
  std::string Shown(std::string_view path) { return TextAt(Scene(), path).GetText(); }
  void Tap(std::string_view path) {
    Scene().At<Button>(path).Click();
    world.Step();
  }
  bool Interactable(std::string_view path) { return Scene().At<Button>(path).IsInteractable(); }
  bool Active(std::string_view path) { return Scene().At(path).IsActive(); }
  /// Where each part of the machine stands, and which of them stand elsewhere now: what a shake moves.
  std::vector<Vec3> Places() {
    std::vector<Vec3> places;
    for (const Ref<Node>& child : Scene().ChildList()) places.push_back(child->position());
    return places;
  }
  std::vector<bool> Moved(const std::vector<Vec3>& places) {
    std::vector<bool> moved;
    for (std::size_t i = 0; i < places.size(); ++i)
      moved.push_back(glm::distance(Scene().ChildList()[i]->position(), places[i]) > 1e-3f);
    return moved;
  }

  LoggedErrors errors;
  World world;
  ScriptedSockets& sockets = ScriptedSockets::Install(world);
  XarnFrames xarn{world, sockets};
};

}  // namespace ZUVI
