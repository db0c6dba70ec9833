/*
 * Carries a slot machine's spins from request to payout, and keeps its four jackpots and its feed
 * of winners. A room passes the player's commands to the machine; `Spin` takes the outcome set by
 * console command or the default, lets the machine's `Play` work out the result, then debits,
 * feeds or pays jackpots, answers and settles. The jackpots and the prepared outcome belong to the
 * machine, not the room, so all its rooms share them.
 */
#include "sandbox/games/slots/slot_game.h"

#include <algorithm>
#include <utility>

#include "sandbox/core/accounts.h"
#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {
namespace {

constexpr double kFeedSeconds = 4;
/// At most this many thousands of coins staked elsewhere between two feeds, drawn for each tier.
constexpr int kFeedStakes = 200;

/// A machine's room: the player's own, which hands everything to its machine.
class SlotRoom : public XarnRoom {
 public:
  SlotRoom(SlotGame& game, const RoomSetup& setup) : XarnRoom(game, setup), machine_(game) {}

  void OnJoin(XarnPlayer& player) override {
    // A feature still open here was left when the sandbox stopped under the player, who never left it.
    const std::int64_t playedOut = machine_.PlayOut(player.id);
    // The bonus waits until `OnEnter` has run, so its coins and its line in the winners' feed
    // follow whatever the machine sends on entry.
    machine_.OnEnter(player);
    if (playedOut > 0) machine_.PayBonus(player, playedOut);
    machine_.PushTiers(player);
    machine_.PushJackpots(player);
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    // A machine whose `spinCmd` is not above 0 has no spin command here, and everything goes to
    // its own `OnCommand`.
    if (machine_.profile().spinCmd > 0 && cmd == machine_.profile().spinCmd) return machine_.Spin(player, parameters);
    machine_.OnCommand(player, cmd, parameters);
  }

  void OnLeave(XarnPlayer& player) override {
    // An open feature is played out and paid before the machine handles the leaving.
    if (const std::int64_t playedOut = machine_.PlayOut(player.id); playedOut > 0) machine_.PayBonus(player, playedOut);
    machine_.OnLeave(player);
  }

 private:
  SlotGame& machine_;
};

}  // namespace

// The base reads `profile` before it is moved from; the members after it read `profile_` instead.
// The feed has a generator of its own, so its draws do not shift those of the spins.
SlotGame::SlotGame(Sandbox& sandbox, SlotGameProfile profile)
    : XarnGame(sandbox, {.id = profile.id, .title = profile.title, .entry = XarnEntry::OwnRoom, .seats = 1}),
      profile_(std::move(profile)),
      random_(sandbox.MakeRandom(profile_.key)),
      feed_(sandbox.MakeRandom(profile_.key + ".feed")),
      jackpots_(profile_.jackpotSeeds) {
  if (!profile_.tierBets.empty()) Every(kFeedSeconds, [this] { FeedJackpots(); });
  const std::string& key = profile_.key;
  std::string choices;
  for (const std::string& outcome : profile_.outcomes) choices += (choices.empty() ? "" : ", ") + outcome;
  Command(key + " next OUTCOME [COUNT]", "the next spin: " + choices + "; COUNT is the outcome's own number",
          [this](Arguments& words) {
            const std::string outcome = words.Word();
            // Name and count are both checked before anything is stored, so a mistyped command
            // leaves the earlier choice in force.
            if (std::ranges::find(profile_.outcomes, outcome) == profile_.outcomes.end()) {
              throw CommandError("no outcome {} of {}", outcome, profile_.title);
            }
            const int count = words.Int(0);
            if (count < 0) throw CommandError("a count of {} is below 0", count);
            next_ = outcome;
            nextCount_ = count;
          });
  Command(key + " silent FLAG", "spins get no answer", [this](Arguments& words) { silent_ = words.Flag(); });
  Command(key + " late SECONDS", "the next spin is answered this long after it comes",
          [this](Arguments& words) { late_ = std::max(words.Number(), 0.0); });
  Command(key + " last-win", "what the last spin paid, its jackpot included", [this] { return lastWon_; });
  Command(key + " state", "what the server keeps for the player",
          [this]() { return LoadText(Current()).value_or("{}"); });
  if (profile_.honourCmd > 0) {
    Command(key + " honour KIND NAME COINS [SPINS]", "someone's win in the winners' feed, with the free spins won",
            [this](Arguments& words) {
              const int kind = words.Int();
              const std::string name = words.Word();
              const std::int64_t coins = words.Integer();
              const int spins = words.Int(0);
              Honour({.typ = kind, .un = name, .wcoin = coins, .teff = profile_.title, .fs = spins});
            });
  }
}

std::unique_ptr<XarnRoom> SlotGame::MakeRoom(const RoomSetup& setup) {
  return std::make_unique<SlotRoom>(*this, setup);
}

// A machine without bet tiers has no jackpots to show, even though the array exists.
std::optional<std::array<std::int64_t, 4>> SlotGame::Jackpots() const {
  if (profile_.tierBets.empty()) return std::nullopt;
  return jackpots_;
}

// The qualified name is needed: inside the class, `TierOf` alone would find this member.
int SlotGame::TierOf(std::int64_t total) const { return sandbox::TierOf(profile_.tierBets, total); }

UserId SlotGame::Current() const { return Use<Accounts>().Current(); }

std::optional<std::string> SlotGame::LoadText(UserId player) const {
  return Use<Accounts>().Load(player, profile_.key);
}

void SlotGame::StoreText(UserId player, const std::string& text) const {
  Use<Accounts>().Store(player, profile_.key, text);
}

// Goes to every room of this machine, not just the winner's; without an `honourCmd` it does
// nothing.
void SlotGame::Honour(const SLOTS::HonourContent& line) const {
  if (profile_.honourCmd <= 0) return;
  for (XarnRoom* room : Rooms()) room->Answer(profile_.honourCmd, json::ToValue(line));
}

void SlotGame::PayBonus(XarnPlayer& player, std::int64_t coins) const {
  player.Settle(coins);
  player.PushCoins();
  Honour({.typ = SLOTS::HonourKind::kMiniGame, .un = player.name, .wcoin = coins, .teff = profile_.title});
}

void SlotGame::HonourFreeSpins(const XarnPlayer& player, std::int64_t won, int spins) const {
  Honour({.typ = SLOTS::HonourKind::kFreeSpin, .un = player.name, .wcoin = won, .teff = profile_.title, .fs = spins});
}

// Taking the outcome puts back the default, the first in the profile's list, so that list must not
// be empty. The count moves to `takenCount_`, where it stays until the next spin takes its own.
std::string SlotGame::TakeOutcome() {
  takenCount_ = std::exchange(nextCount_, 0);
  return std::exchange(next_, profile_.outcomes.front());
}

void SlotGame::OnCommand(XarnPlayer& player, int cmd, const json::Value&) {
  Complain("{} has no command {}", profile_.title, cmd);
  player.Error("This machine does not know that request.");
}

void SlotGame::Spin(XarnPlayer& player, const json::Value& request) {
  // Checked before the outcome is taken, so a prepared one survives a silent spell.
  if (silent_) return;
  // The delay is cleared as it is read; otherwise the postponed call would find it again and put
  // itself off forever. The request is captured by copy, since the caller's may be gone by then.
  if (const double late = std::exchange(late_, 0); late > 0) {
    // A player lives as long as the sandbox: the answer may come after the client has given up waiting.
    After(late, [this, &player, request] { Spin(player, request); });
    return;
  }
  // From here the outcome is spent, even if the spin is then refused or cannot be paid.
  const std::string outcome = TakeOutcome();
  SlotSpin spin = Play(player, request, outcome);
  if (!spin.refused.empty()) return player.Error(spin.refused);
  // Debit before the answer, so that a spin the coins cannot pay is never played.
  if (spin.debit > 0 && !player.Debit(spin.debit)) return player.Error("You do not have enough coins for this bet.");
  std::int64_t jackpot = 0;
  if (spin.feedsJackpots && spin.stake > 0 && !profile_.tierBets.empty()) {
    // Shares are parts of 10,000: a stake of 50,000 with a share of 25 adds 125. The division
    // drops fractions, so a stake of 300 adds nothing at that share.
    for (int tier = 0; tier < 4; ++tier) jackpots_[tier] += spin.stake * profile_.jackpotShares[tier] / 10'000;
  }
  if (spin.jackpotTier >= 0 && spin.jackpotTier < 4) {
    // The pot is taken after this spin has fed it, so the winner gets that part too, and it starts
    // again from its seed.
    jackpot = std::exchange(jackpots_[spin.jackpotTier], profile_.jackpotSeeds[spin.jackpotTier]);
    player.Push(XARN::XarnCommandKey::CMDWinHuInfo, json::Object{{"c", jackpot}});
    // The answer has to learn of the jackpot before it is sent below.
    TellJackpot(spin.answer, jackpot);
  }
  // Every paid or free spin is a match of its own, whose id the machine's history and back button show.
  if (player.room) player.room->NextMatch(false);
  player.Answer(profile_.resultCmd, spin.answer);
  player.Settle(spin.won + jackpot);
  player.PushCoins();
  PushJackpots(player);
  const std::int64_t won = spin.won + jackpot;
  lastWon_ = won;
  // The limits are multiples of the stake and the win includes the jackpot: with `mediumWin` 10
  // and a stake of 100, a win of 1,000 is announced. A spin with no stake is left out, as any win
  // would reach a limit of 0.
  if (spin.stake > 0 && won >= profile_.mediumWin * spin.stake) {
    Honour({.typ = won >= profile_.largeWin * spin.stake ? SLOTS::HonourKind::kLarge : SLOTS::HonourKind::kMedium,
            .un = player.name,
            .wcoin = won,
            .teff = profile_.title});
  }
}

void SlotGame::FeedJackpots() {
  for (int tier = 0; tier < 4; ++tier) {
    // Each tier draws its own stakes, at most 200 * 1,000 = 200,000 coins; at a share of 25 that
    // adds 500.
    const std::int64_t stakes = std::int64_t{feed_.Int(0, kFeedStakes)} * 1'000;
    jackpots_[tier] += stakes * profile_.jackpotShares[tier] / 10'000;
  }
  for (XarnRoom* room : Rooms()) {
    room->Push(XARN::XarnCommandKey::CMDHuGameInfo, JackpotList());
  }
}

void SlotGame::PushJackpots(const XarnPlayer& player) const {
  if (profile_.tierBets.empty()) return;
  player.Push(XARN::XarnCommandKey::CMDHuGameInfo, JackpotList());
}

json::Object SlotGame::JackpotList() const {
  json::Array list;
  // The profile sets the order in which the client gets the pots; the clamp keeps each entry
  // within the four that exist.
  for (const int tier : profile_.jackpotOrder) list.push_back(jackpots_[std::clamp(tier, 0, 3)]);
  return json::Object{{"c", list}};
}

void SlotGame::PushTiers(const XarnPlayer& player) const {
  if (profile_.tierBets.empty()) return;
  json::Array tiers;
  for (const std::int64_t bet : profile_.tierBets) tiers.push_back(bet);
  player.Push(XARN::XarnCommandKey::CMDHuBetEachGameConfigInfo, json::Object{{"c", tiers}});
}

}  // namespace ZUVI::sandbox
