// Vazizuz on the sandbox's slot-machine base: its first info, spins, the wheel's stop and the control commands of its
// own.
#include <map>

#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/games/vazizuz/machine.h"
#include "sandbox/xarn/requests.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::SAMURAI;

namespace {

// value() throws when the configured lines cannot be read, so the game fails while it is being
// built and not at its first spin.
std::vector<SLOTS::PayLine> ConfiguredLines() { return PayLinesOf(XARN::XarnGamesConfig().Vazizuz.Lines).value(); }

// The tiers and seeds are taken from the machine so that both agree on which bets can win a
// jackpot. Each outcome name must be "malformed" or a key of the map in Play.
SlotGameProfile VazizuzProfile() {
  return {
      .id = 420,
      .title = "Samurai",  // as its tile names it, in the winners' feed too
      .key = "vazizuz",
      .tierBets = {VazizuzMachine::kTierBets.begin(), VazizuzMachine::kTierBets.end()},
      .jackpotSeeds = VazizuzMachine::kJackpotSeeds,
      .jackpotShares = {100, 200, 300, 500},
      .outcomes = {"any", "lose", "line", "big", "scatter", "swords", "warriors", "covers", "jackpot", "malformed"}};
}

}  // namespace

// Links the slot-machine base to VazizuzMachine. The machine keeps only its pay lines; everything
// that belongs to a player lives in VazizuzSaved, which each handler loads, changes as a copy and
// stores again. A change that is not stored is lost.
class Vazizuz : public SlotGame {
 public:
  explicit Vazizuz(Sandbox& sandbox) : SlotGame(sandbox, VazizuzProfile()), machine(ConfiguredLines()) {
    Command("vazizuz free SPINS LINES BET", "the player is owed free spins of LINES lines at BET a line",
            [this](Arguments& words) {
              VazizuzSaved saved = Load<VazizuzSaved>(Current());
              saved.fs = std::max(words.Int(), 0);
              saved.lines = words.Int(20);
              // The saved bet is the total: 20 lines at 100 make 2,000. Play still checks lines
              // and bet against the configured lists, so an owed series with other values would
              // have its spins refused.
              saved.bm = std::int64_t{saved.lines} * words.Int(100);
              if (saved.fs == 0) saved.bm = saved.lines = 0;
              Store(Current(), saved);
            });
    Command("vazizuz wheel MULTIPLIER", "the next wheel lands on MULTIPLIER, one that it shows or not",
            [this](Arguments& words) {
              VazizuzSaved saved = Load<VazizuzSaved>(Current());
              // Zero stands for an ordinary draw, so a negative number also brings the draw back.
              saved.nextMultiplier = std::max(words.Int(), 0);
              Store(Current(), saved);
            });
    Command("vazizuz meter POINTS", "the sword meter, out of 10; a full one is owed its wheel, at the next entry too",
            [this](Arguments& words) {
              VazizuzSaved saved = Load<VazizuzSaved>(Current());
              saved.migp = std::clamp(words.Int(), 0, VazizuzMachine::kMeterMax);
              // The pot is raised to at least 20,000, so a meter filled by command has a prize
              // behind it; a larger pot is kept.
              saved.micoin = std::max<std::int64_t>(saved.micoin, 20'000);
              // A full meter is owed its wheel, at the next entry as after a spin.
              saved.wheel = saved.migp >= VazizuzMachine::kMeterMax;
              Store(Current(), saved);
            });
  }

  VazizuzMachine machine;

 private:
  // Tells an entering player what is still open from before: the free series with its bet, and the
  // meter with its pot. The line list stays empty when no free spins are owed.
  void OnEnter(XarnPlayer& player) override {
    const VazizuzSaved saved = Load<VazizuzSaved>(player.id);
    const SamuraiApplyFirstSlotInfoContent first{
        .mb = 0,
        .ifs = {.fs = saved.fs, .bm = saved.bm, .ddc = saved.fs > 0 ? LineList(saved.lines) : ""},
        .ing = {.micoin = saved.micoin, .migp = saved.migp, .migpmx = VazizuzMachine::kMeterMax}};
    player.Answer(SamuraiCmdIndex::SamuraiApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<SLOTS::SpinRequestContent>(parameters);
    VazizuzSaved saved = Load<VazizuzSaved>(player.id);
    // This must be read before the machine plays, which changes fs: the last free spin may bring
    // it to 0, and a paid spin may raise it to 8.
    const bool free = saved.fs > 0;
    // Free spins skip this check because they debit nothing. A paid spin needs more coins than its
    // bet.
    if (!free && player.Coins() <= request.bm) return {.refused = "You do not have enough coins for this bet."};
    using enum VazizuzOutcome;
    static const std::map<std::string, VazizuzOutcome> kOutcomes{
        {"any", Any},       {"lose", Lose},         {"line", Line},     {"big", Big},        {"scatter", Scatter},
        {"swords", Swords}, {"warriors", Warriors}, {"covers", Covers}, {"jackpot", Jackpot}};
    // A malformed answer is a losing spin short of a reel, which a careful client drops.
    const bool malformed = outcome == "malformed";
    // at() throws for a name that the map lacks, so a new outcome has to be added both here and in
    // the profile.
    auto spin = machine.Play(saved, request.bm, request.ddc, random(), kOutcomes.at(malformed ? "lose" : outcome),
                             TakenCount());
    if (!spin) return {.refused = "That bet is not one of this machine's, or the wheel is waiting."};
    // Only the answer loses a reel; the saved state, the debit and the win are those of the
    // complete spin.
    if (malformed && !spin->result.tr.empty()) spin->result.tr.pop_back();
    Store(player.id, saved);
    // Tier -1 means no jackpot. Free spins debit 0 and feed no jackpots, though the stake still
    // names the bet of the series.
    return {.answer = json::ToValue(spin->result),
            .debit = spin->debit,
            .won = spin->result.c,
            .jackpotTier = spin->jackpot ? TierOf(request.bm) : -1,
            .stake = request.bm,
            .feedsJackpots = !free};
  }

  // Only the wheel's stop is handled here, and every other command goes on to the base.
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    VazizuzSaved saved = Load<VazizuzSaved>(player.id);
    if (cmd != SamuraiCmdIndex::SamuraiChooseItemMiniGameCmdIndex) return SlotGame::OnCommand(player, cmd, parameters);
    const auto result = machine.StopWheel(saved, random());
    if (!result) return player.Error("The wheel is not turning.");
    // The emptied meter is stored before the prize is paid, so a repeated command finds no wheel
    // waiting and is not paid again.
    Store(player.id, saved);
    player.Answer(cmd, json::ToValue(*result));
    PayBonus(player, result->wcoin);
  }
};

ZUVI_SANDBOX_FEATURE(Vazizuz);

}  // namespace ZUVI::sandbox
