// The rising notices: the first goes up to the line at a third of the screen and leaves a second after it arrives;
// one that comes meanwhile waits below the screen until the first has gone; and a full stack takes no more.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/install.h"
#include "games/slots/notify/notify_toasts.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

class Toasts : public testing::Test {
 protected:
  Toasts() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Node& holder = SceneRoot().AddChild("Toasts");
    holder.Add<UiRect>().SetSize({1280, 720});
    toasts = &holder.Add<NotifyToasts>();
    world.Step();
  }
  ~Toasts() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  std::vector<Node*> Shown() const {
    std::vector<Node*> shown;
    for (const Ref<Node>& child : toasts->node().ChildList()) {
      if (child->name() == "Toast" && !child->IsDoomed()) shown.push_back(child.get());
    }
    return shown;
  }

  LoggedErrors errors;
  World world;
  NotifyToasts* toasts = nullptr;
};

constexpr float kLine = 0.35f * 720;

TEST_F(Toasts, TheFirstRisesToItsLineStaysASecondAndFliesOff) {
  ASSERT_TRUE(toasts->ShowNotify("Auto spin goes on"));
  Node& first = *Shown().at(0);
  EXPECT_FLOAT_EQ(toasts->HeightOf(first), -50);
  // (252 + 50) pixels at 0.002 s each.
  world.Run(0.62);
  EXPECT_NEAR(toasts->HeightOf(first), kLine, 1);
  EXPECT_EQ(toasts->OpenCount(), 1u);
  world.Run(1.1);
  EXPECT_EQ(toasts->OpenCount(), 0u);
  EXPECT_GT(toasts->HeightOf(first), kLine + 20) << "on its way up";
  world.Run(2.5);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Toasts, OneThatComesWhileTheFirstMovesWaitsBelowUntilItHasGone) {
  ASSERT_TRUE(toasts->ShowNotify("first"));
  world.Run(0.1);
  ASSERT_TRUE(toasts->ShowNotify("second"));
  Node& second = *Shown().at(1);
  world.Run(1);
  EXPECT_FLOAT_EQ(toasts->HeightOf(second), -50) << "waits below the screen";
  world.Run(1.3);
  EXPECT_NEAR(toasts->HeightOf(second), kLine, 1) << "moved up once the first left";
  EXPECT_EQ(toasts->OpenCount(), 1u);
}

TEST_F(Toasts, AFullStackTakesNoMore) {
  ASSERT_TRUE(toasts->ShowNotify("first"));
  world.Run(1);
  int taken = 1;
  while (toasts->ShowNotify("another") && taken < 50) ++taken;
  EXPECT_GE(taken, 3);
  EXPECT_LT(taken, 10);
  EXPECT_EQ(toasts->OpenCount(), static_cast<std::size_t>(taken));
  world.Run(60);
  EXPECT_EQ(toasts->OpenCount(), 0u) << "each leaves in turn";
}

}  // namespace
}  // namespace ZUVI::SLOTS
