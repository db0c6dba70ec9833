// ReviRod on the sandbox's slot-machine base: its first info, spins, the coin board and the control commands of its
// own.
#include <map>

#include "sandbox/games/revirod/machine.h"
#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"
#include "xarn/config/games_config.h"

namespace ZUVI::sandbox {

using namespace XARN::REVIROD;

namespace {

// Unusable line text in the configuration makes value() throw, so it stops the game's construction
// instead of a later spin.
std::vector<SLOTS::PayLine> ConfiguredLines() { return PayLinesOf(XARN::XarnGamesConfig().ReviRod.Lines).value(); }

// Each outcome named here must be a key of kOutcomes in Play, start with "malformed" or be
// "listed"; any other name would make the lookup there throw.
SlotGameProfile ReviRodProfile() {
  return {.id = 416,
          .title = "ReviRod",
          .key = "revirod",
          .tierBets = {ReviRodMachine::kTierBets.begin(), ReviRodMachine::kTierBets.end()},
          .jackpotSeeds = ReviRodMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "line", "dragons", "big", "super", "scatter", "beasts", "jackpot", "malformed-tr",
                       "malformed-rd", "listed"}};
}

}  // namespace

// Each handler loads the player's ReviRodSaved, hands that copy to the machine and stores it
// again. A refusal returns before the Store, so a refused request leaves the saved state as it
// was.
class ReviRod : public SlotGame {
 public:
  explicit ReviRod(Sandbox& sandbox) : SlotGame(sandbox, ReviRodProfile()), machine(ConfiguredLines()) {
    Command("revirod free SPINS LINES BET", "the player is owed free spins of LINES lines at BET a line",
            [this](Arguments& words) {
              ReviRodSaved saved = Load<ReviRodSaved>(Current());
              saved.fs = std::max(words.Int(), 0);
              saved.lines = words.Int(20);
              // The saved bm is the whole bet, not the bet a line: "revirod free 5 20 100" stores
              // 20 * 100 = 2000. Widening the lines first makes the product 64-bit.
              saved.bm = std::int64_t{saved.lines} * words.Int(100);
              if (saved.fs == 0) saved.bm = saved.lines = 0;
              Store(Current(), saved);
            });
    Command("revirod meter POINTS", "the beast meter, out of 5; a full one is owed its coin board",
            [this](Arguments& words) {
              ReviRodSaved saved = Load<ReviRodSaved>(Current());
              // Points outside the meter are pulled to its ends: -2 is saved as 0, and 9 as
              // kMeterMax.
              saved.migp = std::clamp(words.Int(), 0, ReviRodMachine::kMeterMax);
              // The board needs coins to share out, so the pot is raised to at least 20'000; a
              // larger one, such as 35'000, is kept.
              saved.micoin = std::max<std::int64_t>(saved.micoin, 20'000);
              Store(Current(), saved);
            });
  }

  ReviRodMachine machine;

 private:
  void OnEnter(XarnPlayer& player) override {
    const ReviRodSaved saved = Load<ReviRodSaved>(player.id);
    // An open board is told as a full meter, whatever migp holds, so the player can open it again.
    // The lines are listed only while free spins are left.
    const ReviRodApplyFirstSlotInfoContent first{
        .mb = 0,
        .ifs = {.fs = saved.fs, .bm = saved.bm, .ddc = saved.fs > 0 ? LineList(saved.lines) : ""},
        .ing = {.micoin = saved.micoin,
                .migp = saved.board ? ReviRodMachine::kMeterMax : saved.migp,
                .migpmx = ReviRodMachine::kMeterMax}};
    player.Answer(ReviRodCmdIndex::ReviRodApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<SLOTS::SpinRequestContent>(parameters);
    ReviRodSaved saved = Load<ReviRodSaved>(player.id);
    // Taken before the machine plays, because saved.fs may change there: the last free spin must
    // still count as free when feedsJackpots is set below.
    const bool free = saved.fs > 0;
    if (!free && player.Coins() <= request.bm) return {.refused = "You do not have enough coins for this bet."};
    using enum ReviRodOutcome;
    // The "malformed" and "listed" names have no entry here, and at() throws on a missing key, so
    // the call below sorts them out before it looks anything up.
    static const std::map<std::string, ReviRodOutcome> kOutcomes{
        {"any", Any},     {"lose", Lose},       {"line", Line},     {"dragons", Dragons}, {"big", Big},
        {"super", Super}, {"scatter", Scatter}, {"beasts", Beasts}, {"jackpot", Jackpot}};
    // The malformed outcomes play a losing spin whose answer a careful client cannot show.
    const bool malformed = outcome.starts_with("malformed");
    const bool listed = outcome == "listed";
    auto spin = machine.Play(saved, request.bm, request.ddc, random(),
                             malformed ? Lose
                             : listed  ? Line
                                       : kOutcomes.at(outcome));
    // Leaving here skips the Store and the debit.
    if (!spin) return {.refused = "That bet is not one of this machine's, or the coin board is waiting."};
    if (outcome == "malformed-tr") spin->result.tr.pop_back();
    // Only the list grows: result.c, from which the payout is taken, stays as it was, so these 100
    // coins are shown but not paid.
    if (outcome == "malformed-rd") spin->result.rd.push_back({.id = 99, .sbid = 3, .wcoin = 100});
    if (listed && !spin->result.rd.empty()) {
      // The server's own list: a line of aces that it pays, listed before the line that the board shows.
      const int id = spin->result.rd.front().id == 2 ? 3 : 2;
      // The id differs from that of the win already in front, so the two entries never name the
      // same line: a front of 2 gives 3, any other gives 2.
      spin->result.rd.insert(spin->result.rd.begin(), {.id = id, .sbid = 9, .wcoin = 30});
      // Unlike the malformed entry, this one is paid: a line win of 100 makes c 130, and won below
      // follows it.
      spin->result.c += 30;
    }
    Store(player.id, saved);
    // A tier of -1 stands for no jackpot. The stake is the bet even in a free spin, while the
    // debit is whatever the machine decided.
    return {.answer = json::ToValue(spin->result),
            .debit = spin->debit,
            .won = spin->result.c,
            .jackpotTier = spin->jackpot ? TierOf(request.bm) : -1,
            .stake = request.bm,
            .feedsJackpots = !free};
  }

  /// The first info tells no coin of the board, which the client would open again face down: its coins left are
  /// picked in order until a row is full, as fifteen coins always fill one.
  std::int64_t PlayOut(UserId player) override {
    ReviRodSaved saved = Load<ReviRodSaved>(player);
    if (!saved.board) return 0;
    std::int64_t won = 0;
    // A coin that the machine refuses yields no pick and is passed over. The loop ends at the
    // first pick that wins coins, or once the board is closed.
    for (int coin = 0; coin < ReviRodMachine::kCoins && saved.board && won == 0; ++coin) {
      if (const auto pick = machine.PickCoin(saved, coin, random())) won = pick->wcoin;
    }
    // A saved board that cannot be played so is given up.
    if (saved.board) saved = {.fs = saved.fs, .bm = saved.bm, .lines = saved.lines};
    // A board given up keeps only its free spins, with their bet and lines; the meter and its
    // coins fall back to their defaults. The win is returned, not paid here, unlike in OnCommand.
    Store(player, saved);
    return won;
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    ReviRodSaved saved = Load<ReviRodSaved>(player.id);
    switch (cmd) {
      case ReviRodCmdIndex::ReviRodStartMiniGameCmdIndex: {
        const auto start = machine.StartBoard(saved, random());
        if (!start) return player.Error("The beast meter is not full.");
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(*start));
      }
      case ReviRodCmdIndex::ReviRodChooseItemMiniGameCmdIndex: {
        const auto pick = Require<ReviRodChooseItemMiniGameContent>(parameters);
        // PickCoin works on the loaded copy, so the pick counts only once it is stored below.
        const auto result = machine.PickCoin(saved, pick.itx, random());
        if (!result) return player.Error("That coin cannot be picked.");
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(*result));
        // Most picks may win nothing, and only a positive win is paid. The board is stored first,
        // so the coins are never paid on a pick that is not yet saved.
        if (result->wcoin > 0) PayBonus(player, result->wcoin);
        return;
      }
      // The copy loaded above is not stored on this path, so it cannot overwrite what the base
      // class saves.
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }
};

ZUVI_SANDBOX_FEATURE(ReviRod);

}  // namespace ZUVI::sandbox
