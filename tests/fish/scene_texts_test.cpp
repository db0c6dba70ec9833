// The room's fixed texts come from their language keys and follow a change of language; the reward tiles count coins
// and experience with their unit and name the VIP room.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_hooks.h"
#include "fish/room/reward_panel.h"
#include "fish/room/scene_game_change_language.h"
#include "framework/language/tr.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

struct SceneTexts : CCRoom {
  SceneTexts() : CCRoom(951) {}
  Node& Hud() { return *World::Current().Find("HudCanvas"); }
  std::string Shown(std::string_view name) { return Hud().FindNamed(name)->Need<Text>().GetText(); }
};

TEST_F(SceneTexts, EachNamedTextShowsItsKeyAndShowsItAgainInANewLanguage) {
  const std::string_view named[] = {"key_tit_lock_fish", "key_game_DAUTRUONG", "key_game_end_DAUTRUONG",
                                    "key_game_tienca", "key_notice_fake_money"};
  for (const std::string_view key : named) {
    ASSERT_TRUE(Hud().FindNamed(key)) << key;
    EXPECT_FALSE(Tr(key).empty()) << key;
    EXPECT_EQ(Shown(key), Tr(key)) << key;
  }
  Service<UiHooks>().translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  Service<UiHooks>().languageChanged.Emit();
  for (const std::string_view key : named) EXPECT_EQ(Shown(key), "<" + std::string(key) + ">");
}

TEST_F(SceneTexts, ANodeWithoutSomeTextsFillsTheOthers) {
  Node& root = World::Current().scene().AddChild("Partial");
  root.AddChild("key_Thoat").Add<Text>();
  root.AddChild("key_Dong");  // named so, but no text on it
  root.Add<SceneGameChangeLanguage>();
  EXPECT_EQ(root.Find("key_Thoat")->Need<Text>().GetText(), Tr("key_Thoat"));
  EXPECT_EQ(root.Find("key_Thoat")->Need<Text>().GetKey(), "key_Thoat");
}

TEST_F(SceneTexts, RewardTilesCountByTheirKind) {
  struct Case {
    int type;
    std::int64_t value;
    std::string shown;
    bool fromApi = true;
  };
  const Case cases[] = {
      {0, 25'000, "25,000 " + Tr("key_coin")},
      {-4, 1'500, "1,500 " + Tr("key_coin")},
      {1, 120, "120 " + Tr("key_exp")},
      {2, 3, "x3"},
      {2, 12, "1", false},  // the room's award names item 12, and gives one
      {9, 2, ""},
      {3, 4, Tr("key_vip_room")},
      {3, 2, ""},
      {4, 2, "2"},
      {5, 30, "30"},
  };
  for (const Case& c : cases) EXPECT_EQ(RewardCount(c.type, c.value, c.fromApi), c.shown) << c.type << " " << c.value;
  EXPECT_NE(Tr("key_vip_room"), "");
}

}  // namespace
}  // namespace ZUVI
