/*
 * Runs the fish room's side games: treasure pick, card flip, floors bonus, lucky spin and shell
 * game. Rounds start from control commands, from timers, or from catches, which fill a per-player
 * counter until it triggers a bonus. Pick, flip and floors rounds sit in maps keyed by user, each
 * with an id from one shared counter that a client's choice must repeat. The shell game has a
 * single slot for the whole feature, and the spin keeps no round at all. Prizes go through the
 * wallet before the result is sent, so the balance in a result already includes the win.
 */
#include "sandbox/fish/bonus_rounds.h"

#include <algorithm>
#include <string>
#include <utility>

#include "net/wire/ids.h"
#include "net/wire/records/catches.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;

BonusRounds::BonusRounds(Sandbox& sandbox)
    : Feature(sandbox), server_(Use<Game>()), random_(sandbox.MakeRandom("bonus")) {
  // The handlers take the user from the peer that sent the message, not from a field in it, so a
  // choice counts for its sender.
  server_.On<CMD_C_BonusGameZuvIzovChoice>(
      kZuvIzovChoice, [this](Peer& peer, const CMD_C_BonusGameZuvIzovChoice& choice) { Pick(peer.user, choice); });
  server_.On<CMD_C_OpenImageChoice>(
      kOpenImageChoice, [this](Peer& peer, const CMD_C_OpenImageChoice& choice) { FlipCard(peer.user, choice); });
  server_.On<CMD_C_BonusGameThanTaiChoice>(
      kThanTaiChoice, [this](Peer& peer, const CMD_C_BonusGameThanTaiChoice& choice) { OpenShell(peer.user, choice); });
  // This choice carries no bonus id to compare; PickDish matches the sender against the round's
  // player instead.
  server_.On<CMD_C_XocRuaChoice>(
      kDishChoice, [this](Peer& peer, const CMD_C_XocRuaChoice& choice) { PickDish(peer.user, choice.index); });
  // Leaving drops the player's open rounds unpaid, and a pick timer still running then finds
  // nothing to settle. The catch count in progress_ is kept, so the way to the next bonus goes on
  // after a return.
  server_.OnLeave([this](Peer& peer) {
    pending_.erase(peer.user);
    flips_.erase(peer.user);
    floors_.erase(peer.user);
  });

  // Catches lead to a pick bonus; the room's other features hear of them too.
  FishRoom& room = Use<FishRoom>();
  // The room has one callback slot, so the handler already there is captured and called first.
  // Assigning without it would silence whichever feature hooked in earlier.
  room.onCatch = [this, earlier = room.onCatch](UserId user, int kind) {
    if (earlier) earlier(user, kind);
    Caught(user);
  };
  Command("fish bonus progress COUNT", "sets the current player's way to the next pick bonus to COUNT catches",
          [this](Arguments& arguments) {
            const UserId user = Use<Accounts>().Current();
            Progress& progress = progress_[user];
            // The top is one below the target, because Caught tests the target after adding a
            // catch. With COUNT 40 the value becomes 39, and the next catch starts the bonus.
            progress.count = std::clamp(arguments.Int(), 0, kProgressTarget - 1);
            // Points follow the count, so a round reached this way pays the same as one reached by
            // catches: 39 gives 1950, and the next catch makes it 2000.
            progress.points = progress.count * kProgressPoints;
            TellProgress(user);
          });
  // Now and then every player at the game server gets a pick of their own.
  Every(kPickEvery, [this] {
    for (Peer* peer : server_.Peers()) {
      // Begin overwrites an open pick, whose id would then no longer match the client's choice.
      // Players who still have one open are passed over until a later tick.
      if (!pending_.contains(peer->user)) Begin(*peer, kPickStake);
    }
  });
  // Only the player of the round hears of it: whoever receives it may pick.
  Command("fish bonus pick [STAKE]", "starts a treasure pick for the current player, worth STAKE times its multiplier",
          [this](Arguments& arguments) {
            const UserId user = Use<Accounts>().Current();
            Peer* peer = server_.Find(user);
            if (!peer) throw CommandError("the current player is not at a game server");
            // The upper bound keeps the stake within the 32-bit Point field of the begin message.
            Begin(*peer, std::clamp(arguments.Int(1000), 1, 1'000'000));
          });
  Command("fish bonus pick-answer ITEM", "the next treasure pick's answer names chest ITEM, whatever was picked",
          [this](Arguments& arguments) { answerItem_ = arguments.Int(); });
  room.onEnter = [this, earlier = room.onEnter](UserId user) {
    if (earlier) earlier(user);
    // The flag is cleared before the spin starts, so one command gives one spin, to whoever enters
    // next.
    if (std::exchange(spinOnEntry_, false)) Spin(user, kSpinOnEntryGold, true);
  };
  Command("fish bonus spin-on-entry",
          "the player's next sitting down brings a lucky spin that the player wins, told "
          "with the room's state, before the client's room is up",
          [this] { spinOnEntry_ = true; });
  Command("fish bonus floors [STAKE] [ARROW]",
          "starts a floors bonus for the current player; ARROW (0 to 9) is the shell of the first floor's arrow",
          [this](Arguments& arguments) {
            Peer* peer = server_.Find(Use<Accounts>().Current());
            if (!peer) throw CommandError("the current player is not at a game server");
            const int stake = std::clamp(arguments.Int(100), 1, 1'000'000);
            std::optional<int> arrow;
            if (!arguments.Empty()) {
              arrow = arguments.Int();
              // BeginFloors uses the arrow as an array index without a check of its own, so the
              // range is enforced here.
              if (*arrow < 0 || *arrow > 9) throw CommandError("no shell {} on a floor", *arrow);
            }
            BeginFloors(*peer, stake, arrow);
          });
  Command("fish bonus spin [GOLD] [WINNER]",
          "a lucky spin for the current player's desk, among at most four of its seats: `me` (the default) or `bot` "
          "wins",
          [this](Arguments& arguments) {
            const std::int64_t gold = std::clamp<std::int64_t>(arguments.Integer(5000), 1, 1'000'000);
            const bool mine = arguments.Empty() || arguments.Choice({"me", "bot"}) == "me";
            Spin(Use<Accounts>().Current(), static_cast<std::int32_t>(gold), mine);
          });
  Command(
      "fish bonus dish [GOLD] [PLAYER]",
      "a shell game for the current player's desk, played by `me` (the default) or by a `bot` while the player watches",
      [this](Arguments& arguments) {
        const std::int64_t gold = std::clamp<std::int64_t>(arguments.Integer(2000), 1, 1'000'000);
        const bool mine = arguments.Empty() || arguments.Choice({"me", "bot"}) == "me";
        BeginDish(Use<Accounts>().Current(), mine, gold);
      });
  // Now and then each desk with a player spins the wheel for its first player.
  Every(kSpinEvery, [this] {
    for (Peer* peer : server_.Peers()) {
      const std::array<UserId, 6> mates = Use<FishRoom>().DeskMates(peer->user);
      const auto first = std::ranges::find_if(mates, [](UserId user) { return user > 0; });
      // Players who share a desk would otherwise each start a spin for it. With mates {-3, 0, 7,
      // 9, 0, 0} the first positive id is 7, so the pass for player 7 spins and the pass for
      // player 9 does nothing.
      if (first != mates.end() && *first == peer->user) Spin(peer->user, kSpinGold, true);
    }
  });
  Command("fish bonus flip [POINT]",
          "starts a card flip for the current player, each face worth POINT times its multiplier",
          [this](Arguments& arguments) {
            Peer* peer = server_.Find(Use<Accounts>().Current());
            if (!peer) throw CommandError("the current player is not at a game server");
            BeginFlip(*peer, std::clamp(arguments.Int(100), 1, 1'000'000));
          });
}

// A treasure pick is erased once settled, so its presence means it is running. Finished flips and
// floors stay in their maps with `over` set, so for them the flag has to be read too.
bool BonusRounds::Playing(UserId user) const {
  const auto flip = flips_.find(user);
  const auto floors = floors_.find(user);
  return pending_.contains(user) || (flip != flips_.end() && !flip->second.over) ||
         (floors != floors_.end() && !floors->second.over);
}

// A user without an entry gets one with zeros here. If the user has no peer at the game server,
// nothing is sent.
void BonusRounds::TellProgress(UserId user) {
  const Progress& progress = progress_[user];
  if (Peer* peer = server_.Find(user))
    peer->Send(kBonusGameInfo, CMD_S_BonusGameInfo{.UserID = static_cast<std::int32_t>(user),
                                                   .Count = progress.count,
                                                   .Point = static_cast<std::int32_t>(progress.points),
                                                   .TargetCount = kProgressTarget});
}

void BonusRounds::Caught(UserId user) {
  Peer* peer = server_.Find(user);
  // Catches made while a bonus is running are not counted, so the counter can't start a second
  // round on top of it.
  if (!peer || Playing(user)) return;
  Progress& progress = progress_[user];
  ++progress.count;
  progress.points += kProgressPoints;
  // Sent before the reset below, so the client sees the full 40 of 40 before the bonus begins.
  TellProgress(user);
  if (progress.count < kProgressTarget) return;
  // The target starts one of the three pick bonuses for the points gathered.
  const std::int64_t points = progress.points;
  // The counter restarts from zero; the points were copied just above because this clears them.
  progress = {};
  // The upper bound of Int is exclusive, so this draws 0, 1 or 2. The 2000 points of 40 catches
  // become a stake of 2000 for the pick, but 200 for the flip and the floors.
  switch (random_.Int(0, 3)) {
    case 0: return BeginFlip(*peer, points / 10);
    case 1: return BeginFloors(*peer, points / 10);
    default: return Begin(*peer, points);
  }
}

void BonusRounds::Spin(UserId user, std::int32_t gold, bool mine) {
  FishRoom& room = Use<FishRoom>();
  CMD_S_MiniGame_Header spin{.typeBonus = 1, .totalGold = gold};
  const std::array<UserId, 6> mates = room.DeskMates(user);
  // Ids are positive for players, negative for bots and 0 for an empty seat. Empty seats don't use
  // up one of the four places on the wheel.
  for (int seat = 0; seat < 6 && spin.users.size() < kSpinUsers; ++seat) {
    if (mates[seat] == 0) continue;
    spin.users.push_back(
        {.userID = static_cast<std::int32_t>(mates[seat]), .userName = room.SeatOfDesk(user, seat).first});
    // Each bot overwrites the one before, so the last bot put on the wheel wins.
    if (!mine && mates[seat] < 0) spin.userIdWin = static_cast<std::int32_t>(mates[seat]);
  }
  // Checked before any credit, so a spin without a desk pays nothing.
  if (spin.users.empty()) throw CommandError("the current player is in no fish room");
  if (mine) {
    spin.userIdWin = static_cast<std::int32_t>(user);
    // The money is in the wallet at once; only the announcement waits for the wheel. The balance
    // told later is read at that moment and so includes whatever else changed meanwhile.
    Use<Wallet>().Credit(user, gold, "lucky spin");
    // The wheel changes no seat's money: the desk hears of the prize once the wheel has shown it.
    After(kSpinSeconds, [this, user, gold] {
      const CMD_S_UpdateUserCoinIngame coins{
          .UserID = static_cast<std::int32_t>(user), .UpdateMoney = gold, .UserFishScore = Use<Wallet>().Balance(user)};
      Use<FishRoom>().TellDeskOf(user, kUpdateUserCoin, coins);
    });
  }
  room.TellDeskOf(user, kLuckySpin, spin);
}

void BonusRounds::BeginFlip(Peer& peer, std::int64_t point) {
  // Starting again replaces the player's earlier flip, and the fresh id makes choices still under
  // way for the old one fail the id check in FlipCard.
  Flip& flip = flips_[peer.user] = {.bonusId = nextBonus_++, .point = point};
  std::string list;
  for (const int multiplier : kFlipMultipliers) list += (list.empty() ? "" : ",") + std::to_string(multiplier);
  CMD_S_BonusGameBegin begin{
      .UserID = peer.user, .Type = kFlipType, .BonusID = flip.bonusId, .Point = static_cast<std::int32_t>(point)};
  begin.ArrayMulti = list;
  peer.Send(kBonusGameBegin, begin);
}

// Faces are not laid out in advance: each card's face is drawn when it is turned. The round pays
// once, when some face has come up three times.
void BonusRounds::FlipCard(UserId user, const CMD_C_OpenImageChoice& choice) {
  const auto round = flips_.find(user);
  if (round == flips_.end() || round->second.bonusId != choice.BonusID)
    return Complain("game: user {} turns a card in a card flip that is not running", user);
  Flip& flip = round->second;
  // The finished round stays in the map so that late choices end here quietly instead of being
  // reported as a round that is not running.
  if (flip.over) return;
  if (choice.ItemID < 0 || choice.ItemID >= kFlipCards)
    return Complain("game: user {} turns card {} of a card flip", user, choice.ItemID);
  // A card turned twice is the same answer; the client may ask again for one it has not heard of.
  if (flip.picked[choice.ItemID]) return;
  flip.picked[choice.ItemID] = true;
  const int face = random_.Int(0, 5);
  // Five faces can show twice each in ten cards, so the eleventh card ends the round at the latest
  // and the 15 cards can't run out.
  const bool end = ++flip.count[face] >= kFlipEnds;
  CMD_S_OpenImageResult result{.UserID = user, .ItemID = choice.ItemID, .ItemValue = face + 1, .Result = end ? 1 : 0};
  if (end) {
    // With a point of 100 and a third card of face index 3, told to the client as 4, the win is
    // 100 * 8 = 800.
    result.Score = flip.point * kFlipMultipliers[face];
    result.FishScore = Use<Wallet>().Credit(user, result.Score, "card flip");
    flip.over = true;
  }
  if (Peer* peer = server_.Find(user)) peer->Send(kOpenImageResult, result);
}

// Fills and shuffles the shells for the floor number already set, so callers must update `floor`
// first.
void BonusRounds::LayFloor(Floors& floors) {
  static constexpr std::array<int, 9> kRates{2, 2, 3, 3, 5, 5, 8, 10, 15};
  // Ten shells take nine rates, so the tenth wraps round to a 2. On floors 0 to 3 the arrow then
  // replaces it; floor 4 keeps three 2s.
  for (std::size_t i = 0; i < floors.values.size(); ++i) floors.values[i] = kRates[i % kRates.size()];
  // Every floor but the top one hides one arrow up.
  if (floors.floor < 4) floors.values[9] = 0;
  // Swaps each place with a random one at or below it. The exclusive bound i + 1 lets a value stay
  // where it is and keeps the index inside the array.
  for (int i = 9; i > 0; --i) std::swap(floors.values[i], floors.values[random_.Int(0, i + 1)]);
  floors.opened.fill(false);
}

void BonusRounds::BeginFloors(Peer& peer, std::int64_t stake, std::optional<int> arrow) {
  Floors& floors = floors_[peer.user] = {.bonusId = nextBonus_++, .stake = stake};
  LayFloor(floors);
  // Swapping keeps the set of values intact. The first floor has exactly one 0, so the search
  // finds it.
  if (arrow) std::swap(floors.values[*arrow], *std::ranges::find(floors.values, 0));
  peer.Send(kBonusGameBegin,
            CMD_S_BonusGameBegin{
                .UserID = peer.user, .Type = 2, .BonusID = floors.bonusId, .Point = static_cast<std::int32_t>(stake)});
}

void BonusRounds::OpenShell(UserId user, const CMD_C_BonusGameThanTaiChoice& choice) {
  const auto round = floors_.find(user);
  if (round == floors_.end() || round->second.bonusId != choice.BonusID)
    return Complain("game: user {} opens a shell of a floors bonus that is not running", user);
  Floors& floors = round->second;
  if (floors.over) return;
  if (choice.ItemID < 0 || choice.ItemID >= std::ssize(floors.values))
    return Complain("game: user {} opens shell {} of a floors bonus", user, choice.ItemID);
  if (floors.opened[choice.ItemID]) return;
  const int value = floors.values[choice.ItemID];
  // A rate found a second time on the floor ends the round with it; the arrow climbs.
  bool again = false;
  // Looks for the same rate among the shells opened earlier. Only 2, 3 and 5 occur more than once,
  // so 8, 10 and 15 never end a round.
  for (std::size_t i = 0; i < floors.values.size(); ++i)
    again = again || (floors.opened[i] && floors.values[i] == value && value > 0);
  // Marked after the search, since the shell would otherwise match itself and end the round at
  // once.
  floors.opened[choice.ItemID] = true;
  CMD_S_BonusGameThanTaiResult result{.UserID = user, .ItemID = choice.ItemID, .ItemValue = value};
  std::string list;
  for (const int each : floors.values) list += (list.empty() ? "" : ",") + std::to_string(each);
  // The list must be built before LayFloor runs below, or it would show the next floor's shells
  // instead of those the player was choosing from.
  result.ListValue = list;
  if (answerItem_) result.ItemID = *std::exchange(answerItem_, std::nullopt);
  if (value == 0) {
    result.Result = 2;
    // The number goes up before the new floor is laid, because LayFloor reads it to decide on an
    // arrow: climbing from 3 to 4 gives a floor without one.
    ++floors.floor;
    LayFloor(floors);
  } else if (again) {
    result.Result = 1;
    // Higher floors pay more: a stake of 100 and a pair of 5s on the third floor (floor 2) give
    // 100 * 5 * 3 = 1500.
    result.Score = floors.stake * value * (floors.floor + 1);
    result.FishScore = Use<Wallet>().Credit(user, result.Score, "floors bonus");
    floors.over = true;
  }
  if (Peer* peer = server_.Find(user)) peer->Send(kThanTaiResult, result);
}

void BonusRounds::BeginDish(UserId watcher, bool mine, std::int64_t gold) {
  FishRoom& room = Use<FishRoom>();
  const std::array<UserId, 6> mates = room.DeskMates(watcher);
  int seat = -1;
  // Finds the watcher's own seat, or the last bot's seat when a bot is to play.
  for (int each = 0; each < 6; ++each)
    if (mates[each] != 0 && (mine ? mates[each] == watcher : mates[each] < 0)) seat = each;
  if (seat < 0 && mine) throw CommandError("the current player is in no fish room");
  if (seat < 0) throw CommandError("no bot sits at the desk");
  dish_ = {.player = mates[seat], .watcher = watcher, .turtle = random_.Int(1, 4), .gold = gold, .over = false};
  CMD_S_XocRuaBonus start{.typeBonus = 1,
                          .totalGold = static_cast<std::int32_t>(gold),
                          .userIdWin = static_cast<std::int32_t>(dish_.player),
                          .index = dish_.turtle};
  start.userName = room.SeatOfDesk(watcher, seat).first;
  // Six swaps of two different dishes.
  for (int i = 0; i < 6; ++i) {
    const int a = random_.Int(1, 4);
    start.arrStep.push_back(a);
    // The second dish is the next one in a circle, 1 to 2, 2 to 3 and 3 to 1, so it always differs
    // from the first. The list ends up with 12 numbers, two for each swap.
    start.arrStep.push_back(a % 3 + 1);
  }
  room.TellDeskOf(watcher, kDishBegin, start);
  // A bot takes its time, then picks at random.
  if (!mine) After(12, [this, bot = dish_.player] { PickDish(bot, random_.Int(1, 4)); });
}

void BonusRounds::PickDish(UserId user, int dish) {
  // `over` is true until BeginDish has run, so a choice before any round is refused as well.
  if (dish_.over || user != dish_.player) return Complain("game: user {} picks a dish in a round not theirs", user);
  if (dish < 1 || dish > 3) return Complain("game: user {} picks dish {}", user, dish);
  dish_.over = true;
  const bool won = dish == dish_.turtle;
  FishRoom& room = Use<FishRoom>();
  std::int64_t coins = 0;
  // Players are paid through the wallet. A bot gets no credit here; the coins told for it are
  // those of its seat at the watcher's desk.
  if (user > 0) {
    coins = won ? Use<Wallet>().Credit(user, dish_.gold, "shell game") : Use<Wallet>().Balance(user);
  } else if (const auto seat = room.SeatOf(user)) {
    coins = room.SeatOfDesk(dish_.watcher, *seat).second;
  }
  // The result goes to the watcher's desk, where the round began, whoever played. The coin field
  // has 32 bits, so a balance of 3,000,000,000 is told as 2,147,483,647.
  room.TellDeskOf(
      dish_.watcher, kDishResult,
      CMD_S_XocRuaBonusResult{.userChoice = dish,
                              .result = dish_.turtle,
                              .userCoin = static_cast<std::int32_t>(std::min<std::int64_t>(coins, INT32_MAX))});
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
    // The timer is not cancelled by a pick, so the id is compared too. If the player picks after
    // 10 seconds and a new round starts at 30, the old timer at 36 sees another id and leaves the
    // new round alone.
    const auto open = pending_.find(user);
    if (open != pending_.end() && open->second.bonusId == bonus) Pick(user, {.BonusID = bonus, .ItemID = 4});
  });
}

// Settles the round for both the player's choice and the timeout. A choice outside the five chests
// is refused before the round is erased, so the player can still pick.
void BonusRounds::Pick(UserId user, const CMD_C_BonusGameZuvIzovChoice& choice) {
  const auto round = pending_.find(user);
  if (round == pending_.end() || round->second.bonusId != choice.BonusID)
    return Complain("game: user {} picks in a bonus that is not running", user);
  if (choice.ItemID < 0 || choice.ItemID >= kPickItems)
    return Complain("game: user {} picks item {} of a treasure pick", user, choice.ItemID);
  const std::int64_t stake = round->second.stake;
  // Erasing first makes a repeated choice fail the lookup, so a round pays once. The stake is
  // copied beforehand because the iterator is invalid from here on.
  pending_.erase(round);
  std::array<int, kPickItems> values = kPickMultipliers;
  // The chests are shuffled after the choice has arrived, so nothing sent earlier tells where a
  // multiplier lies.
  for (int i = kPickItems - 1; i > 0; --i) std::swap(values[i], values[random_.Int(0, i + 1)]);
  std::string list;
  for (const int value : values) list += (list.empty() ? "" : ",") + std::to_string(value);
  // With a stake of 1000 and an 8 in the chosen chest the score is 8000.
  const std::int64_t score = stake * values[choice.ItemID];
  CMD_S_BonusGameZuvIzovResult result{.UserID = user,
                                      .ItemID = choice.ItemID,
                                      .ItemValue = values[choice.ItemID],
                                      .Result = 1,
                                      .Score = score,
                                      .FishScore = Use<Wallet>().Credit(user, score, "treasure pick")};
  result.ListValue = list;
  // Changes just the chest named in the answer, then clears itself. The value and the score were
  // already taken from the chest really picked.
  if (answerItem_) result.ItemID = *std::exchange(answerItem_, std::nullopt);
  if (Peer* peer = server_.Find(user)) peer->Send(kZuvIzovResult, result);
}

ZUVI_SANDBOX_FEATURE(BonusRounds);

}  // namespace ZUVI::sandbox
