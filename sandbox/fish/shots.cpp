// A player's shots and what they catch: each bullet is charged and rolled once, a catch is paid into the wallet, and a
// bomb or red fish pays once the clients have said what it took with it.
#include <algorithm>

#include "base/text.h"
#include "net/wire/shot_codes.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;
namespace shots = wire::shots;

namespace {

/// Seconds from a gift box's catch until its gift reaches the seat and its bonus starts.
constexpr double kGiftFlightSeconds = 7;

// Both limits are valid bets. Fire refuses a bet outside them, whereas SkillFire clamps it into
// the range.
bool IsBet(int bet) { return bet >= FishRoom::kMinBet && bet <= FishRoom::kMaxBet; }

}  // namespace

// Checks the seat, the sub id and the bet before any money moves, then records the bullet for Hit
// to find, and tells the desk last.
void FishRoom::Fire(Peer& peer, const MessageBase& message) {
  const auto shot = server_.Read<CMD_C_UserFire>(message);
  if (!shot) return;
  int seat = 0;
  Desk* desk = DeskOfUser(peer.user, &seat);
  if (!desk) return Complain("game: user {} fires without a seat", peer.user);
  // The header's sub id must equal the one computed from the shot's own fields, so a message whose
  // parts disagree is dropped before it is charged.
  if (message.Header.AssistantID !=
      shots::FireSub(shot->bullet_kind, shot->bullet_id, shot->lock_fishid, shot->bullet_mulriple)) {
    return Complain("game: a shot of user {} has the wrong sub id {}", peer.user, message.Header.AssistantID);
  }
  if (!IsBet(shot->bullet_mulriple))
    return Complain("game: a shot of {} coins is outside the room", shot->bullet_mulriple);
  const auto gift = giftFreeUntil_.find(peer.user);
  // Two sources make a shot free: a used item, asked through a hook that may be unset, and a gift
  // box whose time still runs.
  const bool free = (freeShot && freeShot(peer.user)) || (gift != giftFreeUntil_.end() && clock().Now() < gift->second);
  // The debit is also the test for enough coins. A free shot skips it, so it works with an empty
  // wallet.
  if (!free && !Use<Wallet>().Debit(peer.user, shot->bullet_mulriple, "fish shot"))
    return Complain("game: user {} fires without the coins", peer.user);
  FishRoom::Seat& taken = desk->seats[seat];
  taken.bet = shot->bullet_mulriple;
  taken.lastShotKind = shot->bullet_kind;
  taken.TookShot(shot->bullet_id);
  if (taken.bullets.size() >= kRememberedBullets) {
    // Both erases need the same key, so charged goes first, while the first entry of bullets can
    // still be read. A later hit by the dropped bullet finds nothing and is ignored.
    taken.charged.erase(taken.bullets.begin()->first);
    taken.bullets.erase(taken.bullets.begin());
  }
  // Kept so that Hit pays by the bet that was fired, not by the one the hit reports.
  taken.bullets[shot->bullet_id] = shot->bullet_mulriple;
  // StandUp refunds what is listed here, so free bullets stay out: with two paid shots of 50 and
  // one free one in flight, 100 goes back.
  if (!free) taken.charged[shot->bullet_id] = shot->bullet_mulriple;
  Tell(*desk, kUserFire,
       CMD_S_UserFire{.bullet_kind = shot->bullet_kind,
                      .bullet_id = shot->bullet_id,
                      .chair_id = static_cast<std::uint16_t>(seat),
                      .angle = shot->angle,
                      .bullet_mulriple = shot->bullet_mulriple,
                      .lock_fishid = shot->lock_fishid,
                      .fish_score = Coins(*desk, seat)});
}

// Turns a reported hit into at most one roll. A bullet must be one that Fire recorded, and it is
// used up here whether or not the fish is caught.
void FishRoom::Hit(Peer& peer, const MessageBase& message) {
  const auto hit = server_.Read<CMD_C_CatchFish>(message);
  const auto [desk, seat] = SeatedAt(peer.user);
  if (!hit || !desk) return;
  // The sub id and the check value are both computed again from the hit's fields, and either one
  // being wrong rejects the report.
  if (message.Header.AssistantID !=
          shots::HitSub(hit->fish_id, hit->bullet_id, hit->bullet_kind, hit->bullet_mulriple) ||
      message.Header.HandleCode != shots::HitCheck(hit->bullet_id, hit->bullet_mulriple, hit->fish_id)) {
    return Complain("game: a hit of user {} has a wrong sub id or check value", peer.user);
  }
  if (hit->chair_id != seat) return Complain("game: user {} reports a hit for seat {}", peer.user, hit->chair_id);
  {
    FishRoom::Seat& reporting = desk->seats[seat];
    // Counts reports in a row for the same bullet: bullets 7, 7, 8 give 1, 2, 1. It runs before
    // the lookup below, so repeats that are otherwise ignored still count.
    reporting.lastHitReports = reporting.lastHitBullet == hit->bullet_id ? reporting.lastHitReports + 1 : 1;
    reporting.lastHitBullet = hit->bullet_id;
  }
  // A Medusa's or Poseidon's bullet is paid by its skill hit, which follows.
  if (desk->seats[seat].gunShots.contains(hit->bullet_id)) return;
  // Each bullet is charged and rolled once, whatever number of hits it reports.
  FishRoom::Seat& taken = desk->seats[seat];
  const auto bullet = taken.bullets.find(hit->bullet_id);
  // Already rolled, dropped from the remembered bullets, or never accepted by Fire.
  if (bullet == taken.bullets.end()) return;
  const int bet = bullet->second;
  // The bet is copied first because the erase ends the iterator. The bullet is spent before the
  // fish is looked up, so a hit on a fish that has gone neither rolls again nor gets a refund.
  taken.bullets.erase(bullet);
  taken.charged.erase(hit->bullet_id);
  const auto fish = desk->fish.find(hit->fish_id);
  if (fish == desk->fish.end()) return;
  const int kind = fish->second.kind;
  const int multiplier = fish::IsBoss(kind) ? fish::BossMultiplier(random_) : fish::Multiplier(kind, random_);
  // A one-time forced result goes before the standing one, and without either the dice decide. The
  // reset below clears only the one-time result.
  const std::optional<bool> forced = forcedCatch_ ? forcedCatch_ : standingCatch_;
  const bool caught = forced ? *forced : fish::Catches(multiplier, random_);
  forcedCatch_.reset();
  if (caught) return Catch(*desk, seat, hit->fish_id, bet * multiplier, bet);
  // A boss that takes a hit shows the desk what blood it has left; the last of it is never shot away.
  if (fish::IsBoss(kind)) {
    // At 1 the blood stays at 1, since max(1, 0) is 1; a boss dies through a successful roll, not
    // by running out.
    desk->bossBlood = std::max<std::int64_t>(1, desk->bossBlood - 1);
    Tell(*desk, kBossBlood, CMD_S_InfoHitBoss{desk->bossBlood, fish::kBossBlood, 0});
  }
}

// Where the catches of Hit and RollCatches end: it pays the seat, takes the fish off the desk and
// tells the clients. A boss goes to BossDies instead, and a bomb or red fish only begins here and
// is finished by SpecialCatch.
void FishRoom::Catch(Desk& desk, int seat, int fishId, int score, int bet) {
  const auto fish = desk.fish.find(fishId);
  // A fish that has gone, or a special one that still waits for its report, must not be caught a
  // second time.
  if (fish == desk.fish.end() || desk.specials.contains(fishId)) return;
  const int kind = fish->second.kind;
  if (fish::IsBoss(kind)) return BossDies(desk, seat, fishId, score);
  FishRoom::Seat& taken = desk.seats[seat];
  std::int64_t balance = 0;
  // A bomb or red fish pays with the result, once the clients have said what it took.
  const bool special = kind == fish::kBombFish || fish->second.red;
  if (special) {
    // Remembers who caught it and at what bet. The score of 0 means the message below shows no win
    // and the skill gains no charge.
    desk.specials[fishId] = {seat, bet, kind};
    score = 0;
    balance = Coins(desk, seat);
  } else if (taken.IsBot()) {
    balance = taken.botCoins += score;
  } else {
    balance = Use<Wallet>().Credit(taken.user, score, "fish catch");
  }
  // A special fish stays in the water until SpecialCatch removes it, and its entry in specials
  // blocks another catch meanwhile.
  if (!special) desk.fish.erase(fish);
  // The erase comes first in the condition, so a gold bar fish is struck off for a bot too, but
  // only a player's catch is counted.
  if (desk.goldBarFish.erase(fishId) && !taken.IsBot()) ++desk.goldBarsCaught;
  if (onCatch && !special && !taken.IsBot()) onCatch(taken.user, kind);
  if (const auto carried = desk.carriers.find(fishId); carried != desk.carriers.end()) {
    CMD_S_CatchFishSpecial won{
        .userId = static_cast<std::int32_t>(taken.user), .fishId = fishId, .Type = 3, .fishScore = score};
    won.more_info = std::to_string(carried->second);
    Tell(desk, kCatchItemFish, won);
    // A bot's win is shown to the desk but fills no bag.
    if (onCarrierCaught && !taken.IsBot()) onCarrierCaught(taken.user, carried->second);
    desk.carriers.erase(carried);
  }
  CMD_S_CatchFish_Skill caught{
      .chair_id = static_cast<std::uint16_t>(seat), .fish_id = fishId, .fish_kind = static_cast<FishKind>(kind)};
  caught.detail.fish_score = score;
  caught.detail.i64UserFishScore_ = balance;
  caught.detail.iUserLevel = taken.IsBot() ? 10 : Use<Accounts>().Get(taken.user).level;
  // Every catch charges the seat's skill, up to full.
  taken.skillScore = std::min(kSkillScore, taken.skillScore + score);
  if (taken.skillScore >= kSkillScore) NameSkill(taken);
  caught.detail.iScoreSkill = static_cast<std::int32_t>(taken.skillScore);
  caught.detail.skill_kind = static_cast<SkillKind>(skill_);
  if (kind == fish::kGiftBox) {
    // Has to run before the message is sent, which carries the gift's text to the clients.
    caught.detail.more_info = GiftFor(taken, score);
  }
  Tell(desk, kCatchFish, caught);
}

// Uses the preset nextGift once, or else draws a type, and returns the text with fields split by
// "|" of which the first is the type.
std::string FishRoom::GiftFor(Seat& seat, std::int64_t score) {
  std::string gift = std::exchange(nextGift, {});
  if (gift.empty()) {
    const int type = random_.Int(0, 7);
    // The tests run in order, so "type <= 1" means exactly 1. Type 2 gives a text that starts
    // "2|10000|", and type 6 gives "6|1".
    gift = type == 0   ? fmt::format("0|{}", score)
           : type <= 1 ? "1|50000|A gift card for the shop!"
           : type <= 4 ? fmt::format("{}|10000|Bullets of luck for ten seconds!|2", type)
                       : fmt::format("{}|1", type);
  }
  // A free-bullet gift lets the seat fire for nothing while it runs.
  if (gift.starts_with("2|")) {
    const std::vector<std::string> fields = Split(gift, '|');
    // The second field is in milliseconds: "2|10000|..." gives 10 seconds, and with the 7 of the
    // gift's flight the shots are free for 17 seconds from now. A missing or unreadable number
    // counts as 0.
    const double seconds = fields.size() > 1 ? ParseNumber<double>(fields[1]).value_or(0) / 1000 : 0;
    giftFreeUntil_[seat.user] = clock().Now() + seconds + kGiftFlightSeconds;
  }
  return gift;
}

void FishRoom::RollCatches(Desk& desk, int seat, std::span<const std::int32_t> ids, int bet, int chance) {
  for (const std::int32_t id : ids) {
    const auto fish = desk.fish.find(id);
    if (id == 0 || fish == desk.fish.end()) continue;
    const int multiplier = fish::Multiplier(fish->second.kind, random_);
    // The chance divides the multiplier for the roll only, not for the pay: with multiplier 30 and
    // chance 2 the roll uses 15, while a bet of 10 still wins 300. The max keeps 1 / 2, which is 0
    // in whole numbers, from reaching the roll.
    if (fish::Catches(std::max(1, multiplier / chance), random_)) Catch(desk, seat, id, bet * multiplier, bet);
  }
}

// Finishes a catch that Catch left in specials. Any client at the desk may report it, but the pay
// goes to the seat noted at the catch.
void FishRoom::SpecialCatch(Peer& peer, const MessageBase& message) {
  const auto report = server_.Read<CMD_C_CatchRedFish>(message);
  if (!report) return;
  Desk* desk = DeskOfUser(peer.user);
  if (!desk) return;
  const auto pending = desk->specials.find(report->fish_id);
  if (pending == desk->specials.end()) return;  // Another client's report came first.
  // Copied because the erase that follows ends the iterator. Erasing at once makes the first
  // report the only one that pays.
  const Special special = pending->second;
  desk->specials.erase(pending);
  CMD_S_CatchRedFishResult result{.user_id = desk->seats[special.seat].user, .fish_id = report->fish_id};
  // The special fish's own worth. With bet 10 and multiplier 20 it is 200; taking fish of
  // multipliers 2 and 5 as well brings the total to 270.
  std::int64_t total = static_cast<std::int64_t>(special.bet) * fish::Multiplier(special.kind, random_);
  for (int i = 0; i < report->fish_count; ++i) {
    const int taken = report->dead_fish_ids[i];
    const auto swimming = desk->fish.find(taken);
    // Skips fish that have gone, the special fish itself, which is already in the total, and other
    // special fish that wait for their own report.
    if (swimming == desk->fish.end() || taken == report->fish_id || desk->specials.contains(taken)) continue;
    const int score = special.bet * fish::Multiplier(swimming->second.kind, random_);
    result.dead_fishs[result.fish_count++] = {taken, score};
    total += score;
    // Removed inside the loop, so an id listed twice is paid once.
    desk->fish.erase(swimming);
  }
  desk->fish.erase(report->fish_id);
  FishRoom::Seat& taken = desk->seats[special.seat];
  // The catcher has left and the seat is empty: nobody is paid and no result is sent, though the
  // fish are already off the desk.
  if (taken.user == 0) return;
  result.total_score = total;
  result.user_score = taken.IsBot() ? (taken.botCoins += total) : Use<Wallet>().Credit(taken.user, total, "fish catch");
  Tell(*desk, kCatchRedFish, result);
}

}  // namespace ZUVI::sandbox
