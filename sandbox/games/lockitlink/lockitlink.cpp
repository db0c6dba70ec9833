// LockItLink on the sandbox's slot-machine base: its entry information with the last bet and the free spins owed, the
// coins pushed on entry, spins staked at fifty times their amount, the hold-and-respin round, and its own commands.
#include <map>

#include "sandbox/games/lockitlink/machine.h"
#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {

using namespace XARN::LOCKITLINK;

namespace {

// Each outcome named here needs a key in the map inside Play, which looks the name up with at()
// and so throws on one it lacks.
SlotGameProfile LockItLinkProfile() {
  return {.id = 424,
          .title = "LockItLink",
          .key = "lockitlink",
          .spinCmd = LockItLinkCmd::kSpin,
          .resultCmd = LockItLinkCmd::kSpinResult,
          .honourCmd = LockItLinkCmd::kHonour,
          .tierBets = {LockItLinkMachine::kTierBets.begin(), LockItLinkMachine::kTierBets.end()},
          .jackpotSeeds = LockItLinkMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "group", "big", "bonus", "scatter", "jackpot", "malformed"}};
}

}  // namespace

// Each handler that changes a player's LockItLinkSaved loads a copy, lets the machine alter it and
// stores it back. A path that returns before Store leaves the stored record as it was, so a
// refused request changes nothing.
class LockItLink : public SlotGame {
 public:
  explicit LockItLink(Sandbox& sandbox) : SlotGame(sandbox, LockItLinkProfile()) {
    Command("lockitlink owe SPINS [AMOUNT]", "the player is owed free spins, at the last bet amount or at AMOUNT",
            [this](Arguments& words) {
              const int spins = words.Int();
              LockItLinkSaved saved = Load<LockItLinkSaved>(Current());
              // Without AMOUNT the last bet stands, or 10 for a player who has none yet. A free
              // spin takes its bet from this saved amount and not from the request, so AMOUNT is
              // not held to the machine's list of bets.
              const std::int64_t amount = words.Integer(saved.bm > 0 ? saved.bm : 10);
              if (spins < 0 || amount <= 0) throw CommandError("no {} free spins at {}", spins, amount);
              // Replaces the free spins already owed and does not add to them.
              saved.fs = spins;
              saved.bm = amount;
              Store(Current(), saved);
            });
  }

 private:
  /// The client opens no round on entry, so one left open plays its respins still owed, each landing heart owing
  /// three more as at the table, and pays what its hearts hold at the last.
  std::int64_t PlayOut(UserId player) override {
    LockItLinkSaved saved = Load<LockItLinkSaved>(player);
    if (saved.bonus == 0) return 0;
    // A round won but not yet opened goes from state 1 to 2 here. One already in state 2 is left
    // as it is, so the returned content can be ignored.
    machine_.OpenBonus(saved);
    std::int64_t won = 0;
    // Each respin that lands a heart fills one of the fifteen cells at least, so that a round ends within this many.
    constexpr int kMostRespins = (kReels * kRows + 1) * LockItLinkMachine::kRespins;
    // Respin sets bonus to 0 when the round ends, which stops the loop; the win kept is the one
    // from that last respin.
    for (int respin = 0; respin < kMostRespins && saved.bonus == 2; ++respin) {
      if (const auto played = machine_.Respin(saved, random())) won = played->c;
    }
    // Still 2 only if the limit stopped the loop first; the hearts held by then are what counts.
    if (saved.bonus == 2) won = LockItLinkMachine::RoundWin(saved);
    saved.bonus = 0;
    saved.respins = 0;
    Store(player, saved);
    return won;
  }

  void OnEnter(XarnPlayer& player) override {
    const LockItLinkSaved saved = Load<LockItLinkSaved>(player.id);
    const LockItLinkFirstInfoContent first{
        .mb = 500, .mib = 5, .ifs = LockItLinkSpinInfo{.ddc = LineList(kBetRate), .bm = saved.bm, .fs = saved.fs}};
    player.Answer(LockItLinkCmd::kFirstInfo, json::ToValue(first));
    player.PushCoins();
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<LockItLinkSpinContent>(parameters);
    LockItLinkSaved saved = Load<LockItLinkSaved>(player.id);
    using enum LockItLinkOutcome;
    static const std::map<std::string, LockItLinkOutcome> kOutcomes{
        {"any", Any},     {"lose", Lose},       {"group", Group},     {"big", Big},
        {"bonus", Bonus}, {"scatter", Scatter}, {"jackpot", Jackpot}, {"malformed", Malformed}};
    // The machine works on the loaded copy and may already have used up a free spin or won a bonus
    // round in it before the coins are found too few. Store comes after both refusals so that
    // those changes are dropped with the spin.
    LockItLinkMachine::Spin spin = machine_.Play(saved, request.bm, random(), kOutcomes.at(outcome));
    if (spin.complaint) Complain("LockItLink refused a spin of {}: {}", request.bm, spin.refused);
    if (!spin.refused.empty()) return {.refused = spin.refused};
    if (spin.debit > 0 && player.Coins() < spin.debit) return {.refused = "You do not have enough coins for this bet."};
    Store(player.id, saved);
    // Reckoned from the result's bet, since a free spin runs at the saved one: asked for at 20 but
    // owed at 10, it has a stake of 10 * 50 = 500.
    const std::int64_t stake = spin.result.bm * kBetRate;
    if (spin.freeSpinsWon > 0) {
      Honour({.typ = SLOTS::HonourKind::kFreeSpin,
              .un = player.name,
              .wcoin = spin.result.c,
              .teff = "LockItLink",
              .fs = spin.freeSpinsWon});
    }
    // A free spin reports its full stake but takes no debit and feeds no jackpots. The tier is -1
    // when no jackpot fell.
    return {.answer = json::ToValue(spin.result),
            .debit = spin.debit,
            .won = spin.result.c,
            .jackpotTier = spin.jackpot ? TierOf(stake) : -1,
            .stake = stake,
            .feedsJackpots = spin.paid};
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    LockItLinkSaved saved = Load<LockItLinkSaved>(player.id);
    switch (cmd) {
      case LockItLinkCmd::kBonusStart: {
        // Only a round in state 1 opens, so a second start for the same round is refused.
        const auto opened = machine_.OpenBonus(saved);
        if (!opened) {
          Complain("LockItLink has no bonus round to open for {}", player.name);
          return player.Error("There is no bonus round to open.");
        }
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(*opened));
      }
      case LockItLinkCmd::kRespin: {
        const auto respin = machine_.Respin(saved, random());
        if (!respin) {
          Complain("LockItLink has no bonus round to respin for {}", player.name);
          return player.Error("There is no bonus round to respin.");
        }
        // Stored before the win is settled: the last respin has put bonus back to 0, so another
        // request finds no round and cannot be paid for the same hearts.
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(*respin));
        // Respin fills in the win only when the round ends; the respins before that stop here,
        // with nothing to settle or announce.
        if (respin->c <= 0) return;
        player.Settle(respin->c);
        player.PushCoins();
        return Honour(
            {.typ = SLOTS::HonourKind::kMiniGame, .un = player.name, .wcoin = respin->c, .teff = "LockItLink"});
      }
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }

  // One machine serves all players, because Play, OpenBonus and Respin are const and write what
  // changes into the record passed to them.
  LockItLinkMachine machine_;
};

ZUVI_SANDBOX_FEATURE(LockItLink);

}  // namespace ZUVI::sandbox
