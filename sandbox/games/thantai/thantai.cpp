// ThanTai on the sandbox's slot-machine base: its first info with the last bet and the free spins owed, spins and
// their re-spins, the peach tower, and the control commands of its own.
#include <map>

#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/games/thantai/machine.h"
#include "sandbox/xarn/requests.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::THANTAI;

namespace {

std::vector<SLOTS::PayLine> ConfiguredLines() { return ThanTaiPayLines(XARN::XarnGamesConfig().ThanTai.Lines).value(); }

// The keys in outcomes must match those of the kOutcomes map in ThanTai::Play, which looks the
// chosen word up with at() and throws on one it lacks. A new outcome therefore needs an entry in
// both lists. The tier bets and seeds are read from ThanTaiMachine, so that both sides share one
// table.
SlotGameProfile ThanTaiProfile() {
  return {.id = 417,
          .title = "ThanTai",
          .key = "thantai",
          .tierBets = {ThanTaiMachine::kTierBets.begin(), ThanTaiMachine::kTierBets.end()},
          .jackpotSeeds = ThanTaiMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "line", "chain", "scatter", "bonus", "jackpot", "jackpot-line", "malformed-tr",
                       "malformed-rd"}};
}

/// The largest bet per line, which the first info carries.
constexpr std::int64_t kMaxBetPerLine = 10'000;

}  // namespace

// Each handler follows one pattern: load the player's ThanTaiSaved, let the machine change that
// local copy, and store it only once the action is accepted. Returning before Store is what undoes
// a refused action, so nothing may be stored earlier.
class ThanTai : public SlotGame {
 public:
  explicit ThanTai(Sandbox& sandbox) : SlotGame(sandbox, ThanTaiProfile()), machine(ConfiguredLines()) {
    Command("thantai owe SPINS [TOTAL LINES]",
            "the player is owed free spins, of the last bet or of TOTAL over LINES lines (500 over 5 if none)",
            [this](Arguments& words) {
              const int spins = words.Int();
              ThanTaiSaved saved = Load<ThanTaiSaved>(Current());
              const std::int64_t total = words.Integer(saved.bm > 0 ? saved.bm : 500);
              const int lines = words.Int(saved.lines > 0 ? saved.lines : 5);
              // Checked before anything changes, so a bad command leaves the player's state as it
              // was. The total must split evenly over the lines: 500 over 5 gives 100 a line,
              // while 500 over 3 is refused. Zero spins pass, and clear what is owed.
              if (spins < 0 || lines <= 0 || total <= 0 || total % lines != 0) {
                throw CommandError("no free spins of {} over {} lines", total, lines);
              }
              // Replaces the spins owed rather than adding to them.
              saved.fs = spins;
              saved.bm = total;
              saved.lines = lines;
              // A pending re-spin comes before a free spin, so without this the next spin at the
              // same bet would be played as the re-spin of the old chain.
              saved.respin = false;
              Store(Current(), saved);
            });
    Command("thantai tower LAYOUT", "how the peach tower lays out its floors: climb, short or random",
            [this](Arguments& words) {
              static const std::map<std::string, ThanTaiTower> kLayouts{
                  {"climb", ThanTaiTower::Climb}, {"short", ThanTaiTower::Short}, {"random", ThanTaiTower::Random}};
              // The words offered must be the map's keys, since at() throws on a word that is
              // missing there.
              layout_ = kLayouts.at(words.Choice({"climb", "short", "random"}));
            });
  }

  // Holds the pay lines and no player's state; everything about a player travels in the
  // ThanTaiSaved passed to each call.
  ThanTaiMachine machine;

 private:
  void OnEnter(XarnPlayer& player) override {
    const ThanTaiSaved saved = Load<ThanTaiSaved>(player.id);
    const ThanTaiApplyFirstSlotInfoContent first{
        .mb = kMaxBetPerLine, .ifs = ThanTaiInfoFreeSpin{.fs = saved.fs, .bm = saved.bm, .ddc = LineList(saved.lines)}};
    player.Answer(SLOTS::LineSlotCmd::kFirstInfo, json::ToValue(first));
  }

  /// The first info has no place for the peach tower, which the client opens on no entry.
  std::int64_t PlayOut(UserId player) override {
    ThanTaiSaved saved = Load<ThanTaiSaved>(player);
    if (saved.tower == 0) return 0;
    // Plays out a tower still waiting as well as an open one. The win is returned to the caller,
    // not paid here, and the changed state is stored first so that the same tower does not pay
    // again.
    const std::int64_t won = machine.PlayOut(saved, random(), layout_);
    Store(player, saved);
    return won;
  }

  // The machine plays the spin on a local copy of the saved state, then the checks decide whether
  // that copy is kept. The debit and the win are only reported in the SlotSpin; no coins move in
  // this method.
  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<SLOTS::SpinRequestContent>(parameters);
    ThanTaiSaved saved = Load<ThanTaiSaved>(player.id);
    using enum ThanTaiOutcome;
    static const std::map<std::string, ThanTaiOutcome> kOutcomes{{"any", Any},
                                                                 {"lose", Lose},
                                                                 {"line", Line},
                                                                 {"chain", Chain},
                                                                 {"scatter", Scatter},
                                                                 {"bonus", Bonus},
                                                                 {"jackpot", Jackpot},
                                                                 {"jackpot-line", JackpotLine},
                                                                 {"malformed-tr", MalformedTr},
                                                                 {"malformed-rd", MalformedRd}};
    ThanTaiMachine::Spin spin =
        machine.Play(saved, request.bm, request.ddc, random(), kOutcomes.at(outcome), TakenCount());
    if (spin.complaint)
      Complain("ThanTai refused a spin of {} over {} lines: {}", request.bm, request.ddc, spin.refused);
    if (!spin.refused.empty()) return {.refused = spin.refused};
    // The price is known only after the machine has played, because a re-spin or a free spin costs
    // nothing. Leaving here drops the local copy, so an unaffordable spin neither ends a chain nor
    // wins a tower.
    if (spin.debit > 0 && player.Coins() < spin.debit) return {.refused = "You do not have enough coins for this bet."};
    Store(player.id, saved);
    if (spin.freeSpinsWon > 0) {
      Honour({.typ = SLOTS::HonourKind::kFreeSpin,
              .un = player.name,
              .wcoin = spin.result.c,
              .teff = "ThanTai",
              .fs = spin.freeSpinsWon});
    }
    // The tier follows from the bet of this request and is -1 unless the three jackpot symbols
    // came.
    return {.answer = json::ToValue(spin.result),
            .debit = spin.debit,
            .won = spin.result.c,
            .jackpotTier = spin.jackpot ? TierOf(request.bm) : -1,
            .stake = request.bm,
            .feedsJackpots = spin.paid};
  }

  // Handles the two tower commands and hands every other one to the base class. The new state is
  // stored before the client is answered, so the next command finds the tower as the answer
  // describes it.
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    ThanTaiSaved saved = Load<ThanTaiSaved>(player.id);
    switch (cmd) {
      case SLOTS::LineSlotCmd::kBonusStart: {
        const auto opened = machine.OpenTower(saved, random(), layout_);
        if (!opened) {
          Complain("ThanTai has no peach tower to open for {}", player.name);
          return player.Error("There is no peach tower to open.");
        }
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(*opened));
      }
      case SLOTS::LineSlotCmd::kBonusPick: {
        const auto pick = Require<ThanTaiChooseItemMiniGameContent>(parameters);
        const auto result = machine.Pick(saved, pick.itx, random(), layout_);
        if (!result) {
          Complain("ThanTai has no peach {} to open for {}", pick.itx, player.name);
          return player.Error("That peach cannot be opened.");
        }
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(*result));
        // A pick that wins nothing ends with the answer. A win is settled here, unlike that of a
        // spin, and the balance is pushed after settling so that it includes the prize.
        if (result->wcoin <= 0) return;
        player.Settle(result->wcoin);
        player.PushCoins();
        return Honour(
            {.typ = SLOTS::HonourKind::kMiniGame, .un = player.name, .wcoin = result->wcoin, .teff = "ThanTai"});
      }
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }

  // Shared by all players and kept in memory only, not in ThanTaiSaved. It is passed on each call
  // to the machine, so a change by command counts from the next call, even for a tower already
  // won.
  ThanTaiTower layout_ = ThanTaiTower::Climb;
};

ZUVI_SANDBOX_FEATURE(ThanTai);

}  // namespace ZUVI::sandbox
