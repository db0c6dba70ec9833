#include "sandbox/fish/bonus_rounds.h"

#include <algorithm>
#include <string>

#include "net/wire/ids.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;

BonusRounds::BonusRounds(Sandbox& sandbox)
    : Feature(sandbox), server_(Use<Game>()), random_(sandbox.MakeRandom("bonus")) {
  server_.On<CMD_C_BonusGameZuvIzovChoice>(
      kZuvIzovChoice, [this](Peer& peer, const CMD_C_BonusGameZuvIzovChoice& choice) { Pick(peer.user, choice); });
  server_.On<CMD_C_OpenImageChoice>(
      kOpenImageChoice, [this](Peer& peer, const CMD_C_OpenImageChoice& choice) { FlipCard(peer.user, choice); });
  server_.OnLeave([this](Peer& peer) {
    pending_.erase(peer.user);
    flips_.erase(peer.user);
  });

  // Now and then every player at the game server gets a pick of their own.
  Every(kPickEvery, [this] {
    for (Peer* peer : server_.Peers()) {
      if (!pending_.contains(peer->user)) Begin(*peer, kPickStake);
    }
  });
  // Only the player of the round hears of it: whoever receives it may pick.
  Command("fish bonus pick [STAKE]", "starts a treasure pick for the current player, worth STAKE times its multiplier",
          [this](Arguments& arguments) {
            const UserId user = Use<Accounts>().Current();
            Peer* peer = server_.Find(user);
            if (!peer) throw CommandError("the current player is not at a game server");
            Begin(*peer, std::clamp(arguments.Int(1000), 1, 1'000'000));
          });
  Command("fish bonus flip [POINT]",
          "starts a card flip for the current player, each face worth POINT times its multiplier",
          [this](Arguments& arguments) {
            Peer* peer = server_.Find(Use<Accounts>().Current());
            if (!peer) throw CommandError("the current player is not at a game server");
            BeginFlip(*peer, std::clamp(arguments.Int(100), 1, 1'000'000));
          });
}

void BonusRounds::BeginFlip(Peer& peer, std::int64_t point) {
  Flip& flip = flips_[peer.user] = {.bonusId = nextBonus_++, .point = point};
  std::string list;
  for (const int multiplier : kFlipMultipliers) list += (list.empty() ? "" : ",") + std::to_string(multiplier);
  CMD_S_BonusGameBegin begin{
      .UserID = peer.user, .Type = kFlipType, .BonusID = flip.bonusId, .Point = static_cast<std::int32_t>(point)};
  begin.ArrayMulti = list;
  peer.Send(kBonusGameBegin, begin);
}

void BonusRounds::FlipCard(UserId user, const CMD_C_OpenImageChoice& choice) {
  const auto round = flips_.find(user);
  if (round == flips_.end() || round->second.bonusId != choice.BonusID)
    return Complain("game: user {} turns a card in a card flip that is not running", user);
  Flip& flip = round->second;
  if (flip.over) return;
  if (choice.ItemID < 0 || choice.ItemID >= kFlipCards)
    return Complain("game: user {} turns card {} of a card flip", user, choice.ItemID);
  // A card turned twice is the same answer; the client may ask again for one it has not heard of.
  if (flip.picked[choice.ItemID]) return;
  flip.picked[choice.ItemID] = true;
  const int face = random_.Int(0, 5);
  const bool end = ++flip.count[face] >= kFlipEnds;
  CMD_S_OpenImageResult result{.UserID = user, .ItemID = choice.ItemID, .ItemValue = face + 1, .Result = end ? 1 : 0};
  if (end) {
    result.Score = flip.point * kFlipMultipliers[face];
    result.FishScore = Use<Wallet>().Credit(user, result.Score, "card flip");
    flip.over = true;
  }
  if (Peer* peer = server_.Find(user)) peer->Send(kOpenImageResult, result);
}

void BonusRounds::Begin(Peer& peer, std::int64_t stake) {
  const Pending round{nextBonus_++, stake};
  pending_[peer.user] = round;
  peer.Send(kBonusGameBegin, CMD_S_BonusGameBegin{.UserID = peer.user,
                                                  .Type = kPickType,
                                                  .BonusID = round.bonusId,
                                                  .Point = static_cast<std::int32_t>(stake),
                                                  .ArrayMulti = "2,3,5,8,10"});
  // A player who never picks gets the fifth chest when the board's time is up.
  After(kPickSeconds, [this, user = peer.user, bonus = round.bonusId] {
    const auto open = pending_.find(user);
    if (open != pending_.end() && open->second.bonusId == bonus) Pick(user, {.BonusID = bonus, .ItemID = 4});
  });
}

void BonusRounds::Pick(UserId user, const CMD_C_BonusGameZuvIzovChoice& choice) {
  const auto round = pending_.find(user);
  if (round == pending_.end() || round->second.bonusId != choice.BonusID)
    return Complain("game: user {} picks in a bonus that is not running", user);
  if (choice.ItemID < 0 || choice.ItemID >= kPickItems)
    return Complain("game: user {} picks item {} of a treasure pick", user, choice.ItemID);
  const std::int64_t stake = round->second.stake;
  pending_.erase(round);
  std::array<int, kPickItems> values = kPickMultipliers;
  for (int i = kPickItems - 1; i > 0; --i) std::swap(values[i], values[random_.Int(0, i + 1)]);
  std::string list;
  for (const int value : values) list += (list.empty() ? "" : ",") + std::to_string(value);
  const std::int64_t score = stake * values[choice.ItemID];
  CMD_S_BonusGameZuvIzovResult result{.UserID = user,
                                      .ItemID = choice.ItemID,
                                      .ItemValue = values[choice.ItemID],
                                      .Result = 1,
                                      .Score = score,
                                      .FishScore = Use<Wallet>().Credit(user, score, "treasure pick")};
  result.ListValue = list;
  if (Peer* peer = server_.Find(user)) peer->Send(kZuvIzovResult, result);
}

ZUVI_SANDBOX_FEATURE(BonusRounds);

}  // namespace ZUVI::sandbox
