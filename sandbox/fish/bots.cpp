// What the bots at a desk do: they fire at random and catch at the fish's odds, with their own coins or, in an arena
// match, with their match score.
#include <numbers>

#include "base/random_picks.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"

namespace ZUVI::sandbox {

using namespace wire::game;

namespace {

constexpr double kBotFires = 0.5;
/// A fire record's angle turns from the seat's own forward: a bot fires at most this far to either side of it.
constexpr float kMostBotTurn = std::numbers::pi_v<float> / 2 - 0.35f;

}  // namespace

void FishRoom::BotsPlay(Desk& desk) {
  if (PeersAt(desk).empty()) return;
  for (int seat = 0; seat < 6; ++seat) {
    FishRoom::Seat& bot = desk.seats[seat];
    if (!bot.IsBot() || !random_.Chance(kBotFires)) continue;
    if (std::int64_t* score = arenaScore ? arenaScore(bot.user) : nullptr) {
      BotArenaShot(desk, seat, *score);
      continue;
    }
    if (bot.botCoins < bot.bet) continue;
    bot.botCoins -= bot.bet;
    const float angle = random_.Real(-kMostBotTurn, kMostBotTurn);
    const int bulletId = ++desk.nextBotBullet;
    Tell(desk, kUserFire,
         CMD_S_UserFire{.bullet_kind = BULLET_KIND_1_NORMAL,
                        .bullet_id = bulletId,
                        .chair_id = static_cast<std::uint16_t>(seat),
                        .angle = angle,
                        .bullet_mulriple = bot.bet,
                        .fish_score = bot.botCoins});
    if (desk.fish.empty()) continue;
    const int fishId = RandomKey(random_, desk.fish);
    const int multiplier = fish::Multiplier(desk.fish.at(fishId).kind, random_);
    if (fish::Catches(multiplier, random_)) Catch(desk, seat, fishId, bot.bet * multiplier, bot.bet);
  }
}

void FishRoom::BotArenaShot(Desk& desk, int seat, std::int64_t& score) {
  const int bet = desk.seats[seat].bet;
  if (score < bet) return;
  score -= bet;
  const float angle = random_.Real(-kMostBotTurn, kMostBotTurn);
  Tell(desk, kArenaUserFire,
       CMD_S_UserFire{.bullet_kind = BULLET_KIND_1_NORMAL,
                      .bullet_id = ++desk.nextBotBullet,
                      .chair_id = static_cast<std::uint16_t>(seat),
                      .angle = angle,
                      .bullet_mulriple = bet,
                      .fish_score = score});
  if (desk.fish.empty()) return;
  const int fishId = RandomKey(random_, desk.fish);
  const Swimming& fish = desk.fish.at(fishId);
  const int kind = fish.kind;
  const int multiplier = fish::Multiplier(kind, random_);
  if (fish::IsBoss(kind) || fish.red || kind == fish::kBombFish || !fish::Catches(multiplier, random_)) return;
  desk.fish.erase(fishId);
  score += std::int64_t{bet} * multiplier;
  CMD_S_CatchFish_Skill caught{
      .chair_id = static_cast<std::uint16_t>(seat), .fish_id = fishId, .fish_kind = static_cast<FishKind>(kind)};
  caught.detail.fish_score = std::int64_t{bet} * multiplier;
  caught.detail.i64UserFishScore_ = score;
  Tell(desk, kArenaCatchFish, caught);
}

}  // namespace ZUVI::sandbox
