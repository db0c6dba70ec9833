// The controller of a fish-room scene: the six seats, and the room's reactions to the game server's notices.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/content/markup.h"
#include "engine/scene/component.h"
#include "fish/room/game_player.h"
#include "net/config/game_config.h"
#include "net/game_callback.h"

namespace ZUVI {

class Gun;

/// How a room shows the own player's new level: a medallion that flies to the cannon, or the level-up panel.
enum class TypeEffectLevelUp { oldPopup = 0, PopupLevelupV4 = 1 };

class GameTableUI : public Component {
 public:
  static constexpr int kSeats = 6;
  /// The fish-room scenes of the three views.
  static constexpr char kScene3D[] = "TestScene";
  static constexpr char kScene2D[] = "TestScene_kpd_updownview";
  static constexpr char kSceneCC[] = "TestScene_kpd_CC";
  static constexpr char kSceneTutorial[] = "FishingTutorialScene";
  /// The bets that a cannon steps through, within the room's limits.
  static constexpr std::array<int, 8> kBets{10, 20, 50, 100, 200, 500, 1000, 2000};
  /// Seconds after the start until other seats' shots are shown.
  static constexpr float kShotDelay = 3;
  /// Seconds after a tide's notice until the dragons leave.
  static constexpr float kDragonsLeaveAfter = 1;
  /// Seconds after the start by which the own seat must be in the room.
  static constexpr float kPresenceDelay = 5;
  /// Seconds of one breath of the light that waits for the fish to lock.
  static constexpr float kLockRayPulse = 0.8f;

  /// The table of the current scene, or null.
  static GameTableUI* Instance();

  bool sceneLoaded() const { return sceneLoaded_; }
  /// Whether the notices of fish that carry items are played: not while the app is away.
  bool acceptsItemFish() const { return acceptItemFish_; }
  EnumViewMode viewMode = EnumViewMode::ViewCC2D;
  /// A setting of the room's scene: `level-up="medallion"` on the table's element.
  TypeEffectLevelUp typeLevelUp = TypeEffectLevelUp::PopupLevelupV4;
  void Read(const Markup& markup);

  static bool IsValidSeat(int seatNo) { return seatNo >= 0 && seatNo < kSeats; }
  GamePlayer* getPlayerFromSeatNo(int seatNo);
  int getSeatNoFromUserId(std::int32_t userId) const;
  GamePlayer* getPlayerFromUserId(std::int32_t userId);
  GamePlayer* Me();

  void AddUser(int seatNo, const UserInfoStruct& user, bool isMe);
  void RemoveUser(int seatNo);

  // The notices, once the sink has let them through.
  void dealAddFishInfo(std::span<const CMD_S_FishTrace> traces);
  void dealGameFire(const CMD_S_UserFire& shot);
  void dealCatchFishSkill(const CMD_S_CatchFish_Skill& caught);
  /// A fish that the server gives a seat for nothing: it dies and pays, and its gift follows.
  void dealFreeAward(const CMD_S_CatchFish_Skill& award);
  /// The server's result for a bomb or red fish that this table reported.
  void dealCatchSpecialFish(const CMD_S_CatchRedFishResult& result);
  void dealAddRedFishInfo(const CMD_S_RedFishTrace& trace);
  /// The fish tide: its banner, and the spawner's rush and formation.
  void dealSwitchScene(const CMD_S_SwitchScene& tide);
  void dealSetUserCannonNum(int seatNo, int value);
  void dealSetGameConfig(const CMD_S_GameConfig& config);
  void dealUpdateUserCoin(const CMD_S_UpdateUserCoinIngame& coins);
  void kickUser(const DL_GM_KickUser& kick);

  /// A finger on the sea: the own cannon aims there and fires while it is held. While a lock is to be picked, only a
  /// finger that goes down (`began`) picks the fish under it.
  void OnTouch(Vec2 position, bool held, bool began = true);
  /// A finger that goes down on the sea closes the menu and the item bag.
  void OnSeaTouched();
  /// Any finger going down or lifting, over the HUD too: it keeps the room from timing out.
  void OnTouchPhase(bool down);
  /// Steps the own bet up or down the list.
  void ChangeBet(int step);
  /// The cannon's level of a bet: its last place in the room's list, 0 for a bet not in it.
  int CannonTypeOf(int bet) const;
  /// The bets of this room, from the smallest; never empty.
  std::vector<int> AllowedBets() const;
  /// Stands up and goes back to the lobby, once. A kicked player's money is the sender's.
  void BackToLobbyScreen(bool isKicked);
  /// Leaves after a connection that could not be restored, and lets the game server go.
  void OutRoomWhenDisconnect();
  bool leaving() const { return leaving_; }
  /// Seats the players of the server's list after a reconnect; the other seats are emptied.
  void RebuildSeats(std::span<const InfoEachPlayersInRoom> users);
  void dealReceiveUserInfoWhenReconnect(const InfoPlayersInRoomWhenReconnect& info);

  /// The lock button: the next touch on a fish locks the own cannon on it.
  void lockFishReady();
  void onClickUnlockFish();
  bool IsReadyLock() const { return isReadyLock_; }
  /// Kinds that the web service says cannot be locked on.
  static bool CannotLock(int kind);

  /// Fires the own armed skill at a screen point: the countdown's end calls it with the centre.
  void FireArmedSkill(Vec2 at);
  void onReceiveSkillInfo(const CMD_S_Skill_GetInfo& info);
  void dealGameSkillFire(const CMD_C_Skill_UserFire& shot);

  /// The bullets in flight that the table draws, of every seat; a new room starts with none.
  int bulletsDrawn = 0;
  /// Whether another seat's shot may be drawn: the table's limit, less what the own cannon may have in flight.
  bool HasRoomForOtherBullet();

  /// While set the own shots cost nothing: a free-fire item or gift runs.
  bool IsFreeFire = false;
  /// While a fast or double bullet gift runs; the gun ring stays shut.
  bool IsOnGiftBulletFastOrX2 = false;
  /// A fast bullet gift's factor on the own rate of fire; 1 without one.
  int AwardBulletValue = 1;
  /// The own cannon fires at the rate that the gift gives.
  void ReloadAwardValueForGun();

  /// The hint round the own cannon, there until the server echoes the own seat's first shot.
  Ref<Node> myBaseEffect;
  /// The light over the sea while the room waits for the fish to lock; none otherwise.
  Ref<Node> lockRay() const { return lockRay_; }

 private:
  void OnCreated() override;
  void OnSceneLoaded(const std::string& scene) override;
  void OnStarted() override;
  void OnFocus(bool focused) override;
  void OnDisabled() override;

  void StartRoom();
  /// The tutorial's room: one seat, made-up coins and no server.
  void InitDataForTutorial();
  void EnableShots();
  void CheckPresence();
  /// Lowers the own bet to the highest that the seat's coins pay; false when none is left.
  bool StepBetDown(GamePlayer& me);
  void LoadCannotLockKinds();
  void SetLock(GamePlayer& player, int fishId);
  void PickLockTarget(Vec2 position);
  void ShowLockLayer(bool shown);
  void ShowMyBaseEffect(const Gun& gun, int seat);

  std::vector<GamePlayer> listPlayer_;
  bool sceneLoaded_ = false;
  bool acceptOtherShots_ = false;
  bool acceptItemFish_ = true;
  bool leaving_ = false;
  bool isReadyLock_ = false;
  Ref<Node> lockRay_;
  bool showedOutOfMoney_ = false;
  int minBet_ = 1;
  int maxBet_ = 1 << 30;
};

}  // namespace ZUVI
