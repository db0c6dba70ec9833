// The bosses of the fish rooms: a boss's notice with the fish it carries, its hits, which name one of them, and a
// death before its visit ends.
#include <algorithm>

#include "net/wire/ids.h"
#include "net/wire/shot_codes.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;
namespace shots = wire::shots;

void FishRoom::BossCommands() {
  // The sub id varies with the hit, so every sub id under this main id comes to BossHit, which
  // works out the expected one itself.
  server_.On({kBossHitMain, FrameServer::kAnySub},
             [this](Peer& peer, const MessageBase& message) { BossHit(peer, message); });
  Command("fish boss-die [KILLER]",
          "the boss on the current player's desk dies now, shot by the player (me, the default) or a bot",
          [this](Arguments& arguments) {
            const bool mine = (arguments.Empty() ? "me" : arguments.Choice({"me", "bot"})) == "me";
            int seat = 0;
            // DeskOfUser also writes the player's seat, which stays the killer's unless a bot is
            // asked for.
            Desk* desk = DeskOfUser(Use<Accounts>().Current(), &seat);
            // A nonzero bossId is not enough: the boss must still be among the desk's fish for
            // there to be something to catch.
            if (!desk || desk->bossId == 0 || !desk->fish.contains(desk->bossId))
              throw CommandError("no boss swims on the current player's desk");
            if (!mine) {
              // Seats are tried in the order 0, 2, 3, 5, and the first bot found is the killer.
              const auto bot = std::ranges::find_if(kCannonSeats, [&](int each) { return desk->seats[each].IsBot(); });
              if (bot == kCannonSeats.end()) throw CommandError("no bot sits at the desk");
              seat = *bot;
            }
            // The payout is the killer's bet times a drawn multiplier: a bet of 100 and a draw of
            // 50 pay 5,000.
            BossDies(*desk, seat, desk->bossId, desk->seats[seat].bet * fish::BossMultiplier(random_));
          });
  Command("fish gold-bars", "how many gold bars of the god of wealth players of the current player's desk have caught",
          [this] {
            const Desk* desk = DeskOfUser(Use<Accounts>().Current());
            return desk ? desk->goldBarsCaught : 0;
          });
  Command("fish boss-hits", "how many hits on its boss the current player's desk has taken", [this] {
    const Desk* desk = DeskOfUser(Use<Accounts>().Current());
    return desk ? desk->bossHits : 0;
  });
}

void FishRoom::SendBoss(Desk& desk, int kind, int side, int children) {
  const CMD_S_BossFishTrace boss{
      .bossType = kind, .bossID = desk.nextFishId++, .pathID = static_cast<BossTraceType>(side)};
  const double until = clock().Now() + (kind == fish::kThanTai ? fish::kThanTaiStay : fish::kBossStay);
  desk.fish[boss.bossID] = {kind, until};
  desk.bossUntil = until;
  desk.bossBlood = fish::kBossBlood;
  desk.bossId = boss.bossID;
  desk.bossKind = kind;
  desk.bossHits = 0;
  // Only lists whose boss has left the sea are dropped. BossHit still needs the list of an older
  // boss that swims on.
  std::erase_if(desk.bossChildren, [&](const auto& each) { return !desk.fish.contains(each.first); });
  // Only a new god of wealth starts the gold bars afresh, so the last visit's count can still be
  // read while another boss swims.
  if (kind == fish::kThanTai) desk.goldBarFish.clear(), desk.goldBarsCaught = 0;
  Tell(desk, kBossFishTrace, boss);
  if (children <= 0) return;
  // The fish that it carries swim nowhere: they ride with the boss until it goes. They are told once the boss has
  // come into the room, five seconds after its notice.
  std::vector<CMD_S_ChildFishTrace> carried;
  // Each child takes the next free id: boss 40 with three children gives 41, 42 and 43. The
  // counter moves on in the last step, after the record and the boss's set have used the id.
  for (int i = 0; i < children; ++i) {
    const int kind = random_.Int(0, 10);
    carried.push_back({.init_count = 3, .fish_kind = static_cast<FishKind>(kind), .fish_id = desk.nextFishId});
    desk.bossChildren[boss.bossID].insert(desk.nextFishId);
    desk.fish[desk.nextFishId++] = {kind, until};
  }
  // The callback holds the game number and copies, and looks the desk up again when it runs. If
  // the boss has died or another has taken its place, bossId no longer matches and nothing is
  // told.
  After(kChildrenAfter, [this, game = desk.game, bossId = boss.bossID, carried] {
    Desk& now = DeskOf(game);
    if (now.bossId != bossId) return;
    wire::Bytes message = wire::GetBytes(std::int32_t{bossId});
    const wire::Bytes list = wire::ListToBytes(carried);
    message.insert(message.end(), list.begin(), list.end());
    Tell(now, kChildFishTraces, wire::ByteView(message));
  });
}

void FishRoom::BossDies(Desk& desk, int seat, int fishId, int score) {
  FishRoom::Seat& taken = desk.seats[seat];
  // A bot is paid into its own coins and a player into the wallet; the balance after the payout
  // goes into the notice.
  const std::int64_t balance =
      taken.IsBot() ? (taken.botCoins += score) : Use<Wallet>().Credit(taken.user, score, "boss catch");
  desk.fish.erase(fishId);
  desk.bossUntil = 0;
  if (const auto carried = desk.bossChildren.find(fishId); carried != desk.bossChildren.end()) {
    // The carried fish leave the sea with their boss, and must be erased while the list still says
    // which they are.
    for (const int child : carried->second) desk.fish.erase(child);
    desk.bossChildren.erase(carried);
  }
  if (fishId == desk.bossId) desk.bossId = 0;
  // The balance field has 32 bits, so a larger balance is told as 2,147,483,647. The money itself
  // is not capped.
  CMD_S_BossFishDie death{.bossID = fishId,
                          .userID = static_cast<std::int32_t>(taken.user),
                          .fishScore = score,
                          .userFishScore = static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX))};
  death.userName = taken.name;
  Tell(desk, kBossFishDie, death);
}

void FishRoom::BossHit(Peer& peer, const MessageBase& message) {
  const auto hit = server_.Read<CMD_C_CatchBossFish>(message);
  const auto [desk, seat] = SeatedAt(peer.user);
  if (!hit || !desk) return;
  // Both header values are worked out again from the body, and a mismatch in either drops the hit
  // with a complaint.
  if (message.Header.AssistantID != shots::BossHitSub(hit->bossID, hit->bulletID, hit->bulletPower) ||
      message.Header.HandleCode != shots::BossHitCheck(hit->fishID, hit->bulletID, hit->bulletPower, hit->bossID)) {
    return Complain("game: a boss hit of user {} has a wrong sub id or check value", peer.user);
  }
  // A boss that has just gone may still be hit by a bullet on its way.
  const auto boss = desk->fish.find(hit->bossID);
  if (boss == desk->fish.end()) return;
  if (!fish::IsBoss(boss->second.kind)) return Complain("game: user {} hits fish {} as a boss", peer.user, hit->bossID);
  // The hit names one of the boss's fish, or none: the CC2D view keeps none of them.
  const auto carried = desk->bossChildren.find(hit->bossID);
  const bool named = carried != desk->bossChildren.end() && carried->second.contains(hit->fishID);
  if (hit->fishID != 0 && !named)
    return Complain("game: a boss hit of user {} names fish {}, which boss {} does not carry", peer.user, hit->fishID,
                    hit->bossID);
  // A hit is only counted here: it takes no blood, rolls no catch and pays nothing.
  ++desk->bossHits;
}

// BossDies leaves bossKind as it was, so the kind alone would report a visit that is over. The id,
// the time and the fish map rule out a boss that has died or outstayed its visit.
bool FishRoom::ThanTaiVisits(const Desk& desk) const {
  return desk.bossKind == fish::kThanTai && desk.bossId != 0 && clock().Now() < desk.bossUntil &&
         desk.fish.contains(desk.bossId);
}

}  // namespace ZUVI::sandbox
