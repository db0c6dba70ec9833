// The fish rooms of the game server: it seats players and bots at seats 0, 2, 3 and 5 of one desk a game, releases
// fish, debits shots, rolls each bullet's catch once, and pays catches into the shared wallet.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "base/random.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/fish_template.h"
#include "net/wire/records/room.h"
#include "net/wire/records/shots.h"
#include "sandbox/frames/frame_server.h"

namespace ZUVI::sandbox {

class FishRoom : public Feature {
 public:
  /// The seats that have a cannon, in the order that players are given them.
  static constexpr std::array<int, 4> kCannonSeats{0, 2, 3, 5};
  /// The bets that a shot may carry.
  static constexpr int kMinBet = 10, kMaxBet = 2000;
  /// Shots of one seat that the server remembers until their hits come.
  static constexpr std::size_t kRememberedBullets = 64;
  /// The skills that a seat may charge (laser, sound wave, bomb, torpedo), and the score of catches that charges one.
  static constexpr std::array<int, 4> kSkills{1, 2, 3, 4};
  /// Seconds that a torpedo's hits are taken, from its shot: it bounces for 10 s and bursts 5 s later.
  static constexpr double kTorpedoSeconds = 17;
  /// A lightning chain's pick leaps on to at most this many more fish, this many seconds apart.
  static constexpr int kChainLeaps = 4;
  static constexpr double kChainStep = 0.4;
  static constexpr std::int64_t kSkillScore = 3000;
  /// A tide's formation, how long it swims, and how many releases come between two tides.
  static constexpr double kTideSeconds = 60;
  /// The entries of a tide record that the 2D and 3D views' choreographies use, and how long their fish may swim.
  static constexpr int kTideEntries = 245;
  static constexpr double kTideStays = 150;
  static constexpr int kTideEvery = 400;
  /// Every so many releases a boss comes, unless one is there.
  static constexpr int kBossEvery = 250;
  /// The fish that a boss carries unless told otherwise, and the most it may carry.
  static constexpr int kBossChildren = 3;
  static constexpr int kMostBossChildren = 10;
  /// Seconds after its notice that a boss's fish are told: the boss is in the room by then.
  static constexpr double kChildrenAfter = 6;
  /// Seconds that a small fish kept by the god of wealth lives on after the visit: the swim of its gold bar.
  static constexpr double kGoldBarSwims = 15;
  /// Every so many releases one is a red fish.
  static constexpr int kRedEvery = 15;
  /// Seconds between two releases, and the most fish on a desk.
  static constexpr double kReleaseEvery = 0.6;
  static constexpr std::size_t kMostFish = 60;
  /// Every so many releases the desk runs a fish-trace template in place of traces, for the template's length.
  static constexpr int kTemplateEvery = 150;
  /// The templates that the desk may run, as named to the clients.
  static constexpr std::string_view kTemplateNames = "1,2,3,4,5,6,7,8,9,10";
  /// Seconds after a player enters until a running template is told to it: its room must have loaded first.
  static constexpr double kTemplateTellDelay = 2;

  explicit FishRoom(Sandbox& sandbox);

  /// The seat of `user`, or nothing when the user sits at no desk.
  std::optional<int> SeatOf(UserId user);
  /// Who sits at each seat of the desk of `user` (0 for nobody, a bot negative); all 0 when the user sits nowhere.
  std::array<UserId, 6> DeskMates(UserId user);
  /// The name and the money of who sits at `seat` of the desk of `user`.
  std::pair<std::string, std::int64_t> SeatOfDesk(UserId user, int seat);
  /// Sends a notice to every player at the desk of `user`.
  template <class Body>
  void TellDeskOf(UserId user, wire::MessageId id, const Body& body) {
    if (Desk* desk = DeskOfUser(user)) Tell(*desk, id, body);
  }
  /// Whether a shot of the user costs nothing: a free-fire item runs.
  std::function<bool(UserId)> freeShot;
  /// The kind of a fish that swims at the desk of `user`, which takes it out of the sea when `take` is set.
  std::optional<int> FishAt(UserId user, int fishId, bool take = false);
  /// Whether a lightning chain item of the user runs now: its skill shot and its picks are taken.
  std::function<bool(UserId)> chainRuns;
  /// Whether a used skill item lets the user fire a skill of `kind` now; a yes spends it.
  std::function<bool(UserId, int kind)> itemSkill;
  /// A player's catch of an ordinary fish of `kind`, once it is paid.
  std::function<void(UserId, int kind)> onCatch;
  /// A player has sat down at a desk and been told the room's state, before the client's room is up.
  std::function<void(UserId)> onEnter;
  /// Releases a fish of `kind` at the desk of `user` that carries the item `itemId`; its id, or nothing when the user
  /// sits nowhere.
  std::optional<int> ReleaseCarrier(UserId user, int kind, int itemId);
  /// A player has caught a fish that carried an item; the desk has been told.
  std::function<void(UserId, int itemId)> onCarrierCaught;
  /// While an arena match runs, a bot's shots and catches are the match's: its match score, or null outside a match.
  std::function<std::int64_t*(UserId bot)> arenaScore;
  /// While an arena match is played or its result shown, the seat's money is its match score; nothing otherwise.
  std::function<std::optional<std::int64_t>(UserId)> matchCoins;
  /// What a caught gift box gives: "type|value|notice|factor", type 0 coins to 6; chosen at random when empty.
  std::string nextGift;

 private:
  struct GunShot {
    int kind = 0;
    int bet = 0;
  };
  struct Seat {
    UserId user = 0;  ///< 0 for nobody; a bot has a negative id.
    std::string name{};
    int bet = 10;
    std::int64_t botCoins = 0;
    std::map<int, int> bullets{};  ///< Bullet id to its bet, until its first hit.
    /// The coins charged for each bullet that has not hit yet; a player who leaves first has them back.
    std::map<int, int> charged{};
    std::int64_t skillScore = 0;  ///< What the seat has caught towards its skill.
    /// The skills named to the seat since its charge filled. Its shot may be any of them: the room's change of skill
    /// can cross the shot of the skill that the catch named on the way.
    std::set<int> skillsNamed{};
    std::map<int, int> skillShots{};    ///< Skill bullet id to its bet, until its hit.
    std::set<int> torpedoMet{};         ///< Fish that the seat's torpedo has already rolled.
    double lightningUntil = 0;          ///< The lightning gun's announced beam goes on until then.
    int dragonShots = 0;                ///< Shots left in the seat's dragon gun.
    int dragonFan = 5;                  ///< The bullets of each of its shots, 1 to 15.
    std::map<int, bool> guns{};         ///< The boss guns that the seat owns, and whether each may fire.
    std::map<int, GunShot> gunShots{};  ///< A boss gun's bullet id, until its hit.
    int lastShotKind = 0;               ///< The bullet kind of the seat's last shot.
    std::string lastSkillAt{};          ///< Where the seat's last skill shot went, "x,y" in whole pixels.
    int lastHitBullet = 0;              ///< The bullet of the seat's last hit record, and how many it sent.
    int lastHitReports = 0;
    std::string lastSkillHit{};  ///< The kind of the seat's last skill hit and how many fish it named, "KIND COUNT".
    /// The ids of the seat's latest own shots of every kind, oldest first.
    std::deque<int> shotIds{};
    void TookShot(int bulletId) {
      shotIds.push_back(bulletId);
      if (shotIds.size() > 8) shotIds.pop_front();
    }
    bool IsBot() const { return user < 0; }
  };
  struct Swimming {
    int kind = 0;
    double until = 0;
    bool red = false;
  };
  /// A caught bomb or red fish, waiting for the clients to say what it took with it.
  struct Special {
    int seat = 0;
    int bet = 0;
    int kind = 0;
  };
  struct Desk {
    std::uint32_t game = 0;
    std::array<Seat, 6> seats{};
    std::map<int, Swimming> fish{};
    int nextFishId = 1;
    int nextBotBullet = 0;
    int releases = 0;
    double tideUntil = 0;  ///< No other fish come while a tide's formation swims.
    double bossUntil = 0;  ///< One boss at a time.
    std::int64_t bossBlood = 0;
    int bossId = 0;
    int bossKind = 0;
    /// The fish that each boss carries, which its hits name. A boss sent while another still swims leaves the first
    /// one's fish with it, as the client still shows them.
    std::map<int, std::set<int>> bossChildren{};
    int bossHits = 0;
    /// The small fish released while the god of wealth visits, which clients turn into gold bars, and how many of
    /// them players have caught.
    std::set<int> goldBarFish{};
    int goldBarsCaught = 0;
    std::map<int, Special> specials{};
    /// Fish that carry an item, and the item.
    std::map<int, int> carriers{};
    /// The fish-trace template that runs in place of traces: the clients release its fish themselves.
    struct Template {
      std::string name{};
      int firstFishId = 0;
      int maxFishId = 0;
      double started = 0;
      double until = 0;
    };
    std::optional<Template> running{};
  };

  void Enter(Peer& peer);
  void Leave(Peer& peer);
  /// Who sits at the player's desk, as a player asks after a reconnect.
  void TellRoomPlayers(Peer& peer);
  /// The desks' own releases, every `kReleaseEvery`: a tide, a boss, a template or a school, as their turns come.
  void ReleaseStep();
  void Commands();
  void Fire(Peer& peer, const MessageBase& message);
  void Hit(Peer& peer, const MessageBase& message);
  void Release(Desk& desk, std::optional<int> kind = {}, int count = 0);
  /// The text of what a caught gift box gives the seat.
  std::string GiftFor(Seat& seat, std::int64_t score);
  void BotsPlay(Desk& desk);
  /// A bot's shot in an arena match, paid from and into its match score.
  void BotArenaShot(Desk& desk, int seat, std::int64_t& score);
  void Catch(Desk& desk, int seat, int fishId, int score, int bet);
  /// A boss's notice to every seat; it swims until its visit ends, unannounced.
  void SendBoss(Desk& desk, int kind, int side, int children = kBossChildren);
  void BossDies(Desk& desk, int seat, int fishId, int score);
  /// The boss commands beside `fish boss`, and a player's boss hit, which must name the boss and one of its children.
  void BossCommands();
  void BossHit(Peer& peer, const MessageBase& message);
  /// Whether a god of wealth visits the desk now: its releases are then the small fish that it turns to gold.
  bool ThanTaiVisits(const Desk& desk) const;
  void SpecialCatch(Peer& peer, const MessageBase& message);
  void SkillFire(Peer& peer, const MessageBase& message);
  void SkillHit(Peer& peer, const MessageBase& message);
  /// Rolls each listed fish of the desk with `chance` times a bullet's chance, and pays the catches at `bet`.
  void RollCatches(Desk& desk, int seat, std::span<const std::int32_t> ids, int bet, int chance);
  /// A lightning chain's pick: a fish it catches is paid now and told to the desk as the chain's.
  void ChainCatch(Desk& desk, int seat, int fishId, int bet);
  CMD_S_Skill_GetInfo SkillInfo() const;
  /// Boss guns: the control commands, the list told to the desk, an own shot, its hit, and a bot's shot.
  void BossGunCommands();
  void TellGuns(Desk& desk, int seat);
  void FireBossGun(Desk& desk, int seat, const CMD_C_Skill_UserFire& shot);
  /// A spent gun is told to the desk, and made ready again a few seconds later.
  void RearmGun(Desk& desk, int seat, int kind);
  /// A Medusa's or Poseidon's bullet reports its skill hit: the fish it hit, or the Poseidon's fish around it.
  void BossGunHit(Desk& desk, int seat, int bulletId, int kind, std::span<const std::int32_t> fishIds);
  void BotBossGun(Desk& desk, int kind);
  /// The dragon gun: its charge told to the desk, and a fan of bullets fired by the seat.
  void TellDragon(Desk& desk, int seat);
  void FireDragon(Peer& peer, const MessageBase& message);
  /// Fish of the desk, chosen at random, that a boss gun's bullet takes with the one it hit.
  std::vector<int> AroundFish(const Desk& desk, int fishId, int count);
  void ReleaseRed(Desk& desk);
  /// One fish straight across the middle of the sea, red or not, so that a finger can find it on its line.
  void ReleaseAcross(Desk& desk, int kind, bool red);
  /// A fish that hangs at a point of the screen (1280x720, y up) for as long as its kind takes to cross the sea.
  void ReleaseAt(Desk& desk, int kind, float x, float y);
  void Tide(Desk& desk, int sceneKind);
  /// Runs a template on the desk: its fish are the desk's, with ids counted down from the highest, and every player
  /// is told. False, with nothing changed, when no template has that name.
  bool StartTemplate(Desk& desk, const std::string& name);
  /// While a template runs, tells a player the templates and how far into it the desk is.
  void TellTemplate(const Desk& desk, Peer& peer);
  void TemplateCommands();
  void SitDown(Desk& desk, int seat, UserId user, std::string name, std::int64_t botCoins = 0);
  void StandUp(Desk& desk, int seat);
  void FillWithBots(Desk& desk);

  Desk& DeskOf(std::uint32_t game);
  Desk* DeskOfUser(UserId user, int* seat = nullptr);
  struct Seated {
    Desk* desk = nullptr;  ///< None when the player sits nowhere.
    int seat = 0;
  };
  Seated SeatedAt(UserId user);
  /// The seat of the player that the console speaks for; a command error when that player sits nowhere.
  Seated CurrentSeat();
  std::int64_t Coins(const Desk& desk, int seat) const;
  UserInfoStruct Record(const Desk& desk, int seat) const;
  std::vector<Peer*> PeersAt(const Desk& desk);
  template <class... Body>
  void Tell(Desk& desk, wire::MessageId id, const Body&... body) {
    for (Peer* peer : PeersAt(desk)) peer->Send(id, body...);
  }

  class Game& server_;
  Random random_;
  std::map<std::uint32_t, Desk> desks_;
  /// A free-bullet gift makes a player's shots free until then, also from a new seat after a reconnect.
  std::map<UserId, double> giftFreeUntil_;
  int bots_ = 1;
  /// The name of the bots that sit down, one of the room's own while empty.
  std::string botName_;
  /// Boss guns that the next player to sit down owns, listed with the room's state before the client's scene is up.
  std::vector<int> gunsOnEntry_{};
  /// The skill that every seat charges now; 0 names none, and the client draws one.
  int skill_ = 1;
  /// A full seat may fire the skill named, or any when none is.
  void NameSkill(Seat& seat) {
    if (skill_ != 0) return void(seat.skillsNamed.insert(skill_));
    seat.skillsNamed.insert(kSkills.begin(), kSkills.end());
  }
  int nextBot_ = -1;
  std::optional<bool> forcedCatch_;
  std::optional<bool> standingCatch_;
  /// While off the desks release nothing of their own: a journey empties the sea this way.
  bool releasing_ = true;
  /// The templates read from the packed content, by name; read on first use.
  std::optional<std::map<std::string, ContextFishTrace>> templates_;
};

}  // namespace ZUVI::sandbox
