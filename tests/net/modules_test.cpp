/*
 * Feeds hand-made messages to the game and master servers' modules without any connection, and
 * checks what the rest of the program gets to hear. A message goes through Feed() into the module
 * registry, whose handlers either call the game callback, here a Sink, or raise a manager's
 * signal, to which a test subscribes with Listen(). Both ways end in one text of values, each
 * followed by a semicolon, so an empty text means that the message was dropped or told to nobody.
 * State kept by the singleton managers is checked directly. Several tests feed messages in
 * sequence, and their later lines build on the earlier ones.
 */
#include <gtest/gtest.h>

#include "net/author_manager.h"
#include "net/config/object_info_config.h"
#include "net/game_callback.h"
#include "net/game_server_manager.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/modules/modules.h"
#include "net/room_manager.h"
#include "net/servers.h"

namespace ZUVI {
namespace {

using namespace wire::game;
using wire::Bytes;
using wire::GetBytes;

// Writes one telling value per call, enough to show which callback ran and what it was given.
struct Sink : IGameCallback {
  void Note(auto value) { heard += fmt::format("{};", value); }
  void dealAddFishInfo(std::span<const CMD_S_FishTrace> traces) override { Note(traces.size()); }
  void dealAddChildFishInfo(int parent, std::span<const CMD_S_ChildFishTrace> all) override {
    // The sum shows both arguments in one number: parent 10 with one child fish gives 11.
    Note(parent + all.size());
  }
  void dealGameFire(const CMD_S_UserFire&, bool) override { Note("fire"); }
  void dealCatchSpecialFish(const CMD_S_CatchRedFishResult&) override { Note("red"); }
  void dealSpecialSkillCatchFish(const CMD_S_SpecialSkillCatchFishResult& fish) override { Note(fish.user_score); }
  void updateBossFish(const CMD_S_InfoHitBoss&) override { Note("boss"); }
  void dealUserReceiveItem(const CMD_S_ReceiveItem& item) override { Note(item.ItemType); }
  void dealUserUseItem(const CMD_S_UserUseItem& item) override { Note(item.EffectTime); }
  void dealMiniGameDetail(const CMD_S_MiniGame_Header& spin) override { Note(spin.users.size()); }
  void dealReceiveMissionInfo(const CMD_S_MissionInfo& list) override { Note(list.MissionDetail.size()); }
  void dealSetUserCannonNum(int seat, int) override { Note(seat); }
  std::string heard;
};

// Joins the two server singletons to one Sink, so that callbacks and signals land in the same text
// in the order they happen.
struct Modules : testing::Test, Object {
  /// What the listeners heard of the message.
  std::string Feed(BaseServer& server, wire::MessageId id, const Bytes& body = {}, int code = 0) {
    // Framing the body and cutting it again gives the handlers a message with a real header. The
    // frame lives until the end of this statement, which covers the whole dispatch.
    server.modules().OnMessage(wire::CutMessage(wire::Frame(id, body, code)).message);
    return std::exchange(sink.heard, "");
  }
  template <class... Args>
  void Listen(Signal<Args...>& signal) {
    // Notes the signal's arguments from left to right, so (false, 63, "x") becomes "false;63;x;".
    signal.Connect(this, [this](const Args&... values) { (sink.Note(values), ...); });
  }

  World world;
  // The world owns the sink. It is declared first, so it exists before the sink is provided and
  // the servers are asked for.
  Sink& sink = static_cast<Sink&>(world.Provide<IGameCallback>(std::make_unique<Sink>()));
  BaseServer& game = GameServer::Instance();
  BaseServer& master = MasterServer::Instance();
};

TEST_F(Modules, RoomNoticesReachTheSinkOnlyAtTheirSizes) {
  // Six ints take 24 bytes. An int score makes a body of 28 bytes and 5'000'000'000, being a long,
  // one of 32, so the message is read with a score of either width.
  const auto score = [](auto value) { return GetBytes(std::array<int, 6>{}, value); };
  // Bodies lie on both sides of each limit. Fish traces are counted in whole records of 76 bytes,
  // so 75 bytes give none, 100 give one and 152 give two. A child trace needs its parent's 4 bytes
  // before the 36 of a record. The user's shot must be exactly 33 bytes. Item types and effect
  // times out of range are dropped though their size is right. A game station sets the cannon of
  // seats 0 to 5.
  const std::tuple<wire::MessageId, Bytes, const char*> cases[] = {
      {kFishTraces, Bytes(75), ""},
      {kFishTraces, Bytes(100), "1;"},
      {kFishTraces, Bytes(152), "2;"},
      {kChildFishTraces, Bytes(36), ""},
      {kChildFishTraces, GetBytes(10, CMD_S_ChildFishTrace{}), "11;"},
      {kUserFire, Bytes(33), "fire;"},
      {kUserFire, Bytes(40), ""},
      {kArenaUserFire, Bytes(33), "fire;"},
      {kCatchRedFish, Bytes(188), "red;"},
      {kCatchRedFish, Bytes(192), "red;"},
      {kArenaCatchRedFish, Bytes(193), ""},
      {kSkillCatchFish, score(-1), "-1;"},
      {kSkillCatchFish, score(5'000'000'000), "5000000000;"},
      {{1680, 152}, Bytes(20), "boss;"},
      {{1680, 114}, Bytes(20), ""},
      {kLuckySpin, Bytes(16), ""},
      {kLuckySpin, Bytes(17), "0;"},
      {kMissionList, Bytes(107), ""},
      {kMissionList, Bytes(108), "0;"},
      {kReceiveItem, GetBytes(CMD_S_ReceiveItem{.ItemType = 13}), "13;"},
      {kReceiveItem, GetBytes(CMD_S_ReceiveItem{.ItemType = 14}), ""},
      {kReceiveItem, GetBytes(CMD_S_ReceiveItem{.ItemType = 5}), ""},
      {kUseItem, GetBytes(CMD_S_UserUseItem{.ItemType = 13, .EffectTime = 20'000}), "20000;"},
      {kUseItem, GetBytes(CMD_S_UserUseItem{.ItemType = 13, .EffectTime = -1}), ""},
      {kUseItem, GetBytes(CMD_S_UserUseItem{.ItemType = 13, .EffectTime = 2'000'000'000}), ""},
      {kGameStation, Bytes(1328), "0;1;2;3;4;5;"}};
  for (const auto& [id, body, heard] : cases) EXPECT_EQ(Feed(game, id, body), heard) << id.sub << " " << body.size();
}

TEST_F(Modules, RefusalsNameTheirReason) {
  Listen(GameServerManager::Instance().onGameLogonCallback);
  Listen(GameServerManager::Instance().onGameUserSitErrorCallback);
  Listen(AuthorManager::Instance().onLoginFailCallback);
  // One byte short of the 1040 of a logon result, so an acceptance is reported as a failure with
  // code 0 and no text.
  EXPECT_EQ(Feed(game, kLogonAccepted, Bytes(1039)), "false;0;;");
  EXPECT_EQ(Feed(game, kLogonRefused, {}, 63), "false;63;key_quickplay_error;");
  EXPECT_EQ(Feed(game, kLogonRefused, {}, 20), "false;20;key_quickplay_error;");
  // A text in the body takes the place of the general key that the same code gives without one.
  EXPECT_EQ(Feed(game, kLogonRefused, GetBytes(wire::Text<200>("Level 5")), 20), "false;20;Level 5;");
  EXPECT_EQ(Feed(game, kUserUp, {}, 57), "key_entry_conditions_players_setting_table;");
  EXPECT_EQ(Feed(master, wire::master::kLoginRefused, {}, 13), "key_account_already_logged;true;13;");
}

TEST_F(Modules, TheRegistryFollowsTheRoomsUsers) {
  auto& gamers = GamerManager::Instance();
  // User 1 comes twice: the later record replaces the earlier in its place, which leaves two
  // users, the first with experience 9.
  Feed(game, kUserList, GetBytes(UserInfoStruct{1}, UserInfoStruct{2}, UserInfoStruct{1, 9}));
  // 1000 is no multiple of the 512 bytes of a user, and the two users stay as they were.
  Feed(game, kUserList, Bytes(1000));
  ASSERT_EQ(gamers.Gamers().size(), 2);
  EXPECT_EQ(gamers.Gamers()[0].dwExperience, 9);

  // User 2 takes seat 4 of desk 13, and the 1 marks the desk as locked. Locks are bits: 13 / 8 = 1
  // picks the byte and 13 % 8 = 5 the bit.
  Feed(game, kUserSit, GetBytes(MSG_GR_R_UserSit{2, 1, 13, 4, 2}), kSeatChanged);
  EXPECT_EQ(gamers.GetGamerViaSeatNo(4).dwUserID, 2);
  EXPECT_EQ(gamers.DeskStation.bDeskLock[1], 1 << 5);
  Feed(game, kUserUp, GetBytes(MSG_GR_R_UserUp{2, 0, 13, 4, 2}), kSeatChanged);
  EXPECT_EQ(gamers.GetGamerViaId(2).bDeskStation, 255);
  // 255 stands for no seat, so looking it up must not find the user who just got up; the empty
  // answer has id 0.
  EXPECT_EQ(gamers.GetGamerViaSeatNo(255).dwUserID, 0);
  EXPECT_EQ(gamers.DeskStation.bDeskLock[1], 0);

  // Asks from inside the callback: listeners are told while the user can still be looked up. A
  // second leave finds nobody and stays silent.
  GameServerManager::Instance().onGameUserLeftCallback.Connect(this, [&] { sink.Note(gamers.Exist(2)); });
  EXPECT_EQ(Feed(game, kUserLeft, GetBytes(2)), "true;");
  EXPECT_EQ(Feed(game, kUserLeft, GetBytes(2)), "");
  // A user list without a body empties the registry.
  Feed(game, kUserList);
  EXPECT_TRUE(gamers.Gamers().empty());
}

TEST_F(Modules, NoticesAreCutAtNulAndRoomListsAlwaysAnswer) {
  using namespace wire::master;
  Listen(MasterServerManager::Instance().onNoticeSystemCallback);
  Listen(MasterServerManager::Instance().onNotifyPopup);
  Listen(RoomManager::Instance().onGetListRoomCallback);
  EXPECT_EQ(Feed(master, kNotice, GetBytes(MSG_GP_S_Alet_Info_Game{"Cá", 0, 3})), "3;Cá;");
  EXPECT_EQ(Feed(master, kOldNotice, GetBytes(2, wire::Text<512>("a"))), "2;a;");
  // One byte more than the 4 + 512 of this notice, so it is dropped whole.
  EXPECT_EQ(Feed(master, kOldNotice, GetBytes(2, wire::Text<513>("a"))), "");
  // The length 8 counts the zero bytes after the text too; listeners get the text up to the first
  // of them.
  EXPECT_EQ(Feed(game, wire::kNotifyPopup, GetBytes(0, 8, wire::Text<8>("Cá"), 0)), "Cá;");
  EXPECT_EQ(Feed(game, wire::kNotifyPopup, GetBytes(0, 8, wire::Text<8>(), 0)), "");
  // After the 8 bytes of the head come two whole rooms of 248 bytes, and the 100 left over are
  // ignored. Without kRoomsFound the answer is false, whatever the body holds.
  EXPECT_EQ(Feed(master, kRoomList, Bytes(8 + 248 * 2 + 100), kRoomsFound), "true;");
  EXPECT_EQ(RoomManager::Instance().ComRoomInfos.size(), 2);
  EXPECT_EQ(Feed(master, kRoomList, Bytes(8 + 248)), "false;");
  EXPECT_EQ(Feed(master, kRoom2D, Bytes(45), kRoomsFound), "true;");
  EXPECT_EQ(Feed(master, kRoom2D, Bytes(46), kRoomsFound), "false;");
}

TEST_F(Modules, OnlyTheTwoPasswordAnswersSayWhetherTheChangeWasTaken) {
  using namespace wire::master;
  Listen(MasterServerManager::Instance().onChangePasswordCallback);
  EXPECT_EQ(Feed(master, kPasswordAccepted, Bytes(3)), "true;") << "whatever the body";
  EXPECT_EQ(Feed(master, kPasswordRefused), "false;");
  EXPECT_EQ(Feed(master, kChangePassword), "");
  // Another sub id under the same main id, like the request's own id above, must not be taken for
  // an answer.
  EXPECT_EQ(Feed(master, {kChangePassword.main, 106}), "");
}

TEST_F(Modules, TheOnlineCountIsKeptInAnySceneAndToldOnlyToTheLobby) {
  Listen(MasterServerManager::Instance().onGetCountUserOnline);
  SceneRoot().SetName("Loading");
  EXPECT_EQ(Feed(master, wire::master::kOnlineCount, GetBytes(std::uint32_t{7})), "");
  EXPECT_EQ(MasterServerManager::Instance().countUserOnline, 7u);
  SceneRoot().SetName("NewLobby");
  // Five bytes instead of four: the count is refused even in the lobby.
  EXPECT_EQ(Feed(master, wire::master::kOnlineCount, GetBytes(std::uint32_t{9}, std::uint8_t{0})), "");
  EXPECT_EQ(Feed(master, wire::master::kOnlineCount, GetBytes(std::uint32_t{9})), "9;");
  EXPECT_EQ(MasterServerManager::Instance().countUserOnline, 9u);
}

TEST_F(Modules, RoomKindsAndGamesAreWholeRecordsInBodyOrder) {
  using namespace wire::master;
  auto& rooms = RoomManager::Instance();
  Listen(rooms.onGetListKindCallback);
  Listen(rooms.onGetListGameCallback);
  EXPECT_EQ(Feed(master, kKindList, GetBytes(ComKindInfo{.uKindID = 1, .szKindName = "a"})), "true;");
  ASSERT_EQ(rooms.RoomsKind.size(), 1u);
  EXPECT_EQ(rooms.RoomsKind[0].szKindName.str(), "a");
  // One byte less or more than a record of 88, and nothing at all. The answer is false and the
  // earlier list is emptied, so no stale kinds remain.
  for (const std::size_t size : {87u, 89u, 0u}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(Feed(master, kKindList, Bytes(size)), "false;");
    EXPECT_TRUE(rooms.RoomsKind.empty());
  }
  const wire::Bytes three = GetBytes(ComNameInfo{.uNameID = 7}, ComNameInfo{.uNameID = 8}, ComNameInfo{.uNameID = 9});
  EXPECT_EQ(Feed(master, kGameList, three), "true;");
  ASSERT_EQ(rooms.RoomsName.size(), 3u);
  EXPECT_EQ(rooms.RoomsName[2].uNameID, 9u);
  EXPECT_EQ(Feed(master, kGameList, Bytes(148 + 1)), "false;");
  EXPECT_TRUE(rooms.RoomsName.empty());
}

TEST_F(Modules, ObjectDescriptionsAreStoredByType) {
  // The config module is registered here by hand, before the first message that needs it.
  master.modules().Register(ConfigModule());
  Feed(master, {10000, 4}, GetBytes(BulletConfigInfo{7, 1}));
  // The same type 7 again: the later description replaces the first, and only among the bullets.
  Feed(master, {10000, 4}, GetBytes(BulletConfigInfo{7, 2}));
  EXPECT_EQ(ObjectInfoConfig::Instance().bullets.Get(7).Speed, 2);
  EXPECT_FALSE(ObjectInfoConfig::Instance().units.Exist(7));
}

}  // namespace
}  // namespace ZUVI
