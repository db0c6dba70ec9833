/*
 * Checks the lobby's small models and formatting functions one by one, mostly by feeding in a
 * hand-made record and comparing the converted result. Tests that reach stored settings, scene
 * nodes or services first create a World of their own, which has to exist before the models are
 * used. The others call plain functions and need no setup. Several cases pin down what a refused
 * answer, a missing entry or a repeated id leads to.
 */
#include <gtest/gtest.h>

#include "account/profile_records.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/notify/args.h"
#include "lobby/lobby_language_chanage.h"
#include "lobby/middle/center_slot_model.h"
#include "lobby/middle/list_room_gillrun.h"
#include "lobby/middle/slot_icon_view.h"
#include "lobby/popups/popup_setting_model.h"
#include "lobby/popups/transfer_slot_controller.h"
#include "lobby/reward_records.h"
#include "lobby/top/mem_mini_game_icon.h"
#include "lobby/top/vip_records.h"
#include "lobby/tutorial/tutorial_controller.h"
#include "lobby/tutorial/tutorial_qelo_model.h"
#include "lobby/tutorial/tutorial_qelo_views.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// The overlay is the part still to download, 1 - percent / 100, so 45.67 gives 0.5433. The second
// field is the fill shown before the call.
TEST(DownloadProgress, ShowsOneDecimalAndAnOverlayThatOnlyShrinks) {
  struct Case {
    double percent;
    float fill;
    const char* text;
    float shown;
  };
  // At 20 percent the overlay would be 0.8, but the earlier 0.7 is smaller and stays. At 30 the
  // earlier fill is 0, which does not count as a smaller one, so 0.7 is shown. At 120 the fill
  // stops at 0 while the text keeps the number as it came.
  for (const Case& row : {Case{0, 0.5f, "", 0}, Case{100, 0.2f, "", 0}, Case{45.67, 0, "45.7%", 0.5433f},
                          Case{20, 0.7f, "20.0%", 0.7f}, Case{30, 0, "30.0%", 0.7f}, Case{120, 0.4f, "120.0%", 0}}) {
    const DownloadView view = RoomDownloadView(row.percent, row.fill);
    EXPECT_EQ(view.text, row.text) << row.percent;
    EXPECT_NEAR(view.fill, row.shown, 1e-3) << row.percent;
  }
}

TEST(Jackpot, ShowsWholeCoinsWithDotsRoundingHalvesToEven) {
  EXPECT_EQ(JackpotText(1'200'000), "1.200.000");
  // Both halves go to the even neighbour: 1000.5 falls to 1000 and 1001.5 rises to 1002.
  EXPECT_EQ(JackpotText(1000.5), "1.000");
  EXPECT_EQ(JackpotText(1001.5), "1.002");
  EXPECT_EQ(JackpotText(560), "560");
}

// 411 and 417 share order 2 and come out as they were put in, so the sort has to be stable.
TEST(GameLists, OrderByTheListsOrderKeepingTheCataloguesOrderForTies) {
  std::vector<OneSlotIconData> games;
  for (const auto& [id, order] : {std::pair{"411", 2}, {"48", 1}, {"417", 2}, {"40", 0}}) {
    CenterSlotModel::Put(games, {.ID = id, .SortOrder = order});
  }
  EXPECT_EQ(CenterSlotModel::Sorted(games), (std::vector<std::string>{"40", "48", "411", "417"}));
  // Putting an ID that is already there replaces its entry: the count stays at 4, and the new
  // order of -1 moves 411 to the front.
  CenterSlotModel::Put(games, {.ID = "411", .SortOrder = -1});
  EXPECT_EQ(games.size(), 4u);
  EXPECT_EQ(CenterSlotModel::Sorted(games).front(), "411");
}

// Builds a good answer whose level table runs from 0 to levels - 1, level i needing i * 100
// points.
JSONVipInfoUser VipAnswer(int level, float points, int levels) {
  JSONVipInfoUser answer{.Result = 1};
  for (int i = 0; i < levels; ++i) answer.Data.VipInfo.push_back({.Vip = i, .VipPoint = static_cast<float>(i * 100)});
  answer.Data.UserVipInfo = {.VipPoint = points, .VipLevel = level};
  return answer;
}

TEST(Vip, ShowsTheNextLevelAndAFullBarAtTheTop) {
  // Level 2 needs 200 points, so 150 leaves 50 to go. The bar measures from zero, 150 / 200 =
  // 0.75, and not from the start of level 1.
  const auto middle = ConvertVip(VipAnswer(1, 150, 4));
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->next, 2);
  EXPECT_FLOAT_EQ(middle->need, 50);
  EXPECT_FLOAT_EQ(middle->percent, 0.75f);

  // Level 3 is the last of the four rows, so it is its own next level and the bar is full whatever
  // the points.
  const auto top = ConvertVip(VipAnswer(3, 900, 4));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->current, 3);
  EXPECT_EQ(top->next, 3);
  EXPECT_FLOAT_EQ(top->percent, 1);

  // Four rows end at level 3; a user level outside the table gives no result, just as a refused
  // answer does.
  EXPECT_FALSE(ConvertVip(VipAnswer(4, 900, 4)));
  JSONVipInfoUser refused = VipAnswer(1, 10, 4);
  refused.Result = 0;
  EXPECT_FALSE(ConvertVip(refused));
}

// Awards of another type, here the 7 of type 3, are neither counted nor added. The sum passes the
// range of a 32-bit integer, so it needs a wider type.
TEST(Rewards, CountOneCoinEffectForEachCoinAwardAndSumOnlyTheirCoins) {
  const std::vector<VipObtainedData> rewards{{.Award = {{.Value = 1500, .Type = 0}, {.Value = 7, .Type = 3}}},
                                             {.Award = {{.Value = 3000000000.0, .Type = 0}}}};
  EXPECT_EQ(CountCoinAwards(rewards), 2);
  EXPECT_EQ(SumCoinAwards(rewards), 3000001500);
  EXPECT_EQ(SumCoinAwards({}), 0);
}

TEST(Labels, ShowTheKeyTheyAreNamedAfter) {
  World world;
  // This label maps to a key unlike its own name; the two below only lose their trailing number,
  // with or without an underscore. A name that is not a key gives an empty string.
  EXPECT_EQ(LobbyLanguageChanage::KeyOfLabel("key_lobby_HOPQUA"), "key_diemdanh_quadiemdanh");
  EXPECT_EQ(LobbyLanguageChanage::KeyOfLabel("key_lobby_CHOINGAY_1"), "key_lobby_CHOINGAY");
  EXPECT_EQ(LobbyLanguageChanage::KeyOfLabel("key_lobby_DANGNHAP3"), "key_lobby_DANGNHAP");
  EXPECT_EQ(LobbyLanguageChanage::KeyOfLabel("_txtMain"), "");
}

TEST(Settings, KeepTheSoundOnWhereItWasNeverStored) {
  World world;
  PopupSettingModel model;
  EXPECT_TRUE(model.IsSoundOn());
  // Asking for the sound has also left the default in the store, so the key now reads 1 and not
  // the fallback of -1.
  EXPECT_EQ(world.Service<KeyValueStore>().GetInt(PopupSettingModel::kSoundKey, -1), 1);
  model.SetSoundOn(false);
  // A newly made model sees the change, so the setting does not live in the first object.
  EXPECT_FALSE(PopupSettingModel().IsSoundOn());
  model.SetHighFPS(false);
  model.SetHighFPS(true);
  EXPECT_EQ(world.Service<KeyValueStore>().GetInt(PopupSettingModel::kFpsKey, -1), 1);
}

TEST(FriendServices, WriteTheirValuesAsTheServerReadsThem) {
  const WebValues accept =
      TransferSlotController::QueryValues(KeyAction::TransferSlot_KEY_ACCEPT_FRIEND, Args::Of(std::int64_t{42}, true));
  ASSERT_EQ(accept.size(), 3u);
  EXPECT_EQ(accept[0].text, "AcceptFriends");
  EXPECT_EQ(accept[1].text, "42");
  // The flag is written with a capital letter, as True or False, and a comparison of these texts
  // depends on that case.
  EXPECT_EQ(accept[2].text, "True");
  EXPECT_EQ(TransferSlotController::QueryValues(KeyAction::TransferSlot_KEY_ACCEPT_FRIEND, Args::Of(7, false))[2].text,
            "False");
  // An action that is no web request gives no values, and the empty arguments do it no harm.
  EXPECT_TRUE(TransferSlotController::QueryValues(KeyAction::TransferSlot_KEY_COPY_TEXT_TO_CLIPBOARD, {}).empty());
}

TEST(Tutorial, ChainsTheFishGameToItsFirstRoomAndIgnoresUnknownTargets) {
  World world;
  TutorialQeloModel model;
  const TutorialQeloCheckpoint* fish = model.GetCheckpoint(TUT_CHECKPOINT::FocusGillrun);
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->NextID, TUT_CHECKPOINT::Focus2DNor);
  EXPECT_FLOAT_EQ(fish->delayShowNext, 1.2f);
  EXPECT_TRUE(model.GetCheckpoint(TUT_CHECKPOINT::LoginHightLightPolice)->isIngoreSaveState);
  EXPECT_FALSE(model.GetCheckpoint(TUT_CHECKPOINT::StartTutorial));
  Node target("target");
  // The model has no entry for this id, and registering a target must not create one: the lookup
  // stays null afterwards.
  model.AddCheckpoint(&target, TUT_CHECKPOINT::StartTutorial, "ignored");
  EXPECT_FALSE(model.GetCheckpoint(TUT_CHECKPOINT::StartTutorial));

  EXPECT_EQ(TutorialQeloModel::lastCheckpoint(), -1);
  TutorialQeloModel::setLastCheckpoint(104);
  EXPECT_EQ(TutorialQeloModel::lastCheckpoint(), 104);
  // Progress with an id of 0 is not stored, and looking up an absent id gives a record whose id is
  // 0.
  model.SetProgressTutorial({.IdTutorial = 0, .IsDone = true});
  EXPECT_TRUE(model.mapData.empty());
  EXPECT_EQ(model.getProgressTutorial(1).IdTutorial, 0);
}

// The scale is the distance from the target to the nearest screen edge over 105, slightly more
// than the ring's half width of 100, kept between 0.2 and 1. At (850, 690) the top edge at 720 is
// 30 away, hence 30 / 105.
TEST(Tutorial, ShrinksTheRingOfATargetNearTheEdgeSoThatItStaysOnTheScreen) {
  struct Case {
    const char* name;
    Vec2 at;
    float scale;
  };
  const Vec2 ring(200, 200);
  const Case cases[] = {
      {"in the middle, whole", {640, 360}, 1},
      {"the top bar's events button", {850, 690}, 30 / 105.0f},
      {"near the left edge", {42, 360}, 42 / 105.0f},
      {"on the edge, still seen", {1280, 360}, 0.2f},
  };
  for (const Case& row : cases) {
    const float scale = RingScaleOnScreen(row.at, ring);
    EXPECT_NEAR(scale, row.scale, 1e-4f) << row.name;
  }
  EXPECT_FLOAT_EQ(RingScaleOnScreen({850, 690}, {}), 1) << "a ring of no size";
}

}  // namespace
}  // namespace ZUVI

namespace ZUVI {
namespace {

// The closing step is added first but comes second, since ids decide the order and not the calls.
TEST(CheckpointTutorial, WalksItsCheckpointsInTheOrderOfTheirIds) {
  World world;
  TutorialModel model;
  Node close("close");
  Node show("show");
  model.AddCheckpoint(&close, TUTORIAL_CHECKPOINT_ID::PopupSettingClose, "close it");
  model.AddCheckpoint(&show, TUTORIAL_CHECKPOINT_ID::PopupSettingShow, "open it");
  // A repeated id adds no checkpoint. It keeps the first text but takes over the new node, which
  // is why the second step below reads "close it" and points at show.
  model.AddCheckpoint(&show, TUTORIAL_CHECKPOINT_ID::PopupSettingClose, "ignored");
  ASSERT_EQ(model.listCheckpoint.size(), 2u);
  const auto first = model.TakeNext();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ID, TUTORIAL_CHECKPOINT_ID::PopupSettingShow);
  EXPECT_EQ(model.ActionOf(first->ID), KeyAction::PopupSetting_Show);
  const auto second = model.TakeNext();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->content, "close it");
  EXPECT_EQ(second->trans.get(), &show);
  EXPECT_FALSE(model.TakeNext());
  // -1 stands for a checkpoint without an action.
  EXPECT_EQ(model.ActionOf(TUTORIAL_CHECKPOINT_ID::SpinSlot), -1);
}

}  // namespace
}  // namespace ZUVI

namespace ZUVI {
namespace {

TEST(MoreGamesIcon, CyclesItsNormalFramesUntilPressed) {
  World world;
  std::vector<Picture> frames;
  // Each frame has its own shade of red, so that two frames can be told apart by comparison.
  for (int i = 0; i < 3; ++i) frames.push_back(Picture::FromBitmap(Bitmap::Filled(2, 2, Color{0.1f * i, 0, 0, 1})));
  Node& node = world.scene().AddChild("icon");
  node.Add<Image>();
  MemMiniGameIcon& icon = node.Add<MemMiniGameIcon>();
  icon.SetData(frames, {frames[0]}, "7");
  world.Step(0.01);
  const Picture first = icon.ShownFrame();
  world.Step(0.2);
  EXPECT_FALSE(icon.ShownFrame() == first);
  icon.SetStateNormal(false);
  const Picture pressed = icon.ShownFrame();
  world.Step(0.4);
  EXPECT_TRUE(icon.ShownFrame() == pressed) << "one pressed frame does not animate";
}

}  // namespace
}  // namespace ZUVI

namespace ZUVI {
namespace {

// A field missing from the JSON does not fail the parse; it keeps the value the record was built
// with.
TEST(WebRecords, KeepTheirDefaultsForWhatAnAnswerLeavesOut) {
  const auto featured = json::Parse<JsonDataLastAchieMents_Wraper>(R"({"Result":1,"Data":[{"Name":"Hunter"}]})");
  ASSERT_TRUE(featured);
  ASSERT_EQ(featured->Data.size(), 1u);
  EXPECT_EQ(featured->Data[0].NumberRequired, 0);
}

}  // namespace
}  // namespace ZUVI
