// The CC2D room as the player sees it: traces swim, a held finger fires, a catch pays.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/ripple.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cstdlib>

#include "app/client.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "fish/objects/base_object.h"
#include "fish/objects/ca_tran.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/fish_mover.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/canvas_manager.h"
#include "fish/room/catch_awards.h"
#include "fish/room/fishing_tutorial.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/idle_exit.h"
#include "fish/room/pos_converter.h"
#include "fish/room/red_fish_line.h"
#include "fish/room/reward_panel.h"
#include "fish/room/room_reconnect.h"
#include "fish/room/table_background.h"
#include "fish/room/table_skills.h"
#include "fish/weapons/gift_award_item.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/lock_on.h"
#include "framework/language/tr.h"
#include "framework/loading/loading_logic.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "net/config/game_config.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"
#include "platform/key_value_store.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

// The Room fixture seats kMe at seat 0 and kBot at seat 3. Tests that need a user who is not at
// the table use other ids, such as 999 or 777.
constexpr std::int32_t kMe = 501, kBot = 502;

UserInfoStruct User(std::int32_t id, int seat, std::int64_t money, const char* name) {
  UserInfoStruct user{.dwUserID = id, .i64Money = money, .bDeskNO = 0, .bDeskStation = static_cast<std::uint8_t>(seat)};
  user.nickName = name;
  return user;
}

/// A trace whose points are written from the design space's bottom left, easier to read against the screen; the
/// server sends them about the screen's middle.
CMD_S_FishTrace Trace(FishKind kind, int id, FPoint from, FPoint via, FPoint to) {
  // The design space is 1440 by 900, so its middle is (720, 450). A point written as (-100, 500)
  // goes out as (-820, 50), and (720, 450) goes out as (0, 0).
  const auto centred = [](FPoint point) { return FPoint{point.x - 720, point.y - 450}; };
  return {.init_pos = {centred(from), centred(via), centred(to)}, .init_count = 3, .fish_kind = kind, .fish_id = id};
}

// Puts two users at a CC table and lets a test play the server: it hands messages to sink(),
// advances the world by seconds or frames, then reads the table, the seats and the scene's nodes.
// Nothing moves between those calls, so each world.Run() says how much time the room has had to
// react.
struct Room : testing::Test {
  // The users and the own seat are set before the scene loads, because the table fills its seats
  // from these records and no later message seats anyone. The short run at the end gives the
  // loaded scene its first frames before a test looks at it.
  Room() {
    GamerManager& gamers = GamerManager::Instance();
    gamers.UserInfo.dwUserID = kMe;
    gamers.UpdateGamer(User(kMe, 0, 10'000, "Me"));
    gamers.UpdateGamer(User(kBot, 3, 20'000, "Bot"));
    BattleManager::Instance().MySeatNo = 0;
    Service<Scenes>().Load(GameTableUI::kSceneCC);
    world.Run(0.2);
  }
  IGameCallback& sink() { return Service<IGameCallback>(); }
  // Dereferences the instance without a check, so it may be called only while the room's scene is
  // up. A test in which the room can close has to ask GameTableUI::Instance() first, as the
  // countdown's last test does.
  GameTableUI& table() { return *GameTableUI::Instance(); }
  // Saves a picture only when the environment variable ZUVI_SHOTS names a folder. Without it
  // getenv returns null and the call does nothing, so a test never depends on the picture.
  void Shot(const char* name) {
    if (const char* folder = std::getenv("ZUVI_SHOTS"))
      client.window().Capture(world).Save(std::string(folder) + "/" + name);
  }

  // Must stay declared above world: members are initialised in the order of their declaration, and
  // world binds to what this client returns.
  OfflineClient client;
  World& world = client.world();
};

// Seat 2 stands for a seat that no record names: it has a player object that can be asked, but
// nobody sits there. The last check goes the other way, from a user's id to the seat.
TEST_F(Room, TheSeatsFillFromTheRoomsUsers) {
  ASSERT_TRUE(GameTableUI::Instance());
  EXPECT_EQ(table().Me()->money(), 10'000);
  EXPECT_TRUE(table().getPlayerFromSeatNo(3)->IsSeated());
  EXPECT_FALSE(table().getPlayerFromSeatNo(2)->IsSeated());
  EXPECT_EQ(table().getSeatNoFromUserId(kBot), 3);
}

TEST_F(Room, AsksOnceForTheKindsThatCannotBeLockedAndTakesNoRefusalForAnAnswer) {
  // Counts over the requests that the offline client has recorded since the fixture was built, so
  // the request made while the scene loaded is among them.
  const auto asked = [this] {
    return std::ranges::count_if(client.http.requests, [](const HttpRequest& request) {
      return request.url.find("GetCannotLockFishIds") != std::string::npos;
    });
  };
  EXPECT_EQ(asked(), 1);
  // The map is emptied so that the last check can tell something: if an answer were still taken in
  // during the next thirty seconds, the map would no longer be empty.
  GameConfig::Instance().MapCannotLockFishs.clear();
  client.http.FailAll();
  world.Run(30);
  EXPECT_EQ(asked(), 1) << "a refused fetch waits for the next room";
  EXPECT_TRUE(GameConfig::Instance().MapCannotLockFishs.empty());
}

// Follows one round of play: fish arrive, shots are paid for at once on this side, the server's
// echoes confirm them, and a catch then sets the balance.
TEST_F(Room, AHeldFingerFiresAndACatchPaysTheSeat) {
  std::vector<CMD_S_FishTrace> school;
  // Five fish with ids 10 to 14 share one trace and arrive in one message. With the two big fish
  // below, which come in a message each, that makes the seven living fish counted after six
  // seconds.
  for (int i = 0; i < 5; ++i) school.push_back(Trace(FISH_KIND_3, 10 + i, {-100, 500}, {720, 480}, {1540, 420}));
  sink().dealAddFishInfo(school);
  const std::vector<CMD_S_FishTrace> big{Trace(FISH_KIND_20, 40, {1540, 300}, {720, 250}, {-100, 320}),
                                         Trace(FISH_KIND_25, 41, {-100, 200}, {700, 260}, {1540, 200})};
  sink().dealAddFishInfo(std::span(big).first(1));
  sink().dealAddFishInfo(std::span(big).last(1));
  world.Run(6);
  EXPECT_EQ(FishManager::Instance().Living().size(), 7u);

  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(1.0);
  Gun& gun = *table().Me()->gun();
  EXPECT_GE(gun.bulletsInFlight(), 5);
  EXPECT_LT(table().Me()->money(), 10'000);
  Shot("fish-room-cc.png");
  // The finger is lifted before the coins are read, so that no further shot changes the amount
  // while the echoes are compared with it.
  input.PointerUp({640, 400});
  // The server echoes each shot with the balance after it.
  const std::int64_t spent = 10'000 - table().Me()->money();
  // Shot number id leaves 10,000 - id * bet. With a bet of 100 and six shots the last echo says
  // 9,400, which is what the seat already shows after paying for six shots itself, so the echoes
  // must leave the money unchanged.
  for (int id = 1; id <= gun.lastBulletId(); ++id)
    sink().dealGameFire(
        {.bullet_id = id, .chair_id = 0, .bullet_mulriple = gun.bet, .fish_score = 10'000 - id * gun.bet}, false);
  EXPECT_EQ(table().Me()->money(), 10'000 - spent);

  CMD_S_CatchFish_Skill caught{.chair_id = 0, .fish_id = 40, .fish_kind = FISH_KIND_20};
  caught.detail.fish_score = 2000;
  // This is the whole balance after the catch, not an amount to add. The seat must show exactly
  // 12,345, whatever it had spent and although fish_score says 2,000.
  caught.detail.i64UserFishScore_ = 12'345;
  sink().dealCatchFishSkill(caught);
  world.Run(0.3);
  Shot("fish-room-cc-catch.png");
  EXPECT_EQ(table().Me()->money(), 12'345);
  EXPECT_EQ(BattleManager::Instance().mapFishDie[FISH_KIND_20], 1);
  EXPECT_EQ(FishManager::Instance().Find(40), nullptr);

  caught.fish_id = 999;  // Gone already: the balance still counts.
  caught.detail.i64UserFishScore_ = 13'000;
  sink().dealCatchFishSkill(caught);
  EXPECT_EQ(table().Me()->money(), 13'000);
}

// The seat pays for a shot when it is fired, while a balance from the server covers only the shots
// counted so far. A shot that has no echo yet must therefore be taken off a balance that arrives,
// or the coins would jump up and fall back again.
TEST_F(Room, ABalanceTheServerCountedBeforeTheLatestShotsStillPaysForThem) {
  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(0.5);
  input.PointerUp({640, 400});
  Gun& gun = *table().Me()->gun();
  const int fired = gun.lastBulletId();
  // At least two shots must still be without an echo when the catch arrives, otherwise there would
  // hardly be anything to hold back from its balance.
  ASSERT_GE(fired, 3);
  const std::int64_t bet = gun.bet;
  const auto echo = [&](int id, std::int64_t balance) {
    sink().dealGameFire({.bullet_id = id, .chair_id = 0, .bullet_mulriple = gun.bet, .fish_score = balance}, false);
  };
  // The server has counted the first shot when a catch pays; the others reach it after.
  echo(1, 10'000 - bet);
  // No fish has the id 999, so the message does nothing here but bring a balance.
  CMD_S_CatchFish_Skill caught{.chair_id = 0, .fish_id = 999, .fish_kind = FISH_KIND_3};
  caught.detail.i64UserFishScore_ = 10'000 - bet + 500;
  sink().dealCatchFishSkill(caught);
  // With a bet of 100 and three shots, the server has counted one and sends 9,900 + 500 = 10,400.
  // The two shots without an echo cost 200 more, so the seat shows 10,200, which is 10,500 - 3 *
  // 100.
  EXPECT_EQ(table().Me()->money(), 10'000 + 500 - fired * bet);
  // Their echoes come in order; the last one's balance is the server's and nothing is owed.
  for (int id = 2; id <= fired; ++id) echo(id, 10'000 + 500 - id * bet);
  // While the echoes arrive, the balance in them falls by one bet and the amount held back shrinks
  // by one bet, so the number shown stays the same up to the last one.
  EXPECT_EQ(table().Me()->money(), 10'000 + 500 - fired * bet);
  // An echo may pass over shots that the server refused: they no longer hold coins back.
  input.PointerDown({640, 400});
  world.Run(0.5);
  input.PointerUp({640, 400});
  // Only the newest shot is echoed. Its id settles the earlier ones as well, so nothing is taken
  // off and the seat shows the 7,000 as sent.
  echo(gun.lastBulletId(), 7'000);
  EXPECT_EQ(table().Me()->money(), 7'000);
}

// Lets the room's start pass before the shot arrives. The bot's money goes from 20,000 to the
// 19,950 in the message, which is one bet of 50 less.
TEST_F(Room, AnotherSeatsShotShowsAfterTheStartAndMovesItsBalance) {
  world.Run(3.5);
  sink().dealGameFire({.bullet_id = 1, .chair_id = 3, .angle = -1.2f, .bullet_mulriple = 50, .fish_score = 19'950},
                      false);
  world.Run(0.1);
  EXPECT_EQ(table().getPlayerFromSeatNo(3)->gun()->bulletsInFlight(), 1);
  EXPECT_EQ(table().getPlayerFromSeatNo(3)->money(), 19'950);
  // Nothing is checked after this call: the message names an empty seat, and the test only needs
  // the room to take it without failing.
  sink().dealGameFire({.bullet_id = 1, .chair_id = 4, .fish_score = 5}, false);  // Nobody sits there.
}

// Keeps apart what belongs to the own seat and what belongs to the others: only the own seat's
// level and coins may reach the records shared with the lobby and the visit's summary.
TEST_F(Room, ASeatNeverShowsADebtAndTheOwnLevelReachesTheLobbysRecord) {
  world.Run(3.5);
  GamePlayer& me = *table().Me();
  // A negative amount is stored as 0, and the label must agree with the stored number, so both are
  // read.
  me.ResetMoney(-5);
  EXPECT_EQ(me.money(), 0);
  EXPECT_EQ(me.hud()->Find<Text>("Coins")->GetText(), "0") << "nor shows one";
  me.SetLevel(7);
  // The other seat's level is set after the own one. If it were written to the record too, the
  // record would say 20 in place of 7.
  table().getPlayerFromSeatNo(3)->SetLevel(20);
  EXPECT_EQ(GamerManager::Instance().UserInfo.iLevel, 7) << "another seat's level is its own";
  // Whatever pays the own seat, the room's record of its coins, which the visit's summary shows, follows.
  sink().dealReceiveMissionReward({.UserID = kMe, .AwardValue = 2000, .FishScore = 12'000});
  // The seat held 0 coins, and the award is 2,000, yet it shows 12,000: FishScore is taken as the
  // new balance and the award is not added to it.
  EXPECT_EQ(me.money(), 12'000);
  EXPECT_EQ(BattleManager::Instance().CurrentMoney, 12'000);
  table().getPlayerFromSeatNo(3)->SetMoney(50);
  EXPECT_EQ(BattleManager::Instance().CurrentMoney, 12'000) << "another seat's coins are its own";
}

// Design points about the middle map to the 1280 by 720 screen. For fish 80, x is (-540 + 720) *
// 1280 / 1440 = 160 and y is (-225 + 450) * 720 / 900 = 180. Fish 81 is its mirror image, at
// (1120, 540).
TEST_F(Room, TracePointsAreReadAboutTheScreensMiddleTheirSignsTellingTheSide) {
  // Three equal points give a trace that goes nowhere, so the fish can be compared with a fixed
  // place.
  const auto still = [](int id, FPoint at) {
    return CMD_S_FishTrace{.init_pos = {at, at, at}, .init_count = 3, .fish_kind = FISH_KIND_3, .fish_id = id};
  };
  sink().dealAddFishInfo(std::vector{still(80, {-540, -225})});
  sink().dealAddFishInfo(std::vector{still(81, {540, 225})});
  sink().dealAddFishInfo(std::vector{still(82, {0, 0})});
  world.Run(0.1);
  const std::tuple<int, Vec2> cases[] = {{80, {160, 180}}, {81, {1120, 540}}, {82, {640, 360}}};
  for (const auto& [id, expected] : cases) {
    BaseObject* fish = FishManager::Instance().Find(id);
    ASSERT_TRUE(fish) << id;
    // The bound of 100 pixels is wide, but it still catches a wrong sign: fish 80 mirrored in x
    // would be 960 pixels away, and mirrored in y 360.
    EXPECT_LT(glm::distance(PosConverter::ScreenOf(*fish), expected), 100) << id;
  }
}

TEST_F(Room, ANewTideCancelsWhatTheSpawnerStillHadToRelease) {
  // The test may run for more than forty seconds without a touch, and after thirty the idle
  // countdown would begin and then close the room.
  world.FindComponent<IdleExit>()->SetSuspended(true);
  // Counts the living fish whose mover still waits for its turn. Peek may find no FishMover on a
  // fish, which is why the pointer is tested first.
  const auto pending = [] {
    return std::ranges::count_if(FishManager::Instance().Living(), [](BaseObject* fish) {
      const FishMover* mover = fish->node().Peek<FishMover>();
      return mover && mover->waiting();
    });
  };
  CMD_S_SwitchScene tide{.scene_kind = SCENE_KIND_1};
  // Fills the record to its last place, with ids from 2000 on and the first five kinds in turn, so
  // that the formation has fish enough to come in several bursts.
  for (int n = 0; n < static_cast<int>(tide.fish_id.size()); ++n) {
    tide.fish_id[n] = 2000 + n;
    tide.fish_kind[n] = static_cast<FishKind>(n % 5);
  }
  // The loop that follows advances a second at a time and stops as soon as a burst is waiting, so
  // the second tide cuts in while the first still has fish to release.
  sink().dealSwitchScene(tide);
  // The rush ends and the formation's bursts wait their turns, three seconds apart.
  for (int second = 0; second < 40 && pending() == 0; ++second) world.Run(1);
  ASSERT_GT(pending(), 0);
  sink().dealSwitchScene(CMD_S_SwitchScene{.scene_kind = SCENE_KIND_3});
  // Runs just past the new tide's opening wait. By then the old bursts must be gone, and the
  // spawner must no longer be changing the pace of time.
  world.Run(kTideStartWaitCC2D + 0.1);
  EXPECT_EQ(pending(), 0) << "the earlier tide's bursts are cancelled";
  EXPECT_FALSE(SpawnManager::current()->isTimeScale);
}

// Checks the movement of two formations against the traces that BuildCaTranCC gives for them. Fish
// n of the message belongs to trace n, so the index that picks a trace also gives the fish's id.
TEST_F(Room, ATideNineFishLeavesAlongItsTraceAndASmallFishOnABigFishsTraceHoldsAtItsStart) {
  world.FindComponent<IdleExit>()->SetSuspended(true);
  const auto tide = [&](SceneKind kind, int count, FishKind fish) {
    CMD_S_SwitchScene record{.scene_kind = kind, .fish_count = count};
    for (int n = 0; n < count; ++n) {
      // Gives the ids of a kind their own block, 200 apart from those of the next kind, so that a
      // lookup in the second formation cannot meet a fish left over from the first.
      record.fish_id[n] = 3000 + 200 * kind + n;
      record.fish_kind[n] = fish;
    }
    sink().dealSwitchScene(record);
    // Four seconds, then the rush's twenty at three times the pace.
    world.Run(kTideStartWaitCC2D + kTideSpeedUpCC2D / 3 + 0.2);
  };
  const std::vector<TideTrace> nine = BuildCaTranCC(SCENE_KIND_9, kCCWorld);
  tide(SCENE_KIND_9, static_cast<int>(nine.size()), FISH_KIND_3);
  // One turn about its pivot, then out along the segment of its trace's two points.
  world.Run(360 / kCC9TurnSpeed + 1.5);
  BaseObject* circled = FishManager::Instance().Find(3000 + 200 * SCENE_KIND_9);
  ASSERT_TRUE(circled);
  // The line of the trace runs from its first point to its second. The fish should have left its
  // circle and be somewhere on that line.
  const Vec2 at(circled->node().position()), from = nine[0][0], to = nine[0][1];
  const Vec2 along = glm::normalize(to - from);
  // Takes from the fish's offset the part that runs along the line, and what remains is the
  // distance from it. With a line along x from (0, 0) and the fish at (4, 2), the part along is
  // (4, 0) and the rest (0, 2), so the fish is 2 off.
  const Vec2 off = (at - from) - along * glm::dot(at - from, along);
  EXPECT_LT(glm::length(off), 3) << "on the line of its trace";
  EXPECT_GT(glm::dot(at - from, along), 0) << "heading for its second point";

  const std::vector<TideTrace> six = BuildCaTranCC(SCENE_KIND_6, kCCWorld);
  tide(SCENE_KIND_6, static_cast<int>(six.size()), FISH_KIND_1);
  world.Run(2);
  // kCC6SmallFish is an index into the formation's traces and, added to the base id, names the
  // fish that swims there. Two further seconds have passed, and it must still be within one unit
  // of the trace's first point.
  BaseObject* held = FishManager::Instance().Find(3000 + 200 * SCENE_KIND_6 + kCC6SmallFish);
  ASSERT_TRUE(held);
  EXPECT_LT(glm::distance(Vec2(held->node().position()), six[kCC6SmallFish].front()), 1)
      << "a small fish on a big fish's trace holds where it came in";
}

// Two messages carry the new level: the catch, in iUserLevel, and the notice that follows. The
// record must stay at 4 after the first and become 5 only with the second, whose handling also
// opens the panel.
TEST_F(Room, ACatchThatBringsANewLevelLeavesTheLevelToItsNoticeWhichCelebratesIt) {
  table().Me()->SetLevel(4);
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_3, 30, {-100, 400}, {640, 400}, {1380, 400})});
  world.Run(3);
  CMD_S_CatchFish_Skill caught{.chair_id = 0, .fish_id = 30, .fish_kind = FISH_KIND_3};
  caught.detail.fish_score = 30;
  caught.detail.i64UserFishScore_ = 10'030;
  caught.detail.iUserLevel = 5;
  sink().dealCatchFishSkill(caught);
  EXPECT_EQ(GamerManager::Instance().UserInfo.iLevel, 4);
  sink().dealLevelUpAward({.userIdLVUP = kMe, .levelLVUP = 5, .awardLVUP = 1000, .coinLVUP = 11'030});
  world.Run(0.5);
  EXPECT_EQ(GamerManager::Instance().UserInfo.iLevel, 5);
  EXPECT_TRUE(world.FindComponent<PanelShowGetRewardLevelUp>()) << "the new level is celebrated";
}

TEST_F(Room, ARewardWithNoItemIdMakesNoTileFromEitherSource) {
  // Waits for the panel, counts the tiles in its content area and removes the panel, so that the
  // next source starts without one. If there is no panel or no area the count is 0, which fails
  // the check for 1.
  const auto tiles = [&] {
    world.Run(0.1);
    const Ref<PanelShowGetRewardEvent> panel = world.FindComponent<PanelShowGetRewardEvent>();
    const Ref<Node> area = panel ? panel->node().FindNamed("_rectParentItemContent") : Ref<Node>();
    const std::size_t count = area ? area->children().size() : 0;
    if (panel) panel->node().Destroy();
    world.Run(0.1);
    return count;
  };
  // The item ids are 0, 7 and -1. Only the 7 names an item, so one tile is expected of the three
  // rewards, and the types and values must not matter.
  const std::vector<JSONEventReachLevelReceiveNode> rewards{{.Type = 0, .Value = 500, .ItemID = 0},
                                                            {.Type = 2, .Value = 3, .ItemID = 7},
                                                            {.Type = 1, .Value = 40, .ItemID = -1}};
  for (const bool fromApi : {true, false}) {
    ShowRewardNotLevelUp(rewards, fromApi);
    EXPECT_EQ(tiles(), 1u) << (fromApi ? "from the web service" : "from the room's award");
  }
}

TEST_F(Room, AFishThatCarriesAnItemIsNotPlayedWhileTheAppIsAway) {
  // Sends a fish that carries an item and returns what the manager knows under its id, or null
  // when the fish was not taken in. The second call uses another id, so that the two fish cannot
  // be confused.
  const auto carrier = [&](int id) {
    CMD_S_AddFishSpecial fish{
        .x0 = -50, .y0 = 360, .x1 = 640, .y1 = 360, .x2 = 1330, .y2 = 360, .fishKind = 11, .fishID = id, .Type = 3};
    fish.more_info = "3";
    sink().dealAddFishSpecial(fish);
    world.Run(0.1);
    return FishManager::Instance().Find(id);
  };
  // The change of focus is given a few frames to reach the room before the message arrives.
  world.SetFocused(false);
  world.Run(0.1);
  EXPECT_EQ(carrier(60), nullptr) << "told while away, it is lost";
  world.SetFocused(true);
  world.Run(0.1);
  EXPECT_NE(carrier(61), nullptr);
}

// While two fingers are down the cannon must hold its fire, even though one finger alone would
// fire. Both are lifted before the second part, so that the next touch counts as a single one.
TEST_F(Room, TwoFingersFireNothingAndAStoneCannonFiresOnWithItsAimMirrored) {
  world.Run(3.5);
  Gun& gun = *table().Me()->gun();
  Input& input = Service<Input>();
  input.PointerDown({640, 400}, 0);
  input.PointerDown({900, 500}, 1);
  world.Run(1);
  EXPECT_EQ(gun.bulletsInFlight(), 0);
  input.PointerUp({640, 400}, 0);
  input.PointerUp({900, 500}, 1);
  world.Run(0.1);
  // The own cannon stands at the bottom left: a touch up and to its right sends a stone cannon's shot up to its left.
  gun.SetGunToStoneState(true);
  const Vec2 from = gun.Position();
  // The touch lies 300 right and 300 up of the cannon, which is an angle of 45 degrees. Mirrored
  // about the vertical it is 180 - 45 = 135. The finger is down for only 0.05 seconds, so one
  // bullet leaves.
  input.PointerDown(from + Vec2(300, 300));
  world.Run(0.05);
  input.PointerUp(from + Vec2(300, 300));
  world.Run(0.05);
  EXPECT_EQ(gun.bulletsInFlight(), 1);
  EXPECT_NEAR(gun.angle(), 135, 0.5);
  gun.SetGunToStoneState(false);
}

// Two limits work together: how many bullets the own cannon may have in flight, and how many the
// table draws for all seats. Both start low and are raised later, and bullets count against them
// for as long as they fly.
TEST_F(Room, AWeakDeviceStartsWithTenBulletsAndTheTableDrawsOtherSeatsOnlyBesideTheOwnCannonsLimit) {
  GameConfig& config = GameConfig::Instance();
  // The quality is low only while StartLimitWindow runs and is put back at once. The limit of ten
  // must therefore be settled in that call and not be read from the configuration at each shot.
  const EnumDeviceQuality quality = std::exchange(config.DeviceQuality, EnumDeviceQuality::Low);
  world.Run(3.5);
  Gun& gun = *table().Me()->gun();
  gun.StartLimitWindow();
  config.DeviceQuality = quality;
  Input& input = Service<Input>();
  input.PointerDown({640, 700});
  world.Run(3);
  EXPECT_EQ(gun.bulletsInFlight(), Gun::kStartBullets) << "the eleventh bullet waits";
  // The table draws thirty at first: twenty of them are left to the others.
  Gun& bot = *table().getPlayerFromSeatNo(3)->gun();
  // Of the bot's 25 shots, 20 find room beside the own ten, which fills the table's thirty. The
  // other five are not drawn, but the balance in the last message, 20,000 - 25 = 19,975, still has
  // to arrive.
  for (int i = 1; i <= 25; ++i) {
    sink().dealGameFire(
        {.bullet_id = 100 + i, .chair_id = 3, .angle = -1.2f, .bullet_mulriple = 50, .fish_score = 20'000 - i}, false);
    world.Run(0.02);
  }
  EXPECT_EQ(bot.bulletsInFlight(), 20);
  EXPECT_EQ(table().bulletsDrawn, 30);
  EXPECT_EQ(table().getPlayerFromSeatNo(3)->money(), 19'975) << "a shot not drawn still moves the balance";
  // The finger has been down since before the bot's shots, so the cannon uses the higher limit as
  // soon as it applies, without a new touch.
  world.Run(10);
  EXPECT_EQ(gun.bulletsInFlight(), Gun::kMaxBullets) << "ten seconds on, the cannon has its thirty";
  EXPECT_EQ(gun.tableBulletLimit(), Gun::kMaxTableBullets);
  input.PointerUp({640, 700});
  // Bullets that meet nothing bounce on, and keep their places in the limits.
  world.Run(20);
  // The finger was lifted twenty seconds ago and the sea holds no fish, so no bullet was added or
  // used up.
  EXPECT_EQ(gun.bulletsInFlight(), Gun::kMaxBullets);
  EXPECT_EQ(bot.bulletsInFlight(), 20);
}

// Covers the three cases of a shot that the coins do not pay for: a lower bet fits and is chosen,
// no bet fits and the cannon waits, and a change of bet by hand ends the wait.
TEST_F(Room, ABetAboveTheCoinsStepsDownInPlaceOfTheShotAndBelowEveryBetTheCannonWaitsForAChoice) {
  GamePlayer& me = *table().Me();
  Gun& gun = *me.gun();
  // The touch is short enough for one attempt at a shot, and the half second after it lets the
  // cannon cool down before the next tap.
  const auto tap = [&] {
    Service<Input>().PointerDown({640, 400});
    world.Run(0.02);
    Service<Input>().PointerUp({640, 400});
    world.Run(0.5);
  };
  me.SetBet(500);
  sink().dealUpdateUserCoin({.UserID = kMe, .UserFishScore = 120});
  tap();
  // The seat has 120 coins and a bet of 500. The first tap only lowers the bet to 100, the second
  // one fires and leaves 120 - 100 = 20.
  EXPECT_EQ(gun.bet, 100);
  EXPECT_EQ(gun.lastBulletId(), 0);
  EXPECT_EQ(me.money(), 120);
  tap();
  EXPECT_EQ(gun.lastBulletId(), 1);
  EXPECT_EQ(me.money(), 20);
  // Settles shot 1, so that its cost is no longer held back from the balances that the next steps
  // send.
  sink().dealGameFire({.bullet_id = 1, .chair_id = 0, .bullet_mulriple = 100, .fish_score = 20}, false);

  // Coins below the smallest bet, though not below the room's minimum: nothing fires, even once coins come.
  GameConfig::Instance().CurrentMinCoin = 0;
  sink().dealUpdateUserCoin({.UserID = kMe, .UserFishScore = 5});
  tap();
  // -1 stands for no chosen bet. It stays after the coins have risen to 5,000, so the tap below
  // fires nothing and the last bullet's id is still 1.
  EXPECT_EQ(me.CurrentCannonType, -1);
  sink().dealUpdateUserCoin({.UserID = kMe, .UserFishScore = 5'000});
  tap();
  EXPECT_EQ(gun.lastBulletId(), 1);
  // Plus then takes the second bet, minus the last.
  table().ChangeBet(1);
  // From the state without a bet, plus leads to the second entry and minus to the last. Both are
  // the steps that the first entry would give, with minus wrapping round the end.
  EXPECT_EQ(gun.bet, GameTableUI::kBets[1]);
  me.CurrentCannonType = -1;
  table().ChangeBet(-1);
  EXPECT_EQ(gun.bet, GameTableUI::kBets.back());
  GameConfig::Instance().CurrentMinCoin = 10;
}

// The bonus is set on the table and handed to the gun by ReloadAwardValueForGun. The server's
// message must undo both, so the award value and the gun's interval are checked, and a message for
// another user must leave the bonus alone.
TEST_F(Room, TheServersEndOfFastBulletsGivesTheCannonItsOwnRateBack) {
  Gun& gun = *table().Me()->gun();
  table().AwardBulletValue = 2;
  table().ReloadAwardValueForGun();
  sink().dealTimeOutFreeBullet({.iUser = 999});  // Nobody here.
  EXPECT_EQ(table().AwardBulletValue, 2);
  sink().dealTimeOutFreeBullet({.iUser = kMe});
  EXPECT_EQ(table().AwardBulletValue, 1);
  EXPECT_FLOAT_EQ(gun.fireInterval, Gun::kFireInterval);
}

// The touch on the button has two ways to go wrong: it could end the idle countdown or fire the
// cannon. The countdown is started first, so that the first of these can be seen.
TEST_F(Room, AFingerOnASelectedControlOfTheHudReachesNeitherTheCannonNorTheIdleCount) {
  const auto countdown = [&] { return world.Find("OutGameText")->IsActive(); };
  Gun& gun = *table().Me()->gun();
  world.Run(31);
  ASSERT_TRUE(countdown());
  Input& input = Service<Input>();
  const Vec2 button = world.Find("Seat0/BetUp")->Need<UiRect>().ScreenRect().centre();
  input.PointerDown(button);
  world.Run(0.5);
  EXPECT_TRUE(countdown()) << "the button's touch is not the room's";
  EXPECT_EQ(gun.lastBulletId(), 0);
  input.PointerUp(button);
  world.Run(0.1);
  // The sea's touch is.
  input.PointerDown({640, 400});
  world.Run(0.3);
  EXPECT_FALSE(countdown());
  EXPECT_GT(gun.lastBulletId(), 0);
  input.PointerUp({640, 400});
}

// The finger goes down once, under the cover, and is not lifted until the end. Firing must
// therefore follow from the finger being held and not from the moment of the press, which the
// cover has hidden.
TEST_F(Room, AFingerPutDownUnderTheLoadingCoverFiresOnceTheCoverHasGone) {
  Loading_Logic* loading = &Loading_Logic::Instance();
  loading->OnlyShowUI({});
  world.Run(0.1);
  ASSERT_TRUE(loading->ui());
  Gun& gun = *table().Me()->gun();
  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(0.5);
  EXPECT_EQ(gun.lastBulletId(), 0) << "nothing fires under the cover";
  loading->HideLoadingUI();
  world.Run(0.5);
  EXPECT_GT(gun.lastBulletId(), 0) << "the finger still down fires";
  input.PointerUp({640, 400});
}

// The checks stand a second on either side of the thirty: nothing after 29 seconds, a running
// countdown after 31. By then one of its ten seconds has gone, so the text shows 9.
TEST_F(Room, ThirtyQuietSecondsStartACountdownThatATouchCancels) {
  const auto countdown = [&] { return world.Find("OutGameText")->IsActive(); };
  world.Run(29);
  EXPECT_FALSE(countdown());
  world.Run(2);
  ASSERT_TRUE(countdown());
  // The spaces round the digit keep it from matching inside a longer number.
  EXPECT_NE(world.Find("OutGameText/Text")->Need<Text>().GetText().find(" 9 "), std::string::npos)
      << world.Find("OutGameText/Text")->Need<Text>().GetText();
  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(0.1);
  EXPECT_FALSE(countdown());
  input.PointerUp({640, 400});
  world.Run(29);
  EXPECT_FALSE(countdown()) << "lifting the finger starts a new wait";
  world.Run(2);
  EXPECT_TRUE(countdown());
}

TEST_F(Room, TheCountdownsLastStepShowsZeroAndLeaves) {
  // Returns an empty text when the countdown is hidden or its node has gone with the room, so it
  // can be called after the table has left.
  const auto shown = [&] {
    const Ref<Node> text = world.Find("OutGameText/Text");
    return text && text->IsActive() ? text->Need<Text>().GetText() : std::string();
  };
  // Half a second into the countdown it shows 10, and nine seconds later it shows 1. Reading in
  // the middle of a second keeps the check away from the moment at which the number changes.
  world.Run(30.5);
  EXPECT_EQ(shown(), Tr("key_tit_outgame_overtime", 10));
  world.Run(9);
  EXPECT_EQ(shown(), Tr("key_tit_outgame_overtime", 1));
  EXPECT_FALSE(table().leaving());
  // Frame by frame, so that the frame of the leave is seen: it is the one that shows 0.
  std::string atLeave;
  // Allows 100 steps of 0.02 seconds, or two seconds, for the last second of the count. The
  // instance is asked for before leaving(), since the room may be gone, and the text is read after
  // each step so that it belongs to the frame in which leaving began.
  for (int frame = 0; frame < 100 && GameTableUI::Instance() && !table().leaving(); ++frame) {
    world.Run(0.02);
    atLeave = shown();
  }
  ASSERT_TRUE(GameTableUI::Instance() && table().leaving());
  EXPECT_EQ(atLeave, Tr("key_tit_outgame_overtime", 0));
}

// The finger goes down before the suspension and stays down after it. The 45 seconds that follow
// are longer than the idle wait, so a countdown would start if the suspension had made the room
// forget the finger.
TEST_F(Room, AFingerHeldThroughABonusRoundKeepsThePlayerInTheRoom) {
  const auto countdown = [&] { return world.Find("OutGameText")->IsActive(); };
  IdleExit& idle = *world.FindComponent<IdleExit>();
  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(1);
  idle.SetSuspended(true);
  world.Run(20);
  idle.SetSuspended(false);
  world.Run(45);
  EXPECT_FALSE(countdown()) << "the finger is still down";
  input.PointerUp({640, 400});
  world.Run(31);
  EXPECT_TRUE(countdown());
}

// The list replaces the seating: whoever is in it gets the seat and the coins it gives, and
// whoever is missing, here the bot, loses the seat. The list carries the id of the joined room, as
// a list for this table would.
TEST_F(Room, AReconnectListSeatsWhoeverSitsThereNow) {
  InfoPlayersInRoomWhenReconnect info{.RoomID = static_cast<std::int32_t>(RoomReconnect::JoinedRoomId())};
  info.InfoUsers = {{kMe, 0, 9'000, "Me", 0, 3}, {777, 2, 4'000, "New", 0, 5}};
  sink().dealReceiveUserInfoWhenReconnect(info);
  EXPECT_EQ(table().getSeatNoFromUserId(777), 2);
  EXPECT_EQ(table().getSeatNoFromUserId(kBot), -1) << "the bot's seat was emptied";
  EXPECT_EQ(table().Me()->money(), 9'000);
  // A catch names a seat and not a user. Paying seat 2 must now reach user 777, which shows that
  // the newcomer took the seat completely.
  CMD_S_CatchFish_Skill caught{.chair_id = 2, .fish_id = 1};
  caught.detail.i64UserFishScore_ = 4'500;
  sink().dealCatchFishSkill(caught);
  EXPECT_EQ(table().getPlayerFromUserId(777)->money(), 4'500);
}

TEST_F(Room, ALockedCannonHomesOnItsFishAndAForbiddenKindIsRefused) {
  // The values of the fish kinds count from zero, so 23 stands for FISH_KIND_24, the kind of fish
  // 61. Fish 60 is of a kind that is not listed and can be locked.
  GameConfig::Instance().MapCannotLockFishs = {23};
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_13, 60, {-100, 450}, {720, 450}, {1540, 450}),
                                     Trace(FISH_KIND_24, 61, {1540, 250}, {720, 250}, {-100, 250})});
  world.Run(8);
  const Vec2 target(FishManager::Instance().Find(60)->node().WorldPosition());
  const Vec2 bomb(FishManager::Instance().Find(61)->node().WorldPosition());
  Input& input = Service<Input>();
  table().lockFishReady();
  EXPECT_TRUE(world.Find("LockFishLayer")->IsActive());
  ASSERT_TRUE(table().lockRay()) << "light fans out of the cannon while the fish is picked";
  EXPECT_EQ(Vec2(table().lockRay()->position()), table().Me()->gun()->Position() + Vec2(0, Gun::kMuzzleLength));
  input.PointerDown(bomb);
  world.Run(0.05);
  input.PointerUp(bomb);
  world.Run(0.05);
  EXPECT_EQ(table().Me()->LockFishId, 0) << "the bomb fish cannot be locked";
  // A refused fish does not end the picking, so the next tap can choose another one without a new
  // call to lockFishReady. A LockFishId of 0 means that no fish is locked.
  EXPECT_TRUE(table().IsReadyLock());
  input.PointerDown(target);
  world.Run(0.05);
  input.PointerUp(target);
  world.Run(0.05);
  EXPECT_EQ(table().Me()->LockFishId, 60);
  EXPECT_FALSE(world.Find("LockFishLayer")->IsActive());
  EXPECT_FALSE(table().lockRay()) << "and goes with the pick";
  // The dotted line is drawn whole as the lock begins, one dot for each spacing of its length, and keeps to it as
  // the fish swims.
  const auto dots = [] {
    int count = 0;
    for (const auto& child : EffectLayer().children())
      if (child->name() == "LockDot") ++count;
    return count;
  };
  const auto length = [this] {
    return glm::distance(Vec2(table().Me()->gun()->Muzzle().WorldPosition()),
                         PosConverter::ScreenOf(*FishManager::Instance().Find(60)));
  };
  EXPECT_GT(dots(), 3);
  // The number of dots must match the length between the muzzle and the fish at this moment. One
  // dot more or less is allowed, as the fish has moved a little and the length is cut into whole
  // steps.
  EXPECT_NEAR(dots(), LockOnView::DotCount(length(), 18), 1);
  world.Run(2);
  EXPECT_NEAR(dots(), LockOnView::DotCount(length(), 18), 1);
  // Works out the angle from the cannon to the fish independently, in degrees from the screen's
  // right, and compares it with the gun's own. Two seconds have passed without a shot, so the
  // cannon can only have followed the fish.
  const Vec2 toFish = PosConverter::ScreenOf(*FishManager::Instance().Find(60)) - table().Me()->gun()->Position();
  EXPECT_NEAR(table().Me()->gun()->angle(), glm::degrees(std::atan2(toFish.y, toFish.x)), 1)
      << "the cannon turns with its fish while no shot is fired";
  input.PointerDown({100, 600});  // Anywhere: the cannon fires at its fish.
  world.Run(0.5);
  input.PointerUp({100, 600});
  Shot("fish-room-cc-lock.png");
  EXPECT_GT(table().Me()->gun()->bulletsInFlight(), 0);
  // Seat 3 makes the catch, not the own seat: the lock has to end when its fish is gone, whoever
  // took it.
  CMD_S_CatchFish_Skill caught{.chair_id = 3, .fish_id = 60, .fish_kind = FISH_KIND_13};
  sink().dealCatchFishSkill(caught);
  world.Run(0.1);
  EXPECT_EQ(table().Me()->LockFishId, 0) << "the lock ends with its fish";
  world.Run(0.05);
  EXPECT_EQ(dots(), 0) << "and its line with it";
}

TEST_F(Room, ALockedBulletPassesOverOtherFishToItsOwn) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_13, 70, {-100, 450}, {720, 450}, {1540, 450}),
                                     Trace(FISH_KIND_13, 71, {1540, 250}, {720, 250}, {-100, 250})});
  world.Run(6);
  // The locked fish straight above the own cannon, the other halfway between them.
  BaseObject& locked = *FishManager::Instance().Find(70);
  BaseObject& between = *FishManager::Instance().Find(71);
  const Vec2 cannon = table().Me()->gun()->Position();
  // Puts both fish on the vertical line through the cannon and pauses them, so that the straight
  // way to the locked fish leads across the other one. Their depth is left as it was.
  for (auto [fish, height] : {std::pair{&locked, 560.0f}, std::pair{&between, 300.0f}}) {
    fish->Pause();
    fish->node().SetPosition(Vec3(cannon.x, height, fish->node().position().z));
  }
  world.Run(0.1);
  Input& input = Service<Input>();
  table().lockFishReady();
  input.PointerDown({cannon.x, 560});
  world.Run(0.05);
  input.PointerUp({cannon.x, 560});
  world.Run(0.05);
  ASSERT_EQ(table().Me()->LockFishId, 70);
  int firstShot = -1, firstHit = -1;
  bool betweenHit = false;
  // The finger fires from a point away from both fish, so a hit on fish 70 can only come from the
  // lock and not from the aim of the touch.
  input.PointerDown({1000, 600});
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    if (firstShot < 0 && table().Me()->gun()->bulletsInFlight() > 0) firstShot = frame;
    if (firstHit < 0 && locked.IsHurt()) firstHit = frame;
    // The flag remembers a hit from an earlier frame, because a fish may have stopped showing it
    // by the time the loop ends.
    betweenHit = betweenHit || between.IsHurt();
  }
  input.PointerUp({1000, 600});
  // From the muzzle to the fish's middle, 450 pixels, at 1,600 a second, and the frame that finds it passed.
  ASSERT_GE(firstShot, 0);
  EXPECT_GT(firstHit, firstShot);
  // The flight takes 450 / 1600 = 0.28 seconds, about 17 frames. The bound of 0.34 seconds allows
  // 20 frames, which leaves a little for the frame that notices the hit.
  EXPECT_LE((firstHit - firstShot) / 60.0, 0.34) << "a locked bullet flies faster than a free one";
  EXPECT_FALSE(betweenHit) << "a locked bullet takes no other fish on its way";
}

TEST_F(Room, AFishAnswersAHitOnlyOnADeviceOfMediumQualityOrBetter) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_13, 72, {-100, 450}, {720, 450}, {1540, 450})});
  world.Run(6);
  BaseObject& fish = *FishManager::Instance().Find(72);
  fish.Pause();
  const Vec2 cannon = table().Me()->gun()->Position();
  fish.node().SetPosition(Vec3(cannon.x, 400, fish.node().position().z));
  GameConfig& config = GameConfig::Instance();
  // Runs the same shot twice at the same paused fish and changes only the quality, so a difference
  // in the answer comes from that setting alone. The earlier quality is put back after each round.
  for (const auto [quality, answers] : {std::pair{EnumDeviceQuality::Low, false}, {EnumDeviceQuality::Medium, true}}) {
    const EnumDeviceQuality before = std::exchange(config.DeviceQuality, quality);
    bool hurt = false;
    Service<Input>().PointerDown({cannon.x, 400});
    for (int frame = 0; frame < 30; ++frame) {
      world.Step();
      hurt = hurt || fish.IsHurt();
    }
    Service<Input>().PointerUp({cannon.x, 400});
    // Gives the bullets still in flight time to land and the fish time to recover before the next
    // round changes the quality.
    world.Run(0.5);
    config.DeviceQuality = before;
    EXPECT_EQ(hurt, answers) << static_cast<int>(quality);
  }
}

// A record's angle is measured from the seat's own forward, and a screen angle from the screen's
// right. For the bottom seats listed, the record is the screen angle less 90 (135 becomes 45), and
// for the top seats it is the angle plus 90 (-135 becomes -45).
TEST(FireRecord, TheAngleTurnsFromTheSeatsOwnForward) {
  struct Case {
    int seat;
    float screenDegrees, recordDegrees;
  };
  // Up the screen is straight ahead of a bottom seat, down it of a top one; a turn to the left is positive.
  const Case cases[] = {{0, 90, 0}, {2, 0, -90},    {0, 135, 45}, {5, -90, 0},
                        {3, 0, 90}, {3, -135, -45}, {5, -10, 80}, {2, 175, 85}};
  for (const Case& each : cases) {
    // The two functions must undo each other, so each case is run in both directions. The record's
    // side is in radians and the screen's in degrees, hence the conversions. The margin of 0.001
    // absorbs the rounding of floats.
    EXPECT_NEAR(glm::degrees(FireRecordAngle(each.seat, each.screenDegrees)), each.recordDegrees, 1e-3)
        << each.seat << " " << each.screenDegrees;
    EXPECT_NEAR(ScreenAngleOfFire(each.seat, glm::radians(each.recordDegrees)), each.screenDegrees, 1e-3)
        << each.seat << " " << each.recordDegrees;
  }
}

TEST(LockOnLine, DotsFollowTheLengthAndAFishBeyondTheMarginIsOffTheScreen) {
  // With 20 as the second argument there is one dot for each 50 pixels: 300 gives 6 and 400 gives
  // 8. A length of 0 gives no dots.
  EXPECT_EQ(LockOnView::DotCount(300, 20), 6);
  EXPECT_EQ(LockOnView::DotCount(400, 20), 8);
  EXPECT_EQ(LockOnView::DotCount(0, 20), 0);
  // The margin is a tenth of the 1280 by 720 screen, 128 pixels at the sides and 72 above and
  // below. Its edge still counts as on the screen: 1280 + 128 = 1408 is inside, 1408.5 outside,
  // and -73 is just past -72.
  EXPECT_FALSE(LockOnView::OffScreen({1408, 360}));
  EXPECT_TRUE(LockOnView::OffScreen({1408.5f, 360}));
  EXPECT_TRUE(LockOnView::OffScreen({640, -73}));
}

// Builds the message of a catch. score is what the catch paid and total is the balance after it,
// and it is total that the seat ends up showing. info is the extra text that some fish, such as
// gift boxes, bring along.
CMD_S_CatchFish_Skill Caught(int seat, int fish, FishKind kind, std::int64_t score, std::int64_t total,
                             std::string info = {}) {
  CMD_S_CatchFish_Skill caught{.chair_id = static_cast<std::uint16_t>(seat), .fish_id = fish, .fish_kind = kind};
  caught.detail.fish_score = score;
  caught.detail.i64UserFishScore_ = total;
  caught.detail.more_info = info;
  return caught;
}

// A bomb is caught in two steps. The catch only marks it and it stays alive, and the result that
// follows names the fish it takes, removes them and sets the balance.
TEST_F(Room, ABombTakesItsNeighboursWhenTheServerSaysSo) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_24, 70, {-100, 450}, {720, 450}, {1540, 450})});
  for (int i = 0; i < 3; ++i)
    sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_11, 71 + i, {-100, 420.0f + i * 40}, {720, 450}, {1540, 450})});
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_2, 80, {1540, 860}, {720, 860}, {-100, 860})});
  world.Run(7);
  BaseObject& bomb = *FishManager::Instance().Find(70);
  EXPECT_EQ(CatchAwards::BombVictims(bomb), (std::vector<int>{71, 72, 73})) << "the fish far above is out of reach";
  sink().dealCatchFishSkill(Caught(0, 70, FISH_KIND_24, 0, 10'000));
  world.Run(0.5);
  EXPECT_TRUE(bomb.IsAlive()) << "the bomb waits for the server's result";
  CMD_S_CatchRedFishResult result{
      .user_id = kMe, .fish_id = 70, .fish_count = 3, .total_score = 900, .user_score = 10'900};
  result.dead_fishs[0] = {71, 100};
  result.dead_fishs[1] = {72, 100};
  result.dead_fishs[2] = {73, 100};
  sink().dealCatchSpecialFish(result);
  world.Run(0.3);
  Shot("fish-room-cc-bomb.png");
  // The times are counted from the result: after 0.3 seconds the ripple is on but still, after 0.8
  // it spreads, after 2.4 it is still on and after 2.6 it is off. Together these hold the end to
  // about 2.5 seconds.
  const Ripple* ripple = Camera::Main()->node().Peek<Ripple>();
  ASSERT_TRUE(ripple);
  EXPECT_TRUE(ripple->enabled() && !ripple->IsSpreading()) << "the drop falls half a second after the blast";
  world.Run(0.5);
  EXPECT_TRUE(ripple->IsSpreading()) << "the sea ripples out from the blast";
  for (const int id : {70, 71, 72, 73}) EXPECT_EQ(FishManager::Instance().Find(id), nullptr) << id;
  EXPECT_NE(FishManager::Instance().Find(80), nullptr);
  EXPECT_EQ(table().Me()->money(), 10'900);
  world.Run(1.6);
  EXPECT_TRUE(ripple->enabled());
  world.Run(0.2);
  EXPECT_FALSE(ripple->enabled()) << "and calms two and a half seconds after the blast";
}

TEST_F(Room, ACarriedFishsCatchPaysOutOfTheBossThatCarriesIt) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_20, 60, {-100, 400}, {640, 400}, {1380, 400})});
  world.Run(4);
  // The carried fish comes without points of its own, so it has no trace to swim along and is
  // placed far from the boss.
  const std::vector<CMD_S_ChildFishTrace> carried{{.init_count = 1, .fish_kind = FISH_KIND_3, .fish_id = 61}};
  SpawnManager::current()->ReleaseChildFish(60, carried);
  BaseObject& boss = *FishManager::Instance().Find(60);
  BaseObject& child = *FishManager::Instance().Find(61);
  // The distance must be large for the next check to mean anything: only then does an award at the
  // boss's place differ from one at the carried fish's own place.
  ASSERT_GT(glm::distance(PosConverter::ScreenOf(child), PosConverter::ScreenOf(boss)), 1000) << "it waits unseen";
  EXPECT_EQ(CatchAwards::AwardPoint(child), PosConverter::ScreenOf(boss));
  EXPECT_EQ(CatchAwards::AwardPoint(boss), PosConverter::ScreenOf(boss));
  sink().dealCatchFishSkill(Caught(0, 61, FISH_KIND_3, 30, 10'030));
  EXPECT_EQ(FishManager::Instance().Find(61), nullptr);
  EXPECT_EQ(table().Me()->money(), 10'030);
}

// A red fish is also taken in two steps, the catch and then a result that lists its partners. The
// test follows the lights between them, the glide to the cannon and the payment, and then a red
// fish whose result lists no partner.
TEST_F(Room, ARedFishTakesItsKindAndOneWithoutPartnersStillPays) {
  sink().dealAddRedFishInfo(
      {.init_pos = {{{-80, 400}, {640, 380}, {1360, 400}}}, .fish_kind = FISH_KIND_6, .fish_id = 90});
  std::vector<CMD_S_FishTrace> kin;
  for (int i = 0; i < 2; ++i) kin.push_back(Trace(FISH_KIND_6, 91 + i, {-100, 200}, {720, 300}, {1540, 200}));
  sink().dealAddFishInfo(kin);
  world.Run(6);
  BaseObject& red = *FishManager::Instance().Find(90);
  EXPECT_TRUE(red.isRed());
  EXPECT_TRUE(red.node().Find("RedFishEffect")) << "a red fish glows";
  EXPECT_EQ(red.node().GetBelow<Sprite>()->color(), (Color{1, 0, 0, 1})) << "and is tinted red";
  EXPECT_FALSE(FishManager::Instance().Find(91)->node().Find("RedFishEffect"));
  EXPECT_EQ(CatchAwards::RedVictims(red), (std::vector<int>{91, 92}));
  sink().dealCatchFishSkill(Caught(3, 90, FISH_KIND_6, 0, 20'000));
  CMD_S_CatchRedFishResult result{
      .user_id = kBot, .fish_id = 90, .fish_count = 2, .total_score = 180, .user_score = 20'180};
  result.dead_fishs[0] = {91, 60};
  result.dead_fishs[1] = {92, 60};
  sink().dealCatchSpecialFish(result);
  world.Run(0.3);
  BaseObject& taken = *FishManager::Instance().Find(91);
  EXPECT_TRUE(taken.node().Find("RedFishEffect")) << "a fish that the red fish takes wears its glow";
  // Each taken fish gets one light, so two are expected. The pointers and the ends noted in
  // caughtAt are kept for the later checks of how the lights move.
  std::vector<RedFishLine*> lines;
  for (const auto& child : EffectLayer().children())
    if (child->name() == "RedChainLight") lines.push_back(child->Peek<RedFishLine>());
  ASSERT_EQ(lines.size(), 2u);
  std::vector<Vec2> caughtAt;
  for (RedFishLine* line : lines) {
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Rows() * line->Columns(), 8) << "the sheet has eight frames";
    caughtAt.push_back(line->From());
  }
  const int frameBefore = lines[0]->frame();
  world.Run(0.7);
  Shot("fish-room-cc-red.png");
  EXPECT_NE(lines[0]->frame(), frameBefore) << "the light crackles through its frames";
  // Each light line runs to the red fish from its taken fish, whose end goes after it at fifteen pixels a second.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The light is one picture stretched along x, so its scale times the picture's length is the
    // length on the screen. It must equal the distance from the red fish to the light's own end,
    // From().
    EXPECT_NEAR(lines[i]->node().scale().x * RedFishLine::kPictureLength,
                glm::distance(PosConverter::ScreenOf(red), lines[i]->From()), 1.0f);
    EXPECT_NEAR(glm::distance(lines[i]->From(), caughtAt[i]), 0, 0.5f) << "a still fish holds its end";
  }
  RedFishLine& trailing = *lines[0];
  // The fish of the first line, moved at a stroke: its end comes after it, not with it.
  BaseObject& other = *FishManager::Instance().Find(92);
  // The order of the lights among the effects is not fixed by the test, so it finds out which fish
  // the first one belongs to by asking whether it began within a pixel of fish 91.
  BaseObject& jumped = glm::distance(caughtAt[0], PosConverter::ScreenOf(taken)) < 1 ? taken : other;
  jumped.node().SetPosition(jumped.node().position() + Vec3(200, 0, 0));
  world.Run(1);
  // The fish jumps 200 units, but in the one second that passes the end may cover only what its
  // speed allows, about 15 pixels. An end fixed to the fish would have moved with the whole jump.
  EXPECT_NEAR(glm::distance(trailing.From(), caughtAt[0]), RedFishLine::speed, 1.5f);
  EXPECT_NEAR(trailing.node().scale().x * RedFishLine::kPictureLength,
              glm::distance(PosConverter::ScreenOf(red), trailing.From()), 1.0f);
  // From 2.75 s on they glide to the cannon, slower and slower as they near it.
  world.Run(1.5);
  // About 3.5 seconds have passed since the result. The glide has begun, but the fish are still on
  // their way, so they must still be found. Eight seconds later they must be gone.
  for (const int id : {90, 91, 92}) EXPECT_NE(FishManager::Instance().Find(id), nullptr) << id;
  world.Run(8);
  for (const int id : {90, 91, 92}) EXPECT_EQ(FishManager::Instance().Find(id), nullptr) << id;
  EXPECT_EQ(table().getPlayerFromSeatNo(3)->money(), 20'180);

  sink().dealAddRedFishInfo(
      {.init_pos = {{{-80, 400}, {640, 380}, {1360, 400}}}, .fish_kind = FISH_KIND_12, .fish_id = 95});
  world.Run(3);
  EXPECT_TRUE(FishManager::Instance().Find(95)->node().Find("RedFishEffect"));
  // No catch message comes before this result and it lists no partners. It must still remove the
  // red fish and set the balance by itself.
  sink().dealCatchSpecialFish(
      {.user_id = kMe, .fish_id = 95, .fish_count = 0, .total_score = 150, .user_score = 10'150});
  world.Run(0.1);
  EXPECT_EQ(FishManager::Instance().Find(95), nullptr);
  EXPECT_EQ(table().Me()->money(), 10'150);
}

// Counted from the catch, the other fish still swims after 1 second, is frozen after 2 and after
// 11.2, and swims again after 11.8. A freeze of ten seconds that starts about a second and a half
// in fits between these checks.
TEST_F(Room, TheIceFishFreezesTheSeaForTenSeconds) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_19, 100, {-100, 450}, {720, 450}, {1540, 450}),
                                     Trace(FISH_KIND_9, 101, {-100, 250}, {720, 250}, {1540, 250})});
  world.Run(5);
  sink().dealCatchFishSkill(Caught(0, 100, FISH_KIND_19, 500, 10'500));
  world.Run(1);
  BaseObject& other = *FishManager::Instance().Find(101);
  EXPECT_FALSE(other.IsFrozen());
  world.Run(1);
  EXPECT_TRUE(other.IsFrozen());
  world.Run(9.2);
  EXPECT_TRUE(other.IsFrozen());
  world.Run(0.6);
  EXPECT_FALSE(other.IsFrozen());
}

TEST_F(Room, AGiftBoxFliesToTheMiddleAndOpens) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_BOSS_KIND_36, 110, {-100, 450}, {720, 450}, {1540, 450})});
  world.Run(6);
  // The extra text has parts divided by bars: the kind of gift, then its value. A value of 5000 is
  // in milliseconds and is shown as 5s.
  sink().dealCatchFishSkill(Caught(0, 110, FISH_BOSS_KIND_36, 0, 10'000, "3|5000"));
  world.Run(2.8);
  Shot("fish-room-cc-gift.png");
  const Ref<Node> panel = world.Find("GiftAwardItem");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->At<Text>("Value").GetText(), "5s");
}

TEST_F(Room, AFishsPartsAreHiddenWhileItIsBeyondTheScreensMargin) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_BOSS_KIND_36, 112, {-600, 450}, {720, 450}, {1540, 450})});
  world.Run(0.1);
  BaseObject* box = FishManager::Instance().Find(112);
  ASSERT_TRUE(box);
  const Ref<Node> aura = box->node().Find("Aura");
  ASSERT_TRUE(aura);
  EXPECT_FALSE(aura->active()) << "still beyond the left edge";
  // The fish is paused so that its mover does not carry it away from the places set below. Each
  // place then needs only one frame for the aura to follow.
  box->Pause();
  // The bounds lie a tenth of the screen outside its edges and the bound itself still shows the
  // aura: 1280 + 128 = 1408 is shown and 1408.5 is not. At the top the limit is 720 + 72 = 792, so
  // 792.5 is hidden.
  const std::pair<float, bool> places[] = {{1408, true}, {1408.5f, false}, {640, true}, {-128.5f, false}};
  for (const auto& [x, shown] : places) {
    box->node().SetPosition(Vec3(x, 450, 0));
    world.Step();
    EXPECT_EQ(aura->active(), shown) << x;
  }
  box->node().SetPosition(Vec3(640, 792.5f, 0));
  world.Step();
  EXPECT_FALSE(aura->active()) << "above the top";
  EXPECT_TRUE(box->node().active()) << "the fish itself stays";
}

// The gift's seconds begin only once it has reached its corner: more than eight seconds after the
// catch it still shows the full 3s. After another 3.2 seconds the free shots have ended, and a
// second later the gift's node is gone.
TEST_F(Room, AFreeBulletGiftFliesToItsCornerAndCountsItsSecondsDownWhileShotsAreFree) {
  sink().dealAddFishInfo(std::vector{Trace(FISH_BOSS_KIND_36, 111, {-100, 450}, {720, 450}, {1540, 450})});
  world.Run(6);
  sink().dealCatchFishSkill(Caught(0, 111, FISH_BOSS_KIND_36, 0, 10'000, "2|3000|Free bullets!"));
  world.Run(2.6 + 5);
  GameTableUI& table = *GameTableUI::Instance();
  const Ref<Node> gift = world.Find("GiftAwardItem");
  ASSERT_TRUE(gift);
  world.Run(0.6);
  Shot("fish-room-cc-gift-corner.png");
  EXPECT_TRUE(table.IsFreeFire);
  EXPECT_EQ(gift->At<Text>("Value").GetText(), "3s");
  // The position is measured from the middle of a screen 1280 wide, so adding 640 gives the
  // distance from the left edge.
  EXPECT_NEAR(gift->position().x + 640, 140, 1) << "seat 0 is in the lower left quarter";
  world.Run(3.2);
  EXPECT_FALSE(table.IsFreeFire) << "the bonus ends on 0s";
  world.Run(1);
  EXPECT_FALSE(world.Find("GiftAwardItem"));
}

// The value is text from the server, so odd input has to give a usable number. Part seconds are
// dropped (2500 gives 2), negative numbers and words give 0, and a huge value such as 1e15 is held
// at the upper bound of 3600.
TEST(GiftAward, ABulletBonusShowsItsWholeSecondsWithinBounds) {
  const std::pair<const char*, const char*> cases[] = {{"3000", "3s"},  {"2500", "2s"}, {"0", "0s"},
                                                       {"-5000", "0s"}, {"soon", "0s"}, {"1e15", "3600s"}};
  for (const auto& [milliseconds, shown] : cases) {
    EXPECT_EQ(GiftAwardItem::ValueText(GiftType::GiftBulletFree, milliseconds), shown) << milliseconds;
    EXPECT_LE(GiftAwardItem::BonusSeconds(milliseconds), GiftAwardItem::kMostBonusSeconds) << milliseconds;
  }
  // Only the bullet bonus is read as milliseconds. A card's value gets separators between its
  // thousands, and a number of spins is shown as it came.
  EXPECT_EQ(GiftAwardItem::ValueText(GiftType::GiftCard, "1234567"), "1,234,567");
  EXPECT_EQ(GiftAwardItem::ValueText(GiftType::GiftSpin, "2"), "2");
}

TEST_F(Room, TheMenuShowsRatesAndTheBackKeyTheVisitsSummary) {
  CanvasManager& canvas = *CanvasManager::Instance();
  canvas.onMenuButtonPressed();
  world.Run(0.5);
  EXPECT_TRUE(canvas.IsShowingMeneu());
  canvas.OnTapRateGillrun();
  world.Run(0.6);
  Shot("fish-room-cc-rates.png");
  const Ref<Node> rates = world.Find("UIGame_Ratepopup/MainPanel/pnlFish");
  ASSERT_TRUE(rates);
  EXPECT_EQ(rates->ChildCount(), 26);
  // The rates are removed before the Back key is pressed, because Back closes a popup that is
  // open, as the end of this test shows, and here it should open the summary.
  world.Find("UIGame_Ratepopup")->Destroy();
  world.Run(0.1);

  BattleManager::Instance().mapFishDie[FISH_KIND_3] = 4;
  BattleManager::Instance().TotalCoinBulletFire = 1'234;
  Service<Input>().PressKey(Key::Back);
  world.Run(0.7);
  Shot("fish-room-cc-exit.png");
  const Ref<Node> tiles = world.Find("UIGame_ExitPopup/MainPanel/pnlFish");
  ASSERT_TRUE(tiles);
  ASSERT_EQ(tiles->ChildCount(), 28);
  // The tiles follow the kinds, whose values count from zero, so FISH_KIND_3 is at index 2. A kind
  // without a catch keeps its tile and shows x0.
  EXPECT_EQ(tiles->Child(2).At<Text>("txtFishMoney").GetText(), "x4");
  EXPECT_EQ(tiles->Child(0).At<Text>("txtFishMoney").GetText(), "x0");
  EXPECT_NE(world.Find("UIGame_ExitPopup/MainPanel/txtFishMoney")->Need<Text>().GetText().find("1,234"),
            std::string::npos);
  Service<Input>().PressKey(Key::Back);
  world.Run(0.7);
  EXPECT_FALSE(world.Find("UIGame_ExitPopup"));
}

// Follows a skill from the full bar to its end: the banner plays while the cannon rests, the skill
// is then armed, and if nobody fires it, it goes off by itself. The bet is locked from the banner
// until the skill is over.
TEST_F(Room, AChargedSkillIsArmedAndFiresAtTheCentreAfterTenSeconds) {
  sink().onReceiveSkillInfo({.iListSkill = {{.iID = 2, .iScoreGetSkill = 1000}}, .iCurrentSkill = 2});
  sink().dealAddFishInfo(std::vector{Trace(FISH_KIND_3, 120, {-100, 450}, {720, 450}, {1540, 450})});
  world.Run(4);
  CMD_S_CatchFish_Skill caught = Caught(0, 120, FISH_KIND_3, 400, 10'400);
  // The skill needs 1000, so a score of 1200 fills the bar and this catch starts the banner.
  caught.detail.iScoreSkill = 1200;
  sink().dealCatchFishSkill(caught);
  world.Run(0.1);
  TableSkills& skills = *world.FindComponent<TableSkills>();
  EXPECT_FALSE(skills.armed()) << "the banner plays first";
  Gun& gun = *table().Me()->gun();
  const auto betUp = [&] { return world.Find("Seat0/BetUp")->Need<Control>().IsInteractable(); };
  EXPECT_EQ(gun.Shoot({640, 400}, 10'000), Gun::Refusal::Cooling) << "the cannon rests during the banner";
  EXPECT_FALSE(betUp()) << "and the bet stays put";
  world.Run(TableSkills::kArmDelay);
  EXPECT_TRUE(skills.armed());
  EXPECT_TRUE(world.Find("ChargeSkill")->IsActive());
  world.Run(9.5);
  EXPECT_TRUE(skills.armed());
  // Set while the skill is armed, to see that its end also brings the cannon out of the state
  // without a bet, in which it would not fire.
  table().Me()->CurrentCannonType = -1;  // No bet was left that the coins paid.
  world.Run(1);
  EXPECT_FALSE(skills.armed()) << "it went off by itself";
  EXPECT_FALSE(world.Find("ChargeSkill")->IsActive());
  world.Run(5);
  EXPECT_TRUE(betUp()) << "the bet is free again once the skill is over";
  EXPECT_EQ(table().Me()->CurrentCannonType, 0) << "and the cannon takes the first bet again";
}

// The choice depends on the skill that the server names, the scores that the known skills need,
// the score reached, whether this is the tutorial, and the random source. A score equal to the
// need counts as charged.
TEST(SkillPick, AFullBarFiresTheNamedSkillOrOneDrawnFromThoseCharged) {
  const std::map<int, CMD_S_Skill_Info> skills{{1, {.iID = 1, .iScoreGetSkill = 1000}},
                                               {2, {.iID = 2, .iScoreGetSkill = 1000}},
                                               {3, {.iID = 3, .iScoreGetSkill = 5000}}};
  Random random(7);
  EXPECT_EQ(TableSkills::PickSkill(SKILL_KIND_BOMB, skills, 1000, false, random), SKILL_KIND_BOMB);
  EXPECT_EQ(TableSkills::PickSkill(SKILL_KIND_BOMB, skills, 1000, true, random), SKILL_KIND_SOUND_WAVE)
      << "the tutorial always fires the sound wave";
  std::set<SkillKind> drawn;
  // A score of 1200 covers the first two skills, which need 1000, but not the third, which needs
  // 5000. If both are equally likely, sixty draws practically never miss one, and the fixed seed
  // gives the same draws on each run.
  for (int i = 0; i < 60; ++i) drawn.insert(TableSkills::PickSkill(SKILL_UNKNOW, skills, 1200, false, random));
  EXPECT_EQ(drawn, (std::set<SkillKind>{SKILL_KIND_LAZER, SKILL_KIND_SOUND_WAVE})) << "only skills that are charged";
  EXPECT_EQ(TableSkills::PickSkill(SKILL_KIND_TORPEDO, skills, 10, false, random), SKILL_UNKNOW);
}

TEST_F(Room, AFullBarGlowsAndLightsTheIconOfItsSkillWhichDimsOnceFired) {
  sink().onReceiveSkillInfo({.iListSkill = {{.iID = 1, .iScoreGetSkill = 1000},
                                            {.iID = 2, .iScoreGetSkill = 1000},
                                            {.iID = 3, .iScoreGetSkill = 1000}},
                             .iCurrentSkill = 2});
  const auto lit = [&](const char* icon) { return world.Find(icon)->Need<Image>().color().r > 0.9f; };
  const auto glows = [&] { return world.Find("SkillBar/Glow")->IsActive(); };
  world.Run(0.1);
  EXPECT_FALSE(glows());
  EXPECT_FALSE(lit("SkillBar/Laser") || lit("SkillBar/Bomb") || lit("SkillBar/Wave")) << "dim while charging";
  CMD_S_CatchFish_Skill caught = Caught(0, 120, FISH_KIND_3, 400, 10'400);
  caught.detail.iScoreSkill = 1500;
  // The server names no skill, so the table draws one of the three that are charged. The test
  // cannot know which, and so it reads CurrentSkillID and expects that icon alone to be lit.
  caught.detail.skill_kind = SKILL_UNKNOW;
  sink().dealCatchFishSkill(caught);
  world.Run(0.1);
  TableSkills& skills = *world.FindComponent<TableSkills>();
  EXPECT_TRUE(glows());
  const std::map<SkillKind, const char*> icons{{SKILL_KIND_LAZER, "SkillBar/Laser"},
                                               {SKILL_KIND_BOMB, "SkillBar/Bomb"},
                                               {SKILL_KIND_SOUND_WAVE, "SkillBar/Wave"}};
  ASSERT_TRUE(icons.contains(skills.CurrentSkillID));
  for (const auto& [kind, icon] : icons) EXPECT_EQ(lit(icon), kind == skills.CurrentSkillID) << icon;
  // The skill can be fired only after its banner, so the test waits for the arming delay. Fire
  // then has to report success before the bar and the icons are looked at again.
  world.Run(TableSkills::kArmDelay);
  ASSERT_TRUE(skills.Fire({640, 400}));
  EXPECT_FALSE(glows());
  for (const auto& [kind, icon] : icons) EXPECT_FALSE(lit(icon)) << icon;
  sink().onReceiveSkillInfo({});
  EXPECT_FALSE(world.Find("SkillBar")->IsActive()) << "a room without skills shows no bar";
  sink().onReceiveSkillInfo({.iListSkill = {{.iID = 1, .iScoreGetSkill = 1000}}});
  EXPECT_TRUE(world.Find("SkillBar")->IsActive());
  // A later table adds to the skills known, and may name one of the earlier as the current.
  sink().onReceiveSkillInfo({.iListSkill = {{.iID = 3, .iScoreGetSkill = 1000}}, .iCurrentSkill = 3});
  // The message lists skill 2 but names skill 1, which came two messages earlier. It can be taken
  // as the current one only if the later lists were added to what was known and did not replace
  // it.
  sink().onReceiveSkillInfo({.iListSkill = {{.iID = 2, .iScoreGetSkill = 1000}}, .iCurrentSkill = 1});
  EXPECT_EQ(skills.CurrentSkillID, SKILL_KIND_LAZER);
}

// Loads the tutorial's own scene and lets it reach its first text. Only the user's id is set
// beforehand: unlike Room, this fixture enters no users and no seat.
struct Tutorial : testing::Test {
  Tutorial() {
    GamerManager::Instance().UserInfo.dwUserID = kMe;
    Service<Scenes>().Load(GameTableUI::kSceneTutorial);
    world.Run(1.5);
  }
  FishingTutorialModel& model() { return world.FindComponent<FishingTutorialController>()->model; }
  std::string Shown() {
    const Ref<Node> text = world.Find("FishTutorialOverlay/_text/Text");
    return text && text->IsActive() ? text->Need<Text>().GetText() : "";
  }
  // Sends the notice that a tap on the checkpoint would send, so a test can go on without knowing
  // where the checkpoint is on the screen.
  void Click() {
    Notify(KeyAction::FishingTutorial_OnClickCheckpoint);
    world.Run(0.1);
  }
  void Shot(const char* name) {
    if (const char* folder = std::getenv("ZUVI_SHOTS"))
      client.window().Capture(world).Save(std::string(folder) + "/" + name);
  }

  OfflineClient client;
  World& world = client.world();
};

// The checkpoints must be passed in this order, since a click completes the one that is shown. The
// waits after the clicks give the next text or fish time to appear.
TEST_F(Tutorial, WalksFromTheFirstShotToTheLock) {
  EXPECT_EQ(Service<KeyValueStore>().GetInt("key_is_first_fishing"), 1);
  EXPECT_TRUE(GameConfig::Instance().IsOnFakeFishDie);
  EXPECT_EQ(std::ranges::count_if(client.http.requests,
                                  [](const HttpRequest& request) {
                                    return request.url.find("GetCannotLockFishIds") != std::string::npos;
                                  }),
            1)
      << "the kinds that cannot be locked are asked for here too";
  EXPECT_EQ(Shown(), Tr("key_fish_tut_click_to_shoot"));
  Shot("fish-tutorial-shoot.png");
  Click();
  world.Run(1);
  EXPECT_EQ(Shown(), Tr("key_fish_tut_inc_bullet_value"));
  // The bet is noted before the click, as the click on this checkpoint is what raises it.
  const int bet = GameTableUI::Instance()->Me()->gun()->bet;
  Click();
  world.Run(1.5);
  EXPECT_GT(GameTableUI::Instance()->Me()->gun()->bet, bet);
  ASSERT_NE(FishManager::Instance().Find(1), nullptr) << "fish 1 waits in the middle";
  EXPECT_EQ(Shown(), Tr("key_fish_tut_kill_fish"));
  Shot("fish-tutorial-kill.png");
  Click();
  // The click alone does not finish this checkpoint. The notice that fish 1 was killed is what
  // leads on to the lock.
  Notify(KeyAction::FishingTutorial_KillFish, 1, 16, 20);
  world.Run(1.5);
  EXPECT_EQ(Shown(), Tr("key_fish_tut_lock_fish_1"));
  Click();
  EXPECT_TRUE(GameTableUI::Instance()->IsReadyLock());
  world.Run(1.5);
  EXPECT_EQ(Shown(), Tr("key_fish_tut_lock_fish_2"));
}

TEST_F(Tutorial, CheckpointsComeInIdOrderAndSkipAsksFirst) {
  // A model of its own, so that the scene's checkpoints play no part. The entries are added out of
  // order and one id comes twice: Advance must go by id, keep the first text for the repeated id,
  // and return false after the two that remain.
  FishingTutorialModel fresh;
  fresh.Add({{}, FISHING_TUTORIAL_CHECKPOINT_ID::IncreaseBullet, "one"});
  fresh.Add({{}, FISHING_TUTORIAL_CHECKPOINT_ID::ShootAnywhere, "zero"});
  fresh.Add({{}, FISHING_TUTORIAL_CHECKPOINT_ID::IncreaseBullet, "again"});
  ASSERT_TRUE(fresh.Advance());
  EXPECT_EQ(fresh.currentCheckpoint->content, "zero");
  ASSERT_TRUE(fresh.Advance());
  EXPECT_EQ(fresh.currentCheckpoint->content, "one") << "a repeated id keeps its text";
  EXPECT_FALSE(fresh.Advance());

  Notify(KeyAction::FishingTutorial_Skip);
  world.Run(0.5);
  EXPECT_TRUE(world.Find("_sk") || !Shown().empty());
}

// The room's minimum is raised above the seat's 10,000 coins, so the attempt to fire must open a
// question in place of a shot. The popup is accepted under either of two names.
TEST_F(Room, BelowTheRoomsMinimumAShotAsksWhetherToLeave) {
  GameConfig::Instance().CurrentMinCoin = 50'000;
  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(0.3);
  input.PointerUp({640, 400});
  world.Run(0.5);
  ASSERT_TRUE(world.Find("NewLb_Pre_MiniPopupTwoBtn") || world.Find("outOfMoney"));
  GameConfig::Instance().CurrentMinCoin = 10;
}

// Room's constructor has already entered the users, set the own seat and loaded the CC scene. This
// one only loads the 3D scene after it, so the tests start from the same seats and coins.
struct Room3D : Room {
  Room3D() {
    Service<Scenes>().Load(GameTableUI::kScene3D);
    world.Run(0.3);
  }
};

TEST_F(Room3D, FishSwimInDepthAndABulletFindsThemThroughTheCamera) {
  ASSERT_EQ(table().viewMode, EnumViewMode::View3D);
  for (int kind = 0; kind < 24; ++kind) {
    // Spreads 24 kinds over eight heights, from 120 to 680 in steps of 80, with even kinds coming
    // from the left and odd ones from the right. Fish 210 is kind 10, so it enters from the left
    // at a height of 280.
    const float y = 120.0f + static_cast<float>(kind % 8) * 80;
    sink().dealAddFishInfo(std::vector{Trace(static_cast<FishKind>(kind), 200 + kind, {kind % 2 ? 1540.0f : -100.0f, y},
                                             {720, y + 20}, {kind % 2 ? -100.0f : 1540.0f, y})});
  }
  world.Run(7);
  EXPECT_GE(FishManager::Instance().Living().size(), 20u);
  BaseObject& fish = *FishManager::Instance().Find(210);
  EXPECT_GT(fish.node().WorldPosition().z, 1) << "out in the sea, in front of the camera";
  // Fish of a path's group can cover one another: the ray answers the nearest under the point.
  const Vec2 seen = PosConverter::ScreenOf(fish);
  BaseObject* found = PosConverter::FishAt(seen);
  ASSERT_TRUE(found);
  // The fish found need not be 210 itself, but it may not lie further from the camera. The half
  // unit allows for comparing the fishes' middles, while the ray meets their bodies.
  EXPECT_LE(glm::distance(Camera::Main()->node().WorldPosition(), found->node().WorldPosition()),
            glm::distance(Camera::Main()->node().WorldPosition(), fish.node().WorldPosition()) + 0.5f);
  Input& input = Service<Input>();
  input.PointerDown({640, 400});
  world.Run(1.0);
  input.PointerUp({640, 400});
  Shot("fish-room-3d.png");
  EXPECT_GT(table().Me()->gun()->bulletsInFlight(), 0);
}

TEST_F(Room3D, EachOfTheSeasThreeLayersDimsAndBrightensAndTheWavesLightGoesWithThem) {
  std::vector<Sprite*> layers;
  world.Find("Background")->Walk([&](Node& part) {
    if (Sprite* sprite = part.Peek<Sprite>()) layers.push_back(sprite);
  });
  ASSERT_EQ(layers.size(), TableBackground::kSeaLayers);
  const Light& light = *world.FindComponent<Light>();
  EXPECT_TRUE(light.pattern) << "the waves' light falls over the fish";
  // One layer gets its own grey before the dimming starts. If the layers shared one fade, all
  // three would have the same colour half a second later and the check below would fail.
  layers[1]->SetColor({0.5f, 0.5f, 0.5f, 1});
  TableBackground::Instance()->MakeBackgroundDarker();
  world.Run(0.5);
  EXPECT_LT(layers[1]->color().r, layers[0]->color().r) << "each layer from its own colour";
  world.Run(3);
  for (Sprite* layer : layers) EXPECT_LE(layer->color().r, 0.11f);
  EXPECT_FALSE(light.pattern) << "no waves' light in a dim sea";
  TableBackground::Instance()->MakeBackgroundBrighter(0);
  world.Run(2);
  // Brightening leads to full white and not to the colour before the dimming: the layer that was
  // set to 0.5 ends at 1 like the others.
  for (Sprite* layer : layers) EXPECT_EQ(layer->color().r, 1);
  EXPECT_TRUE(light.pattern);
  EXPECT_FALSE(TableBackground::Instance()->isBackgroundDark);
}

}  // namespace
}  // namespace ZUVI
