// The fish room's missions and awards: each player gets a kill-fish mission as they enter, counts its catches towards
// the target, claims the reward once it is reached and gets the next one; a daily mission counts catches of its own
// kind.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "net/wire/ids.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/connection.h"
#include "net/wire/records/equipment.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::game;

// The one mission type in use: it marks the messages sent from here, and a claim for another type
// is refused.
constexpr int kKillFish = 1;
constexpr int kTarget = 20;
constexpr std::int64_t kAward = 20'000;
/// The kinds that missions ask for, in turn: small fish that every sea has plenty of.
constexpr int kKinds[] = {2, 5, 3, 7, 1};
constexpr int kDailyKind = 4, kDailyTarget = 10;

// Holds the mission state of each player and changes it from three sides: catches reported by the
// room, claims sent by the client, and console commands that act on the last player to log in.
// Progress goes to the player's own connections, while rewards and level-ups go through the desk.
class Missions : public Feature {
 public:
  explicit Missions(Sandbox& sandbox) : Feature(sandbox), game_(Use<Game>()), room_(Use<FishRoom>()) {
    // The first login creates the player's mission; a later one finds it with its count intact and
    // sends that.
    game_.OnLogin([this](Peer& peer) {
      player_ = peer.user;
      Tell(peer.user, kMissionList, List(MissionOf(peer.user)));
    });
    game_.On(kMissionRewardRequest, [this](Peer& peer, const MessageBase& message) { Claim(peer, message); });
    // The room has a single catch callback, so the handler set before is captured and called
    // first. Assigning without that would silence whoever subscribed earlier.
    room_.onCatch = [this, earlier = room_.onCatch](UserId user, int kind) {
      if (earlier) earlier(user, kind);
      Caught(user, kind);
    };

    Command("fish mission progress COUNT", "sets the last player's killed fish to COUNT, and tells the room",
            [this](Arguments& words) {
              Mission& mission = MissionOf(player_);
              // Keeps the count between 0 and the target: with a target of 20, an input of 25
              // becomes 20, which makes the mission claimable.
              mission.current = std::clamp(words.Int(), 0, mission.target);
              Progress(player_, mission);
            });
    Command("fish mission expect COUNT", "checks the last player's killed fish", [this](Arguments& words) {
      const int count = words.Int();
      if (MissionOf(player_).current != count)
        throw CommandError("the mission counts {}, not {}", MissionOf(player_).current, count);
    });
    Command("fish award TYPE VALUE...", "hands the last player awards in the room; type 1 is coins, paid at once",
            [this](Arguments& words) {
              CMD_S_UserReceiveAward awards;
              std::int64_t coins = 0;
              // The words are read in pairs until none are left. Each pair joins the award list,
              // but only type 1 touches the wallet; the coins are summed so that the desk gets one
              // update for them all.
              while (!words.Empty()) {
                const int type = words.Int();
                const int value = words.Int();
                if (type == 1) {
                  Use<Wallet>().Credit(player_, value, "fish award");
                  coins += value;
                }
                awards.Awards.push_back({type, value});
              }
              Tell(player_, wire::kUserReceiveAward, awards);
              // The award list carries no balance: the desk hears of the new one at once, as after any change.
              if (coins != 0)
                room_.TellDeskOf(player_, kUpdateUserCoin,
                                 CMD_S_UpdateUserCoinIngame{.UserID = static_cast<std::int32_t>(player_),
                                                            .UpdateMoney = coins,
                                                            .UserFishScore = Use<Wallet>().Balance(player_)});
            });
    Command("fish level-up LEVEL AWARD", "raises the last player to LEVEL in the room and pays AWARD",
            [this](Arguments& words) {
              const int level = words.Int();
              const int award = words.Int();
              const std::int64_t balance = Use<Wallet>().Credit(player_, award, "fish level-up");
              // The account keeps the level, which the player's catches and next visits then tell.
              Account account = Use<Accounts>().Get(player_);
              // A level never falls: an account at 7 stays at 7 when the command says 5.
              account.level = std::max(account.level, level);
              Use<Accounts>().Update(account);
              // The message holds a 32-bit balance, so a larger one is capped at INT32_MAX before
              // the cast.
              room_.TellDeskOf(player_, kLevelUp,
                               CMD_S_LevelUp{player_, level, award,
                                             static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX))});
            });
    Command("fish mission daily KIND CURRENT TARGET", "tells the last player the progress of a daily mission",
            [this](Arguments& words) {
              // Only sends the numbers given; the player's own daily count stays untouched.
              CMD_S_UpdateDailyMissionInfo daily{.MissionType = kKillFish};
              daily.FishKind = words.Int();
              daily.CurrentQuantity = words.Int();
              daily.TargetQuantity = words.Int();
              Tell(player_, kDailyMissionProgress, daily);
            });
  }

 private:
  // The default values are a new player's first mission. The daily count lives here too but is
  // independent of the kill target, so whatever replaces the mission has to carry it over.
  struct Mission {
    int kind = kKinds[0];
    int current = 0;
    int target = kTarget;
    int done = 0;  ///< Missions claimed before this one.
    int daily = 0;
    bool Finished() const { return current >= target; }
  };

  // Creates the mission on first use. The reference stays valid while other players are added,
  // since a map does not move its elements.
  Mission& MissionOf(UserId user) { return missions_[user]; }

  // Seven catches of kind 2 give "2|7|20|false|false|false"; the fields are positional, so their
  // order matters.
  static std::string Text(const Mission& mission, bool awardTaken = false) {
    return fmt::format("{}|{}|{}|{}|{}|false", mission.kind, mission.current, mission.target, mission.Finished(),
                       awardTaken);
  }

  static CMD_S_MissionInfo List(const Mission& mission) {
    CMD_S_MissionInfo list;
    list.MissionDetail.push_back({kKillFish, Text(mission)});
    return list;
  }

  template <class Body>
  void Tell(UserId user, wire::MessageId id, const Body& body) {
    // Reaches each connection logged in as the user, and sends nothing when there is none.
    for (Peer* peer : game_.Peers())
      if (peer->user == user) peer->Send(id, body);
  }

  void Progress(UserId user, const Mission& mission) {
    CMD_S_UpdateMissionInfo update{.UserID = user, .MissionType = kKillFish};
    // A shorter text than the list's, without the kind: "7|20|false".
    update.MissionInfo = fmt::format("{}|{}|{}", mission.current, mission.target, mission.Finished());
    Tell(user, kMissionProgress, update);
  }

  void Caught(UserId user, int kind) {
    Mission& mission = MissionOf(user);
    // A finished mission stops counting and stays at its target until it is claimed, so further
    // catches neither add up nor send progress.
    if (kind == mission.kind && !mission.Finished()) {
      ++mission.current;
      Progress(user, mission);
    }
    // Kind 4 is not among the kinds of the ordinary missions, so one catch moves at most one of
    // the two counts.
    if (kind == kDailyKind && mission.daily < kDailyTarget) {
      // The count is raised before it is sent, so the message includes this catch. The tenth catch
      // sends 10 of 10 and is the last to be told.
      Tell(user, kDailyMissionProgress,
           CMD_S_UpdateDailyMissionInfo{kKillFish, kDailyKind, ++mission.daily, kDailyTarget});
    }
  }

  void Claim(Peer& peer, const MessageBase& message) {
    const auto claim = game_.Read<CMD_C_RequestMissionReward>(message);
    if (!claim) return;
    Mission& mission = MissionOf(peer.user);
    if (claim->MissionType != kKillFish)
      return Complain("game: user {} claims mission type {}", peer.user, claim->MissionType);
    // Must come before the credit. A paid claim resets the count to 0, so a second claim is
    // refused until the next target is reached.
    if (!mission.Finished())
      return Complain("game: user {} claims a mission at {} / {}", peer.user, mission.current, mission.target);
    // The payment comes before the mission is replaced, and its resulting balance goes into the
    // reply. The next kind follows from the number done: the first claim moves from kind 2 to kind
    // 5, and the fifth wraps round to kind 2.
    const std::int64_t balance = Use<Wallet>().Credit(peer.user, kAward, "fish mission");
    // The next mission comes with the reward.
    mission = Mission{
        .kind = kKinds[(mission.done + 1) % std::size(kKinds)], .done = mission.done + 1, .daily = mission.daily};
    CMD_S_MissionRewardInfo reward{.UserID = peer.user,
                                   .AwardValue = static_cast<std::int32_t>(kAward),
                                   .FishScore = static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX)),
                                   .MissionType = kKillFish};
    // Written after the replacement, so it describes the next mission: after the first claim,
    // "5|0|20|false|false|false".
    reward.MissionInfo = Text(mission);
    room_.TellDeskOf(peer.user, kMissionReward, reward);
  }

  Game& game_;
  FishRoom& room_;
  UserId player_ = 0;
  // Logging in does not clear an entry, so progress outlasts a connection for as long as this
  // feature lives.
  std::map<UserId, Mission> missions_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Missions);

}  // namespace ZUVI::sandbox
