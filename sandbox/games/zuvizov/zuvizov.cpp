// ZuvIzov on the sandbox's slot-machine base: its first info, spins, free-spin choice, red envelopes and the control
// commands of its own.
#include <map>

#include "sandbox/games/slots/slot_game.h"
#include "sandbox/games/zuvizov/machine.h"
#include "sandbox/xarn/requests.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::ZUVIZOV;

namespace {

// A line list that cannot be read makes value throw, so the fault shows when the game is built and
// not at the first spin.
std::vector<SLOTS::PayLine> ConfiguredLines() { return PayLinesOf(XARN::XarnGamesConfig().ZuvIzov.Lines).value(); }

// The outcome names are looked up in Play's kOutcomes, apart from "malformed", which Play turns
// into "lose" first.
SlotGameProfile ZuvIzovProfile() {
  return {.id = 411,
          .title = "ZuvIzov",
          .key = "zuvizov",
          .tierBets = {ZuvIzovMachine::kTierBets.begin(), ZuvIzovMachine::kTierBets.end()},
          .jackpotSeeds = ZuvIzovMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "line", "big", "super", "scatter", "jackpot", "envelopes", "malformed"}};
}

}  // namespace

// Requests that change a player's record load a copy, hand it to the machine and store it once the
// machine has accepted. A refusal returns before Store, so the kept record stays as it was.
class ZuvIzov : public SlotGame {
 public:
  explicit ZuvIzov(Sandbox& sandbox) : SlotGame(sandbox, ZuvIzovProfile()), machine(ConfiguredLines()) {
    Command("zuvizov free TYPE SPINS", "the player holds free spins of a type (0: waiting for a choice)",
            [this](Arguments& words) {
              // The words are taken one at a time, in the order the command names them.
              const int type = words.Int();
              const int spins = words.Int();
              ZuvIzovSaved saved = Load<ZuvIzovSaved>(Current());
              // The series is fixed at 25,000 on 25 lines, and the machine refuses a free spin
              // with any other bet. The envelope counter and its pot are carried over.
              saved = {
                  .fstyp = type, .fs = spins, .bm = 25'000, .lines = 25, .migp = saved.migp, .micoin = saved.micoin};
              Store(Current(), saved);
            });
    Command("zuvizov counter POINTS", "the red-envelope counter, out of 40", [this](Arguments& words) {
      ZuvIzovSaved saved = Load<ZuvIzovSaved>(Current());
      // Kept within 0 to 40, as the envelopes open at 40 and paid spins add nothing from there on.
      saved.migp = std::clamp(words.Int(), 0, ZuvIzovMachine::kCounterMax);
      // The pot gets a floor, so a counter filled by hand has something to pay: with 20,000 the
      // envelopes hold from 20,000 to 200,000.
      saved.micoin = std::max<std::int64_t>(saved.micoin, 20'000);
      Store(Current(), saved);
    });
  }

  // Holds the pay lines but nothing about a player, so one machine serves them all.
  ZuvIzovMachine machine;

 private:
  void OnEnter(XarnPlayer& player) override {
    const ZuvIzovSaved saved = Load<ZuvIzovSaved>(player.id);
    std::string lines;
    // Lists the lines of the series from 1, so 3 lines give "1,2,3". Without a series the count is
    // 0 and the text stays empty.
    for (int line = 1; line <= saved.lines; ++line) lines += (line > 1 ? "," : "") + std::to_string(line);
    const ZuvIzovApplyFirstSlotInfoContent first{
        .mb = 0,
        .ifs = {.fstyp = saved.fstyp, .fs = saved.fs, .bm = saved.bm, .ddc = lines},
        .ing = {.micoin = saved.micoin, .migp = saved.migp, .migpmx = ZuvIzovMachine::kCounterMax}};
    player.Answer(ZuvIzovCmdIndex::ZuvIzovApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<SLOTS::SpinRequestContent>(parameters);
    ZuvIzovSaved saved = Load<ZuvIzovSaved>(player.id);
    // Worked out before the machine runs, since the last free spin resets the record and would
    // then look like a paid one.
    const bool free = saved.fstyp > 0 && saved.fs > 0;
    // The balance has to be above the bet, not equal to it. A free spin is not tested, as it takes
    // no coins.
    if (!free && player.Coins() <= request.bm) return {.refused = "You do not have enough coins for this bet."};
    using enum ZuvIzovOutcome;
    static const std::map<std::string, ZuvIzovOutcome> kOutcomes{
        {"any", Any},     {"lose", Lose},       {"line", Line},       {"big", Big},
        {"super", Super}, {"scatter", Scatter}, {"jackpot", Jackpot}, {"envelopes", Envelopes}};
    // The machine's own jackpots are the base's: it tells which tier the reels won.
    // A malformed answer is a losing spin short of a reel, which a careful client drops.
    const bool malformed = outcome == "malformed";
    // An outcome that the map does not hold makes at throw, so a new one belongs in both the
    // profile and the map.
    auto spin = machine.Play(saved, request.bm, request.ddc, random(), kOutcomes.at(malformed ? "lose" : outcome));
    // Also reached while a free-spin choice is waiting, which the machine refuses in the same way.
    if (!spin) return {.refused = "That bet is not one of this machine's."};
    // The reel is dropped from the answer alone; the record and the amounts are those of the full
    // losing spin.
    if (malformed && !spin->result.tr.empty()) spin->result.tr.pop_back();
    Store(player.id, saved);
    // The line wins and the jackpot travel separately: won leaves out the jackpot, whose tier is
    // -1 when none was hit. Free spins report their bet as the stake but debit nothing and feed no
    // jackpot.
    return {.answer = json::ToValue(spin->result),
            .debit = spin->debit,
            .won = spin->result.c,
            .jackpotTier = spin->jackpot > 0 ? TierOf(request.bm) : -1,
            .stake = request.bm,
            .feedsJackpots = !free};
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    ZuvIzovSaved saved = Load<ZuvIzovSaved>(player.id);
    switch (cmd) {
      case ZuvIzovCmdIndex::ZuvIzovChooseTypeFreeSpinCmdIndex: {
        const auto choice = Require<ZuvIzovChooseTypeFreeSpinContent>(parameters);
        const std::optional<int> spins = machine.ChooseFreeSpins(saved, choice.fstyp);
        if (!spins) return player.Error("There are no free spins to choose.");
        // The chosen type and its spins must be stored, or the next spin would find the series
        // still waiting for a choice.
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(ZuvIzovTypeChooseFreeSpinResultContent{choice.fstyp, *spins}));
      }
      case ZuvIzovCmdIndex::ZuvIzovChooseItemMiniGameCmdIndex: {
        const auto pick = Require<ZuvIzovChooseItemMiniGameContent>(parameters);
        const auto result = machine.PickEnvelope(saved, pick.giidx, random());
        if (!result) return player.Error("The red envelopes are not open.");
        // Stored with the counter and pot emptied before the win is settled, so a repeated request
        // finds no full counter and cannot be paid again.
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(*result));
        player.Settle(result->c);
        player.PushCoins();
        return Honour({.typ = SLOTS::HonourKind::kMiniGame, .un = player.name, .wcoin = result->c, .teff = "ZuvIzov"});
      }
      // Commands other than these two are left to the base class.
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }
};

ZUVI_SANDBOX_FEATURE(ZuvIzov);

}  // namespace ZUVI::sandbox
