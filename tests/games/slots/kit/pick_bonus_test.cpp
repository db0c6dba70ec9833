// A pick bonus of many picks: one pick in flight, the next only after its answer, picks made for an idle player among
// the items still closed, the items of a resumed bonus kept open, and the end on the answer that says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/slots/kit/pick_bonus.h"
#include "games/slots/kit/slot_notices.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

class ManyPicks : public testing::Test {
 protected:
  ManyPicks() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Node& root = SceneRoot().AddChild("Machine");
    Node& panel = root.AddChild("Bonus");
    panel.AddChild("Won").Add<Text>();
    Node& items = panel.AddChild("Items");
    for (int index = 0; index < 4; ++index) {
      Node& item = items.AddChild("Coin" + std::to_string(index));
      item.Add<Button>();
      item.AddChild("Body");
      item.AddChild("Value").Add<Text>();
      item.AddChild("Halo");
    }
    notices = &root.AddChild("Notices").Add<SlotNotices>();
    bonus = &root.Add<PickBonus>();
    world.Step();
    bonus->Setup({.items = 4,
                  .openAfter = 0,
                  .liveAfter = 1,
                  .pickSeconds = 10,
                  .manyPicks = true,
                  .panel = "Bonus",
                  .itemPath = "Bonus/Items/Coin",
                  .countdown = "key_DONGY"},
                 {.send = [this](int index) { sent.push_back(index); },
                  .play = [](std::string_view) {},
                  .music = [](bool) {},
                  .lock = [] {},
                  .tap = [] {},
                  .closed = [this] { closed = true; },
                  .notices = notices});
  }
  ~ManyPicks() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  std::string Value(int index) {
    return TextAt(SceneRoot(), "Machine/Bonus/Items/Coin" + std::to_string(index) + "/Value").GetText();
  }

  LoggedErrors errors;
  World world;
  SlotNotices* notices = nullptr;
  PickBonus* bonus = nullptr;
  std::vector<int> sent;
  bool closed = false;
};

TEST_F(ManyPicks, OnePickInFlightUntilTheLastAnswer) {
  bonus->Start(bonus->Play(), "bonus");
  world.Run(1.5);
  bonus->Pick(2);
  bonus->Pick(1);  // the first is still out
  EXPECT_EQ(sent, std::vector<int>{2});
  bonus->Revealed({.picked = 2, .coins = 500, .values = {5}, .last = false});
  world.Run(0.5);
  EXPECT_EQ(Value(2), "x5");
  bonus->Pick(2);  // already open
  EXPECT_EQ(sent, std::vector<int>{2});
  // Left alone, the bonus picks one of the items still closed.
  world.Run(10.5);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[1], 2);
  bonus->Revealed({.picked = sent[1], .coins = 900, .values = {1, 2, 5, 4}, .last = true});
  world.Run(10);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(bonus->IsOpen());
}

TEST_F(ManyPicks, AResumedBonusKeepsItsPickedItemsOpen) {
  bonus->Start(bonus->Play({{.index = 0, .value = 3}, {.index = 3, .value = 7}}), "bonus");
  world.Run(1.5);
  EXPECT_EQ(Value(0), "x3");
  EXPECT_EQ(Value(3), "x7");
  bonus->Pick(3);
  EXPECT_TRUE(sent.empty());
  world.Run(10.5);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0] == 1 || sent[0] == 2) << sent[0];
}

}  // namespace
}  // namespace ZUVI::SLOTS
