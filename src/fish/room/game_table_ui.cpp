#include "fish/room/game_table_ui.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing_warm_up.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "fish/bonus/pick_panel.h"
#include "fish/bosses/boss_guns.h"
#include "fish/bosses/effect_spawn.h"
#include "fish/objects/base_object.h"
#include "fish/objects/ca_tran.h"
#include "fish/objects/ca_tran_coming.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/fish_manager.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/button_item_ingame.h"
#include "fish/room/canvas_manager.h"
#include "fish/room/catch_awards.h"
#include "fish/room/fish_room_sink.h"
#include "fish/room/game_menu_gun.h"
#include "fish/room/idle_exit.h"
#include "fish/room/item_ingame_manager.h"
#include "fish/room/pos_converter.h"
#include "fish/room/room_reconnect.h"
#include "fish/room/table_skills.h"
#include "fish/weapons/bullet.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/lock_on.h"
#include "framework/language/tr.h"
#include "framework/loading/loading_logic.h"
#include "framework/notices/notify_manager.h"
#include "framework/notify/boostrap.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/scene_panels.h"
#include "framework/sound/sound_manager.h"
#include "net/author_manager.h"
#include "net/config/fish_room_entry.h"
#include "net/config/game_config.h"
#include "net/game_server_manager.h"
#include "net/gamer_manager.h"
#include "net/master_server_manager.h"
#include "net/room_manager.h"
#include "net/servers.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

/// The bets whose cannon has a shot sound of its own, "Sung_Lon_1" for the smallest to "Sung_Lon_5".
constexpr int kCannonVoices = 5;
/// A red fish of the 2D and 3D views takes the time of the formation for three fish.
constexpr int kRedFishFormation = 3;

/// The cannon node of each seat that has one.
const char* GunNodeOf(int seat) {
  switch (seat) {
    case 0: return "Gun0";
    case 2: return "Gun1";
    case 3: return "Gun2";
    case 5: return "Gun3";
    default: return nullptr;
  }
}

/// The world's table, once found.
struct FoundTable {
  Ref<GameTableUI> table;
};

bool IsRoomScene(std::string_view scene) {
  return scene == GameTableUI::kScene3D || scene == GameTableUI::kScene2D || scene == GameTableUI::kSceneCC;
}

/// The kinds of the sea's common fish, which come in every tide.
constexpr int kWarmedFishKinds = 24;

/// Copies of what play draws that the room's first frames do not: another seat's bullet, a net and both seats' coins,
/// at the sizes they first show at, each in the layer that shows it. The window draws them once in a frame that
/// nobody sees, so that the renderer has made the code for their drawing before the first shot, hit or catch.
void WarmUpEffects(Node& bullets, EnumViewMode view) {
  DrawingWarmUp* const warmUp = World::Current().FindService<DrawingWarmUp>();
  if (!warmUp) return;
  // Some copies take from the world's random source as they are made: it is put back, so that play goes on as it
  // would have.
  const Random kept = Rng();
  const auto add = [&](const std::string& prefab, Node& layer, float scale, int round = 0) -> Node* {
    const auto made = Service<Resources>().Find<Prefab>(prefab);
    if (!made) return nullptr;
    Node& copy = made->Instantiate(layer);
    PosConverter::AdoptLayer(copy);
    copy.SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -1));
    copy.SetScale(scale);
    warmUp->Add(copy, round);
    return &copy;
  };
  // A caught fish fades as it spins away: a body of meshes is then drawn blended, after its depth alone. The CC2D
  // view's fish are pictures, which fade as any other picture does.
  const Ref<Node> fishes = World::Current().Find("Fishes");
  if (fishes && view != EnumViewMode::ViewCC2D) {
    const Vec3 middle = PosConverter::Is3D()
                            ? PosConverter::WorldOf({kScreenWidth / 2, kScreenHeight / 2},
                                                    (PosConverter::kNearest + PosConverter::kFarthest) / 2)
                            : Vec3(kScreenWidth / 2, kScreenHeight / 2, 0);
    for (int kind = 0; kind < kWarmedFishKinds; ++kind) {
      if (!Service<Resources>().Find<Prefab>(FishTemplateName(view, kind))) continue;
      // Each way round, since a fish that swims the other way is drawn mirrored, with both sides of its triangles.
      for (const float across : {1.0f, -1.0f}) {
        if (Node* fish = add(FishTemplateName(view, kind), *fishes, 1)) {
          fish->SetPosition(middle);
          fish->SetScale(Vec3(across, 1, 1));
          fish->SetOpacity(0.5f);
        }
      }
    }
  }
  // A bullet flies turned towards where it was fired.
  if (Node* bullet = add("Bullet", bullets, 1)) bullet->SetAngle(30);
  // A net opens from under a third of its size, and a catch's coins grow from a fifth; their page is drawn from its
  // smaller copy while any of them is small, and from the whole size once all have grown, a frame of its own.
  for (const int round : {0, 1}) {
    const float grown = round == 0 ? 0 : 1;
    add("BulletNet", EffectLayer(), glm::mix(0.3f, 1.0f, grown), round);
    add("My_PlayNormalCoin", EffectLayer(), glm::mix(0.2f, 1.0f, grown), round);
  }
  Rng() = kept;
}

}  // namespace

GameTableUI* GameTableUI::Instance() {
  if (!World::Exists()) return nullptr;
  // Bullets and fish ask for the table every frame: it is searched for once, and again only when it is gone.
  World& world = World::Current();
  Ref<GameTableUI>& found = world.Service<FoundTable>().table;
  if (!found) found = world.FindComponent<GameTableUI>();
  return found.get();
}

void GameTableUI::Read(const Markup& markup) {
  typeLevelUp = markup.Enum("level-up",
                            {{"medallion", TypeEffectLevelUp::oldPopup}, {"panel", TypeEffectLevelUp::PopupLevelupV4}},
                            TypeEffectLevelUp::PopupLevelupV4);
}

void GameTableUI::OnCreated() {
  // What the 3D view shows in screen pixels is drawn by a camera of its own.
  if (const Ref<Node> screen = World::Current().Find("Screen")) {
    screen->Walk([](Node& each) { each.SetLayer(PosConverter::kScreenLayer); });
  }
  node().GetOrAdd<IdleExit>();
  node().GetOrAdd<RoomReconnect>();
  node().GetOrAdd<CatchAwards>();
  node().GetOrAdd<TableSkills>();
  node().GetOrAdd<ItemIngameManager>();
  node().GetOrAdd<LockOnView>().onLost = [this](int seat, int) {
    if (GamePlayer* player = getPlayerFromSeatNo(seat)) player->LockFishId = 0;
    if (GamePlayer* me = Me(); me && me->SeatNo() == seat) SetLock(*me, 0);
  };
  for (int seat = 0; seat < kSeats; ++seat) {
    Ref<Gun> gun;
    if (const char* name = GunNodeOf(seat)) {
      if (const Ref<Node> found = World::Current().Find(name)) {
        gun = &found->GetOrAdd<Gun>();
        gun->seatNo = seat;
        found->SetPosition(Vec3(SeatPosition(seat), found->position().z));
        if (IsTopSeat(seat)) {
          found->SetAngle(180);
          // Its bet reads the right way up for the player at the bottom.
          if (const Ref<Node> bet = found->Find("Bet")) bet->SetAngle(180);
        }
      }
    }
    const Ref<Node> hud = World::Current().Find(fmt::format("Seat{}", seat));
    listPlayer_.emplace_back(seat, gun, hud);
    // A tap on a seat's plate opens the profile of whoever sits there.
    if (hud) {
      OnTap(*hud, "", this, [this, seat] {
        if (const GamePlayer* player = getPlayerFromSeatNo(seat); player && player->IsSeated())
          Notify(KeyAction::PopupUserProfile_TabUserInfoViaID, player->UserID);
      });
    }
  }
}

void GameTableUI::OnSceneLoaded(const std::string& scene) {
  if (scene == kSceneTutorial) {
    sceneLoaded_ = true;
    Service<KeyValueStore>().SetInt("key_is_first_fishing", 1);
    return InitDataForTutorial();
  }
  if (!IsRoomScene(scene)) return;
  KeyValueStore& store = Service<KeyValueStore>();
  store.SetInt("key_is_first_fishing", 1);
  viewMode = scene == kSceneCC   ? EnumViewMode::ViewCC2D
             : scene == kScene2D ? EnumViewMode::View2D
                                 : EnumViewMode::View3D;
  // The view's fish paths are read behind the room's cover, rather than in the frame of its first fish.
  if (SpawnManager* spawner = SpawnManager::current(); spawner && viewMode != EnumViewMode::ViewCC2D) {
    spawner->LoadPaths(viewMode);
  }
  // So are the bonus boards' templates, rather than in the frame where a bonus begins.
  ReadBonusBoards();
  GameServerManager& server = GameServerManager::Instance();
  server.onGameUserSitCallback.Connect(this, [this](const MSG_GR_R_UserSit& sit, const UserInfoStruct& user) {
    const std::int32_t me = GamerManager::Instance().UserInfo.dwUserID;
    // The own sit notice tells where the player sits, and that the server seated the player afresh, with an empty
    // skill: the own seat itself is set up from the room's list.
    if (sit.dwUserID == me) {
      UserInfoStruct& logon = GamerManager::Instance().LoginResult.pUserInfoStruct;
      logon.bDeskNO = sit.bDeskIndex;
      logon.bDeskStation = sit.bDeskStation;
      BattleManager::Instance().MySeatNo = sit.bDeskStation;
      BattleManager::Instance().MyDeskNo = sit.bDeskIndex;
      node().Need<TableSkills>().Reset();
    }
    if (user.dwUserID == me) return;
    AddUser(sit.bDeskStation, user, false);
  });
  server.onGameUserUpCallback.Connect(this, [this](const MSG_GR_R_UserUp& up, const UserInfoStruct& user) {
    BattleManager& battle = BattleManager::Instance();
    if (user.dwUserID == GamerManager::Instance().UserInfo.dwUserID) {
      battle.MySeatNo = BattleManager::kNoSeat;
      battle.MyDeskNo = BattleManager::kNoSeat;
    }
    if (GamePlayer* player = getPlayerFromSeatNo(up.bDeskStation); player && player->isMe)
      battle.CurrentMoney = player->money();
    RemoveUser(up.bDeskStation);
    // A player whom the server stood up has no cannon to play with here.
    if (battle.MySeatNo == BattleManager::kNoSeat && !battle.Rejoining) BackToLobbyScreen(true);
  });
  // The lobby server's notices run along the ticker here too.
  MasterServerManager::Instance().onNoticeSystemCallback.Connect(
      this, [](std::uint32_t, const std::string& info) { NotifyManager::Instance().Notify(info); });
  // The lobby server that a reconnect logs in to again may refuse the player: the room cannot go on.
  AuthorManager::Instance().onLoginFailCallback.Connect(this, [this](const std::string& error, bool isKey, int) {
    if (leaving_) return;
    node().Need<RoomReconnect>().Abandon();
    PopupManager::Instance().DismissAllPopupImmediately();
    const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(isKey ? Tr(error) : error, 32);
    if (!popup) return OutRoomWhenDisconnect();
    popup->onPopupClickOKCallback.Connect(this, [this] {
      PopupManager::Instance().DismissAllPopupImmediately();
      OutRoomWhenDisconnect();
    });
  });
  StartRoom();
}

void GameTableUI::InitDataForTutorial() {
  viewMode = EnumViewMode::ViewCC2D;
  leaving_ = false;
  BattleManager& battle = BattleManager::Instance();
  battle.InitData();
  battle.MySeatNo = 0;
  FishManager::Instance().InitData();
  // The tutorial's own fish can all be locked; the list is still asked for, for the rooms that follow.
  LoadCannotLockKinds();
  UserInfoStruct me{.dwUserID = GamerManager::Instance().UserInfo.dwUserID, .i64Money = 100'000};
  me.nickName = GamerManager::Instance().UserInfo.nickName.str();
  AddUser(0, me, true);
  Start(
      [this]() -> Task {
        co_await NextFrame();
        co_await NextFrame();
        Notify(KeyAction::FishingTutorial_AddCheckpoint, Ref<Node>(), 0, Tr("key_fish_tut_click_to_shoot"));
        const GamePlayer* mine = Me();
        const Ref<Node> plus = mine && mine->hud() ? mine->hud()->Find("BetUp") : Ref<Node>();
        Notify(KeyAction::FishingTutorial_AddCheckpoint, plus, 1, Tr("key_fish_tut_inc_bullet_value"));
        Notify(KeyAction::FishingTutorial_Show);
      },
      "tutorial");
}

void GameTableUI::StartRoom() {
  sceneLoaded_ = true;
  IsFreeFire = false;
  IsOnGiftBulletFastOrX2 = false;
  AwardBulletValue = 1;
  GameConfig::Instance().IsOnFakeFishDie = false;
  leaving_ = false;
  BattleManager::Instance().InitData();
  FishManager::Instance().InitData();
  BattleManager::Instance().SendGetSkillInfo();
  isReadyLock_ = false;
  ShowLockLayer(false);
  LoadCannotLockKinds();
  const std::int32_t me = GamerManager::Instance().UserInfo.dwUserID;
  for (const UserInfoStruct& user : GamerManager::Instance().Gamers()) {
    if (user.bDeskStation == 255) continue;
    AddUser(user.bDeskStation, user, user.dwUserID == me);
    if (user.dwUserID == me) BattleManager::Instance().MySeatNo = user.bDeskStation;
  }
  if (const FishRoomSink* sink = TheFishRoomSink()) {
    if (sink->config) dealSetGameConfig(*sink->config);
    for (int seat = 0; seat < kSeats; ++seat) dealSetUserCannonNum(seat, sink->cannons[seat]);
  }
  TheClock().SetTimeScale(1);
  if (BattleManager::Instance().GemGetWhenPlay > 0) BattleManager::Instance().GemGetWhenPlay = 0;
  After(kPresenceDelay, [this] { CheckPresence(); }, "presence");
  if (BattleManager::Instance().MyDeskNo != BattleManager::kNoSeat || Me()) node().Need<IdleExit>().Restart();
  if (FishRoomSink* sink = TheFishRoomSink()) sink->PlayHeldRounds();
}

void GameTableUI::OnStarted() {
  SoundManager& sound = SoundManager::Instance();
  sound.LoadDataSoundForGame();
  sound.StopBGM();
  sound.SetGlobalVolume(1);
  sound.SetBGMVolume(1);
  sound.SetSFXVolume(0.6f);
  sound.PlayBGM(fmt::format("bgm{}", Rng().Int(1, 5)));
  EnableShots();
  // Made now, so that no frame of play has to.
  Bullet::PrewarmNets();
  PrewarmCoinEffects(EffectLayer());
  // A bullet's net and a catch's coins draw their page below half size, which would give the page its smaller copy
  // in the frame of the first hit or catch; the device makes it now instead, a slice a frame while the room opens.
  for (const char* const prefab : {"BulletNet", "My_PlayNormalCoin"}) {
    PrepareEffectSmallerCopies(prefab);
  }
  for (GamePlayer& player : listPlayer_) {
    if (const Gun* gun = player.gun(); gun && gun->node().parent()) {
      WarmUpEffects(*gun->node().parent(), viewMode);
      break;
    }
  }
}

void GameTableUI::EnableShots() {
  Stop("shots");
  acceptItemFish_ = true;
  acceptOtherShots_ = false;
  After(kShotDelay, [this] { acceptOtherShots_ = true; }, "shots");
}

void GameTableUI::OnFocus(bool focused) {
  if (focused) return EnableShots();
  Stop("shots");
  acceptItemFish_ = false;
  acceptOtherShots_ = false;
}

void GameTableUI::OnDisabled() {
  sceneLoaded_ = false;
  MasterServerManager::Instance().onNoticeSystemCallback.Disconnect(this);
  AuthorManager::Instance().onLoginFailCallback.Disconnect(this);
  StopAllTasks();
  CancelAllCalls();
  SoundManager::Instance().SetBGMVolume(0.6f);
}

void GameTableUI::CheckPresence() {
  const std::int32_t me = GamerManager::Instance().UserInfo.dwUserID;
  const GamePlayer* mine = getPlayerFromUserId(me);
  if (GamerManager::Instance().Gamers().empty() || !GamerManager::Instance().Exist(me) || !mine || !mine->gun()) {
    BackToLobbyScreen(false);
  }
}

GamePlayer* GameTableUI::getPlayerFromSeatNo(int seatNo) {
  return IsValidSeat(seatNo) && seatNo < static_cast<int>(listPlayer_.size()) ? &listPlayer_[seatNo] : nullptr;
}

int GameTableUI::getSeatNoFromUserId(std::int32_t userId) const {
  for (const GamePlayer& player : listPlayer_)
    if (player.IsSeated() && player.UserID == userId) return player.SeatNo();
  return -1;
}

GamePlayer* GameTableUI::getPlayerFromUserId(std::int32_t userId) {
  const int seat = getSeatNoFromUserId(userId);
  return seat < 0 ? nullptr : &listPlayer_[seat];
}

GamePlayer* GameTableUI::Me() { return getPlayerFromSeatNo(BattleManager::Instance().MySeatNo); }

void GameTableUI::AddUser(int seatNo, const UserInfoStruct& user, bool isMe) {
  GamePlayer* player = getPlayerFromSeatNo(seatNo);
  if (!player) return;
  // One user sits once: a user who moves leaves the old seat empty.
  for (GamePlayer& other : listPlayer_)
    if (&other != player && other.UserID == user.dwUserID) other.Clear();
  player->Sit(user.dwUserID, user.nickName.str(), isMe);
  player->SetMoney(user.i64Money);
  player->SetLevel(user.iLevelUserInfo);
  const std::vector<int> bets = AllowedBets();
  if (player->gun() && !bets.empty()) player->SetBet(std::clamp(player->gun()->bet, bets.front(), bets.back()));
  if (isMe) BattleManager::Instance().CurrentMoney = user.i64Money;
  if (isMe)
    if (ButtonItemIngame* bag = ButtonItemIngame::Instance()) bag->Init();
  if (isMe && player->gun()) {
    ShowMyBaseEffect(*player->gun(), seatNo);
    if (GameMenuGun* menu = GameMenuGun::Instance()) menu->SetData(*player->gun());
  }
  // The own boss guns that the server listed before the room was up.
  if (std::map<int, CMD_S_SpecialGunInfoDetail>& early = BattleManager::Instance().MySpecialGuns; isMe) {
    for (const auto& [type, gun] : early) node().GetOrAdd<BossGuns>().AddSpecialGun(seatNo, gun);
    early.clear();
  }
}

void GameTableUI::ShowMyBaseEffect(const Gun& gun, int seat) {
  if (myBaseEffect) myBaseEffect->Destroy();
  myBaseEffect = nullptr;
  Node* layer = gun.node().parent();
  const auto prefab = Service<Resources>().Find<Prefab>("MyBaseEffect");
  if (!layer || !prefab) return;
  Node& hint = prefab->Instantiate(*layer);
  PosConverter::AdoptLayer(hint);
  // Behind the cannon, a little below its muzzle.
  const Vec2 up = IsTopSeat(seat) ? Vec2(0, -1) : Vec2(0, 1);
  hint.SetPosition(Vec3(Vec2(gun.node().position()) - up * 30.0f, gun.node().position().z + 1));
  if (IsTopSeat(seat)) hint.SetAngle(180);
  myBaseEffect = &hint;
}

void GameTableUI::ReloadAwardValueForGun() {
  if (Gun* gun = Me() ? Me()->gun() : nullptr) gun->fireInterval = Gun::kFireInterval / std::max(AwardBulletValue, 1);
}

int GameTableUI::CannonTypeOf(int bet) const {
  const std::vector<int> bets = AllowedBets();
  for (int i = static_cast<int>(bets.size()) - 1; i >= 0; --i)
    if (bets[static_cast<std::size_t>(i)] == bet) return i;
  return 0;
}

void GameTableUI::RemoveUser(int seatNo) {
  if (GamePlayer* player = getPlayerFromSeatNo(seatNo)) player->Clear();
  node().GetOrAdd<BossGuns>().ClearSeat(seatNo);
}

void GameTableUI::dealAddFishInfo(std::span<const CMD_S_FishTrace> traces) {
  if (SpawnManager* spawner = SpawnManager::current()) spawner->ReleaseFish(traces);
}

void GameTableUI::dealGameFire(const CMD_S_UserFire& shot) {
  if (shot.chair_id == BattleManager::Instance().MySeatNo) {
    if (myBaseEffect) myBaseEffect->Destroy();
    myBaseEffect = nullptr;
    // Drawn when it was fired; its echo says what the server counts.
    if (GamePlayer* me = Me(); me && me->SeatNo() == shot.chair_id) {
      me->AnswerShot(shot.bullet_id, shot.fish_score);
      BattleManager::Instance().CurrentMoney = me->money();
    }
    return;
  }
  GamePlayer* player = getPlayerFromSeatNo(shot.chair_id);
  if (!player || !player->IsSeated()) return;
  player->SetMoney(shot.fish_score);
  // The lightning gun's shot is its beam on the fish whose id it carries.
  if (shot.bullet_kind == BULLET_KIND_BOSS_6)
    return node().GetOrAdd<BossGuns>().ShowLightningShot(shot.chair_id, shot.lock_fishid);
  SetLock(*player, shot.lock_fishid != 0 && FishManager::Instance().Find(shot.lock_fishid) ? shot.lock_fishid : 0);
  // The shot tells the seat's bet: its cannon shows it, and the level's barrel and shots.
  dealSetUserCannonNum(shot.chair_id, shot.bullet_mulriple);
  if (!acceptOtherShots_) return;
  if (Gun* gun = player->gun()) {
    gun->ShowShot(shot);
    if (GameConfig::Instance().isEnableSoundOrtherPlayer) SoundManager::Instance().PlaySFX("fire_another_player");
  }
}

void GameTableUI::dealCatchFishSkill(const CMD_S_CatchFish_Skill& caught) {
  node().Need<CatchAwards>().Catch(caught);
  node().Need<TableSkills>().UpdateSkillScore(caught);
}

void GameTableUI::dealFreeAward(const CMD_S_CatchFish_Skill& award) {
  node().Need<CatchAwards>().FreeAward(award);
  node().Need<TableSkills>().UpdateSkillScore(award);
}

void GameTableUI::FireArmedSkill(Vec2 at) { node().Need<TableSkills>().Fire(at); }

void GameTableUI::onReceiveSkillInfo(const CMD_S_Skill_GetInfo& info) {
  node().Need<TableSkills>().onReceiveSkillInfo(info);
}

void GameTableUI::dealGameSkillFire(const CMD_C_Skill_UserFire& shot) {
  if (shot.chair_id == BattleManager::Instance().MySeatNo) return;
  if (BossGuns::IsBossGun(shot.skillKind)) return node().GetOrAdd<BossGuns>().DrawShot(shot, false);
  node().Need<TableSkills>().dealGameSkillFire(shot, false);
}

void GameTableUI::dealCatchSpecialFish(const CMD_S_CatchRedFishResult& result) {
  if (result.fish_count == 0) {
    // A red fish or bomb that took nothing with it still dies and pays.
    if (BaseObject* fish = FishManager::Instance().Find(result.fish_id)) {
      CMD_S_CatchFish_Skill caught{.fish_id = result.fish_id, .fish_kind = fish->kind()};
      const int seat = getSeatNoFromUserId(result.user_id);
      if (seat < 0) return;
      caught.chair_id = static_cast<std::uint16_t>(seat);
      caught.detail.fish_score = result.total_score;
      caught.detail.i64UserFishScore_ = result.user_score;
      fish->Die();
      if (GamePlayer* player = getPlayerFromSeatNo(seat)) player->SetMoney(result.user_score);
      if (GamePlayer* player = getPlayerFromSeatNo(seat); player && player->isMe)
        BattleManager::Instance().CurrentMoney = result.user_score;
    }
    return;
  }
  node().Need<CatchAwards>().SpecialResult(result);
}

void GameTableUI::dealSwitchScene(const CMD_S_SwitchScene& tide) {
  if (const auto banner = Service<Resources>().Find<Prefab>("CaTranComing")) {
    if (const Ref<Node> canvas = World::Current().Find("HudCanvas")) {
      // It slides in from the right to three quarters of the height, stands, and slides out to the left, all on
      // the screen's own time, so that the tide's speed does not hurry it past unread.
      constexpr float kLife = 20;
      Node& shown = banner->Instantiate(*canvas);
      shown.SetPosition(Vec3(kScreenWidth, kScreenHeight * 0.25f, 0));
      shown.GetOrAdd<CaTranComing>().Play(viewMode == EnumViewMode::ViewCC2D ? 6.0f : 4.0f);
      shown.DestroyAfter(kLife);
    }
  }
  // A moment after the banner the stunned fish come to, and the dragons leave the sea to the tide.
  After(kDragonsLeaveAfter, [] {
    FishManager& fish = FishManager::Instance();
    fish.SetAllFishStunAnimation(false);
    fish.MoveOutAllDragon();
  });
  if (SpawnManager* spawner = SpawnManager::current()) spawner->ReleaseCaTran(tide);
}

void GameTableUI::dealAddRedFishInfo(const CMD_S_RedFishTrace& trace) {
  SpawnManager* spawner = SpawnManager::current();
  if (!spawner) return;
  // The 2D and 3D views swim a red fish on its authored path; the CC2D view along the record's points.
  if (viewMode != EnumViewMode::ViewCC2D) {
    spawner->ReleaseRedFish(kRedFishFormation, trace.fish_kind, trace.fish_id);
    return;
  }
  std::vector<Vec3> points;
  for (const FPoint& point : trace.init_pos) points.emplace_back(point.x, point.y, 0);
  spawner->ReleaseOneFishCC2D(trace.fish_id, trace.fish_kind, std::move(points), true, -1, 0);
}

void GameTableUI::dealSetUserCannonNum(int seatNo, int value) {
  GamePlayer* player = getPlayerFromSeatNo(seatNo);
  if (!player || value <= 0) return;
  // A value that this room does not offer puts the cannon on the room's first one.
  const std::vector<int> bets = AllowedBets();
  player->SetBet(std::ranges::find(bets, value) != bets.end() ? value : bets.front());
}

void GameTableUI::dealSetGameConfig(const CMD_S_GameConfig& config) {
  if (config.min_bullet_multiple > 0) minBet_ = config.min_bullet_multiple;
  if (config.max_bullet_multiple >= minBet_) maxBet_ = config.max_bullet_multiple;
}

void GameTableUI::dealUpdateUserCoin(const CMD_S_UpdateUserCoinIngame& coins) {
  GamePlayer* player = getPlayerFromUserId(coins.UserID);
  if (!player) return;
  player->SetMoney(coins.UserFishScore);
  if (player->isMe) BattleManager::Instance().CurrentMoney = coins.UserFishScore;
  if (const std::string message = coins.Message.str(); !message.empty()) ShowNotify(message);
}

void GameTableUI::kickUser(const DL_GM_KickUser& kick) {
  const Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(kick.cMsgText.str(), 32);
  if (!popup) return BackToLobbyScreen(true);
  popup->onPopupClickOKCallback.Connect(this, [this] { BackToLobbyScreen(true); });
}

std::vector<int> GameTableUI::AllowedBets() const {
  std::vector<int> bets;
  // The room list gives each room its own values, in the order the server configuration wrote them: the cannon
  // steps through them from the smallest up.
  for (const int value : FishRoomEntry::Instance().listBulletValue)
    if (value >= minBet_ && value <= maxBet_) bets.push_back(value);
  std::ranges::sort(bets);
  bets.erase(std::ranges::unique(bets).begin(), bets.end());
  if (!bets.empty()) return bets;
  for (const int bet : kBets)
    if (bet >= minBet_ && bet <= maxBet_) bets.push_back(bet);
  if (bets.empty()) bets.push_back(minBet_);
  return bets;
}

void GameTableUI::ChangeBet(int step) {
  GamePlayer* me = Me();
  // A cannon of stone keeps its bet until the gaze is over.
  if (!me || !me->gun() || me->StoneState) return;
  const std::vector<int> bets = AllowedBets();
  // A cannon that found no bet it could pay counts from the first one.
  int index =
      me->CurrentCannonType < 0 ? 0 : static_cast<int>(std::ranges::lower_bound(bets, me->gun()->bet) - bets.begin());
  index = (index + step + static_cast<int>(bets.size())) % static_cast<int>(bets.size());
  me->SetBet(bets[index]);
  // Minus clicks as a button does; plus is heard only in the cannon's change.
  if (step < 0) SoundManager::Instance().PlaySoundButtonClick();
  SoundManager::Instance().PlaySFX("change_gun");
  me->gun()->PlayChangeGunEffect();
}

bool GameTableUI::StepBetDown(GamePlayer& me) {
  const std::vector<int> bets = AllowedBets();
  int index = me.CurrentCannonType;
  while (index >= 0 && me.money() < bets[static_cast<std::size_t>(index)]) --index;
  if (index < 0) {
    // Nothing here can be paid: the cannon stays silent until the player picks a bet.
    me.CurrentCannonType = -1;
    return false;
  }
  me.SetBet(bets[static_cast<std::size_t>(index)]);
  SoundManager::Instance().PlaySFX("change_gun");
  me.gun()->PlayChangeGunEffect();
  return true;
}

void GameTableUI::OnTouchPhase(bool down) { node().Need<IdleExit>().SetFingerDown(down); }

void GameTableUI::OnSeaTouched() {
  if (CanvasManager* canvas = CanvasManager::Instance(); canvas && canvas->IsShowingMeneu()) canvas->ToggleMenu();
  if (ButtonItemIngame* bag = ButtonItemIngame::Instance(); bag && bag->isShowing()) bag->Close();
}

bool GameTableUI::HasRoomForOtherBullet() {
  const GamePlayer* me = Me();
  const Gun* own = me ? me->gun() : nullptr;
  if (!own) return bulletsDrawn < Gun::kMaxTableBullets;
  const int others = bulletsDrawn - own->bulletsInFlight();
  return others < own->tableBulletLimit() - own->bulletLimit();
}

void GameTableUI::OnTouch(Vec2 position, bool held, bool began) {
  GamePlayer* me = Me();
  if (!sceneLoaded_ || leaving_ || !me || !me->gun()) return;
  Gun& gun = *me->gun();
  const SpawnManager* spawner = SpawnManager::current();
  gun.silenced = spawner && spawner->isTimeScale;
  if (isReadyLock_) {
    // A fish already locked ends the pick; else a finger that goes down picks, and one held on picks nothing.
    if (held && me->LockFishId != 0) {
      isReadyLock_ = false;
      ShowLockLayer(false);
      return SetLock(*me, me->LockFishId);
    }
    if (!held || !began) return;
    PickLockTarget(position);
    // The pick restarts the cool-down: the first shot at the fish follows one interval later.
    gun.DisableShootInTime(gun.fireInterval);
    return;
  }
  // An armed skill goes where the finger lifts, once the cannon has cooled; meanwhile the cannon holds its fire.
  if (TableSkills& skills = node().Need<TableSkills>(); skills.armed()) {
    if (!held && gun.CanShoot()) skills.Fire(position);
    return;
  }
  if (held && node().GetOrAdd<BossGuns>().FireByTouch(position)) return;
  // Below the room's minimum the player is asked once whether to leave for the shop; staying asks again next time.
  const std::int64_t least = GameConfig::Instance().CurrentMinCoin;
  if (held && me->money() < least && !showedOutOfMoney_ && !BattleManager::Instance().IsArenaPlaying) {
    showedOutOfMoney_ = true;
    ShowPopupTwoBtn(
        Tr("key_run_out_of_coin"), "outOfMoney",
        [this] {
          HidePopup("outOfMoney");
          // The lobby opens the top-up once it is back.
          GameConfig::Instance().HaveToShowNapThe = true;
          BackToLobbyScreen(false);
        },
        [this] {
          HidePopup("outOfMoney");
          showedOutOfMoney_ = false;
        });
    return;
  }
  int lock = me->LockFishId;
  if (const BaseObject* fish = lock ? FishManager::Instance().Find(lock) : nullptr) {
    position = PosConverter::ScreenOf(*fish);
  } else {
    lock = 0;
  }
  if (!held) return gun.AimAt(position);
  const Gun::Refusal refusal =
      me->CurrentCannonType < 0 ? Gun::Refusal::NoMoney : gun.Shoot(position, me->money(), lock);
  if (refusal == Gun::Refusal::None) {
    me->PayShot(gun.lastBulletId(), IsFreeFire ? 0 : gun.bet);
    BattleManager::Instance().CurrentMoney = me->money();
    // A shot's voice deepens with the bet; above the fifth bet the cannon fires unheard.
    if (me->CurrentCannonType >= 0 && me->CurrentCannonType < kCannonVoices) {
      SoundManager::Instance().PlaySFX(fmt::format("Sung_Lon_{}", me->CurrentCannonType + 1));
    }
  } else if (refusal == Gun::Refusal::NoMoney) {
    // The bet comes down to what the coins can pay, and that change is this touch's shot.
    gun.AimAt(position);
    if (me->CurrentCannonType >= 0 && StepBetDown(*me)) return;
    if (IsRunning("broke")) return;
    After(3, [] {}, "broke");
    ShowNotify(Tr("key_not_enough_money"));
  }
}

bool GameTableUI::CannotLock(int kind) { return GameConfig::Instance().MapCannotLockFishs.contains(kind); }

void GameTableUI::LoadCannotLockKinds() {
  WebService::Instance().GetCannotLockFish().Then(this, [](const WebAnswer<>& answer) {
    if (!answer.Ok() || !answer.Data.is_array()) return;
    for (const json::Value& kind : answer.Data.get_array()) {
      // A value that is not a whole number names no kind, and must not make kind 0 unlockable.
      if (kind.is_int64()) GameConfig::Instance().MapCannotLockFishs.insert(static_cast<int>(kind.get_int64()));
    }
  });
}

void GameTableUI::lockFishReady() {
  GamePlayer* me = Me();
  if (!me || !me->gun() || me->StoneState) return;
  isReadyLock_ = true;
  ShowLockLayer(true);
  if (Node* hud = me->hud()) {
    if (const Ref<Node> lock = hud->Find("LockButton")) lock->SetActive(false);
    if (const Ref<Node> unlock = hud->Find("UnlockButton")) unlock->SetActive(true);
  }
}

void GameTableUI::onClickUnlockFish() {
  isReadyLock_ = false;
  ShowLockLayer(false);
  if (GamePlayer* me = Me()) SetLock(*me, 0);
}

void GameTableUI::ShowLockLayer(bool shown) {
  if (const Ref<Node> layer = World::Current().Find("LockFishLayer")) layer->SetActive(shown);
  if (!shown) {
    if (lockRay_) lockRay_->Destroy();
    lockRay_ = nullptr;
    return;
  }
  const GamePlayer* me = Me();
  const auto prefab = Service<Resources>().Find<Prefab>("LockRayLine");
  if (lockRay_ || !me || !me->gun() || !prefab) return;
  Node& ray = prefab->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(ray);
  // From the muzzle, clear of the cannon.
  const float up = IsTopSeat(me->SeatNo()) ? -1.0f : 1.0f;
  ray.SetPosition(Vec3(me->gun()->Position() + Vec2(0, up * Gun::kMuzzleLength), -2));
  if (IsTopSeat(me->SeatNo())) ray.SetAngle(180);
  // It breathes while it waits.
  ray.SetOpacity(0.55f);
  FadeTo(ray, 1, kLockRayPulse).Eased(Ease::InOutSine).PingPong().OwnedBy(&ray);
  lockRay_ = &ray;
}

void GameTableUI::PickLockTarget(Vec2 position) {
  GamePlayer* me = Me();
  BaseObject* picked = me ? PosConverter::FishAt(position) : nullptr;
  if (!picked) return;
  if (CannotLock(picked->kind()) || picked->isRed()) return ShowNotify(Tr("key_cannot_lock_fish_kind"));
  isReadyLock_ = false;
  ShowLockLayer(false);
  SetLock(*me, picked->id());
}

void GameTableUI::SetLock(GamePlayer& player, int fishId) {
  player.LockFishId = fishId;
  node().Need<LockOnView>().SetLock(player.SeatNo(), fishId);
  if (!player.isMe) return;
  if (Node* hud = player.hud()) {
    const bool locked = fishId != 0 || isReadyLock_;
    if (const Ref<Node> lock = hud->Find("LockButton")) lock->SetActive(!locked);
    if (const Ref<Node> unlock = hud->Find("UnlockButton")) unlock->SetActive(locked);
  }
}

void GameTableUI::BackToLobbyScreen(bool isKicked) {
  if (leaving_) return;
  leaving_ = true;
  if (FishRoomSink* sink = TheFishRoomSink()) sink->heldRounds.clear();
  // The countdown keeps what it last showed while the room goes.
  node().Need<IdleExit>().StopWaiting();
  BattleManager& battle = BattleManager::Instance();
  // The tutorial's coins are made up: the lobby keeps its own.
  const bool tutorial = std::exchange(GameConfig::Instance().IsOnFakeFishDie, false);
  std::int64_t money = tutorial ? GamerManager::Instance().UserInfo.i64Money : battle.CurrentMoney;
  if (!isKicked && !tutorial) {
    if (const GamePlayer* me = Me()) money = me->money();
  }
  money = std::max<std::int64_t>(money, 0);
  battle.CurrentMoney = money;
  GamerManager::Instance().UserInfo.i64Money = money;
  PopupManager::Instance().DismissAllPopupImmediately();
  battle.SendUserUp();
  for (GamePlayer& player : listPlayer_) player.Clear();
  battle.MySeatNo = BattleManager::kNoSeat;
  // The lobby asks the master server for a room list anew each time a room is tapped: what the room came in by is
  // not read again.
  RoomManager& rooms = RoomManager::Instance();
  rooms.ComRoomInfos.clear();
  rooms.RoomsKind.clear();
  rooms.RoomsName.clear();
  StopAllTasks();
  // The way in may still be filling its bar; it is over, since the room is here, and it would refuse the way out.
  if (Loading_Logic* loading = Loading_Logic::Find(); loading && loading->isLoadding()) loading->HideLoadingUI();
  // The scene loader's overlay covers the way back; a room without the bundles' controller goes straight there.
  if (Boostrap::root() && Boostrap::root()->Serves(KeyAction::AssetBundle_Add2Ram_LoadSceneLobby)) {
    Notify(KeyAction::AssetBundle_Add2Ram_LoadSceneLobby);
  } else {
    Service<Scenes>().Load(KeyScene::kLobby);
  }
}

void GameTableUI::OutRoomWhenDisconnect() {
  // The reconnect's attempts, which outlast its time-out, end here.
  if (RoomReconnect* reconnect = node().Peek<RoomReconnect>()) reconnect->Abandon();
  BackToLobbyScreen(false);
  GameServer::Instance().Disconnect();
}

void GameTableUI::RebuildSeats(std::span<const InfoEachPlayersInRoom> users) {
  const std::int32_t me = GamerManager::Instance().UserInfo.dwUserID;
  // The list tells no gems: a player who sits on keeps the count shown.
  std::map<std::int32_t, int> gems;
  // Every seat is emptied as a player who leaves: back on the normal cannon, its boss guns gone until the server
  // lists them again.
  for (int seat = 0; seat < kSeats; ++seat) {
    GamePlayer* player = getPlayerFromSeatNo(seat);
    if (player && player->IsSeated()) gems[player->UserID] = player->gem();
    RemoveUser(seat);
  }
  for (const InfoEachPlayersInRoom& user : users) {
    GamePlayer* player = getPlayerFromSeatNo(user.SeatNo);
    if (!player || !player->gun()) continue;
    // Whoever sits there now gets the seat's money: the id comes from the list, not from before the loss.
    player->Sit(user.UserID, user.DisplayName, user.UserID == me);
    player->SetMoney(user.CurrentCoin);
    player->SetLevel(user.GameLevel);
    player->SetVip(user.VipLevel);
    if (const auto kept = gems.find(user.UserID); kept != gems.end()) player->SetGem(kept->second);
    if (user.UserID == me) {
      BattleManager::Instance().MySeatNo = user.SeatNo;
      BattleManager::Instance().CurrentMoney = user.CurrentCoin;
    }
  }
}

void GameTableUI::dealReceiveUserInfoWhenReconnect(const InfoPlayersInRoomWhenReconnect& info) {
  node().Need<RoomReconnect>().HandleListUserWhenReconnect(info);
}

ZUVI_SCRIPT(GameTableUI)

}  // namespace ZUVI
