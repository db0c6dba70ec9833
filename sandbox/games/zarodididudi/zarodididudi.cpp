// ZarodIdidudi on the sandbox's slot-machine base: its first info, spins, the free-spin type, the jackpot pick and the
// control commands of its own.
#include <map>

#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/games/zarodididudi/machine.h"
#include "sandbox/xarn/requests.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN::ZARODIDIDUDI;

namespace {

// The outcome names must match the keys of kOutcomes in Play, whose at throws on a name the map
// lacks.
SlotGameProfile ZarodIdidudiProfile() {
  return {.id = 422,
          .title = "ZarodIdidudi",
          .key = "zarodididudi",
          .tierBets = {ZarodIdidudiMachine::kTierBets.begin(), ZarodIdidudiMachine::kTierBets.end()},
          .jackpotSeeds = ZarodIdidudiMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "ways", "big", "super", "scatter", "bonus", "jackpot", "malformed-tr"}};
}

}  // namespace

// Each request works on a copy of the player's record: load it, let the machine change it, and
// store it once the machine has accepted. A refusal returns before Store and leaves the kept
// record as it was.
class ZarodIdidudi : public SlotGame {
 public:
  explicit ZarodIdidudi(Sandbox& sandbox) : SlotGame(sandbox, ZarodIdidudiProfile()) {
    Command("zarodididudi free TYPE SPINS LEVEL BET",
            "the player is owed free spins of a type (0: waiting for a choice) at a bet level from 1",
            [this](Arguments& words) {
              // The record is loaded and changed in part, so a jackpot pick that is open stays
              // open beside the new series.
              ZarodIdidudiSaved saved = Load<ZarodIdidudiSaved>(Current());
              saved.fstyp = words.Int();
              saved.fs = std::max(words.Int(), 0);
              // The clamp keeps the index into the five level values within the array.
              saved.level = std::clamp(words.Int(1), 1, 5);
              static constexpr std::array<int, 5> kLevelValues{88, 176, 264, 528, 880};
              // Stored as a total bet, since the machine compares it with the total of each free
              // spin: level 2 with a bet of 10 gives 1,760.
              saved.bm = std::int64_t{kLevelValues[saved.level - 1]} * words.Int(10);
              Store(Current(), saved);
            });
    // The flag sits on the machine and not in a player's record, so it applies to all players of
    // this game and is not stored.
    Command("zarodididudi scatters FLAG", "whether drawn boards may hold scatters",
            [this](Arguments& words) { machine.scatters = words.Flag(); });
  }

  ZarodIdidudiMachine machine;

 private:
  /// The first info has no place for the jackpot pick, which the machine reopens on no entry: its coins are opened in
  /// order until three of a kind win, as the board always ends.
  std::int64_t PlayOut(UserId player) override {
    ZarodIdidudiSaved saved = Load<ZarodIdidudiSaved>(player);
    if (!saved.pick) return 0;
    std::int64_t won = 0;
    // Twelve coins in threes make four kinds. Eight coins can show two of each at most, so the
    // ninth completes a three at the latest. The winning Pick also clears the board and the flag,
    // which ends the loop.
    for (int coin = 0; coin < static_cast<int>(saved.board.size()) && saved.pick && won == 0; ++coin) {
      // A coin the player had already opened gives nothing here and is passed over.
      if (const auto pick = machine.Pick(saved, coin)) won = pick->wcoin;
    }
    // A saved board that cannot be played so is given up.
    saved.pick = false;
    // Stored with the pick closed, so a second call finds nothing to play out and the win is
    // returned once.
    Store(player, saved);
    return won;
  }

  void OnEnter(XarnPlayer& player) override {
    // The machine's own room is announced to its player, whose machine names the round by it from entry on.
    if (player.room) player.SendEvent(XARN::SYSTEM::On_Rid_RoomAdded, json::Object{{"r", player.room->Record()}});
    const ZarodIdidudiSaved saved = Load<ZarodIdidudiSaved>(player.id);
    // A shuffled copy of the kinds for display; the coins of a pick are dealt separately by the
    // machine.
    std::vector<int> kinds(kJackpotItems.begin(), kJackpotItems.end());
    random().Shuffle(kinds);
    // Here ddc is the value of the level, so level 2 is sent as "176", whereas spins carry the
    // level number itself. It is empty without a series, and the test of the level keeps the index
    // from falling below 0.
    const ZarodIdidudiApplyFirstSlotInfoContent first{
        .mb = 0,
        .ifs = {.fs = saved.fs,
                .bm = saved.bm,
                .ddc = saved.fstyp >= 0 && saved.level > 0
                           ? std::to_string(std::array{88, 176, 264, 528, 880}[saved.level - 1])
                           : "",
                .fstyp = saved.fstyp},
        .ing = kinds};
    player.Answer(ZarodIdidudiCmdIndex::ZarodIdidudiApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<SLOTS::SpinRequestContent>(parameters);
    ZarodIdidudiSaved saved = Load<ZarodIdidudiSaved>(player.id);
    // Taken before the machine changes the record, so the last spin of a series, which resets it,
    // still counts as free below.
    const bool free = saved.fstyp > 0 && saved.fs > 0;
    // The balance must exceed the bet: exactly 880 coins do not buy a spin of 880. Free spins cost
    // nothing and skip the test.
    if (!free && player.Coins() <= request.bm) return {.refused = "You do not have enough coins for this bet."};
    using enum ZarodIdidudiOutcome;
    // The machine knows no malformed outcome: it plays a losing spin, and the answer is cut
    // afterwards.
    static const std::map<std::string, ZarodIdidudiOutcome> kOutcomes{
        {"any", Any},         {"lose", Lose},   {"ways", Ways},       {"big", Big},          {"super", Super},
        {"scatter", Scatter}, {"bonus", Bonus}, {"jackpot", Jackpot}, {"malformed-tr", Lose}};
    // The count is in total bets and the machine wants tenths: 20 becomes 200, which pays 17,600
    // on a bet of 880. A count of 0 leaves the tier's default prize.
    auto spin = machine.Play(saved, request.bm, request.ddc, random(), kOutcomes.at(outcome),
                             std::clamp(TakenCount(), 0, 100'000) * 10);
    if (!spin) return {.refused = "That bet is not one of this machine's, or a choice is waiting."};
    // Cut after the spin is settled, so the record and the amounts are those of a normal losing
    // spin.
    if (outcome == "malformed-tr") spin->result.tr.pop_back();
    Store(player.id, saved);
    // The jackpot is not part of won; it is passed on as a tier, with -1 for none. A free spin
    // still names its bet as the stake, though it debits nothing and feeds no jackpot.
    return {.answer = json::ToValue(spin->result),
            .debit = spin->debit,
            .won = spin->result.c,
            .jackpotTier = spin->jackpot ? TierOf(request.bm) : -1,
            .stake = request.bm,
            .feedsJackpots = !free};
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    ZarodIdidudiSaved saved = Load<ZarodIdidudiSaved>(player.id);
    switch (cmd) {
      case ZarodIdidudiCmdIndex::ZarodIdidudiChooseFreeSpinTypeCmdIndex: {
        const auto choice = Require<ZarodIdidudiChooseTypeFreeSpinContent>(parameters);
        const auto result = machine.Choose(saved, choice.fstyp);
        if (!result) return player.Error("There are no free spins to choose.");
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(*result));
      }
      // Opening the pick changes nothing in the record, so there is nothing to store and the
      // request can be repeated.
      case ZarodIdidudiCmdIndex::ZarodIdidudiStartMiniGameCmdIndex: {
        const auto start = machine.StartPick(saved);
        if (!start) return player.Error("The jackpot pick is not open.");
        return player.Answer(cmd, json::ToValue(*start));
      }
      case ZarodIdidudiCmdIndex::ZarodIdidudiChooseItemMiniGameCmdIndex: {
        const auto pick = Require<ZarodIdidudiChooseItemMiniGameContent>(parameters);
        const auto result = machine.Pick(saved, pick.itx);
        if (!result) return player.Error("That coin cannot be picked.");
        // Stored after each coin and not just the winning one, because the list of opened coins
        // has to last from one request to the next.
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(*result));
        // Coins before the third match carry no win, so the bonus is paid once, after the answer
        // that reveals the board.
        if (result->wcoin > 0) PayBonus(player, result->wcoin);
        return;
      }
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }
};

ZUVI_SANDBOX_FEATURE(ZarodIdidudi);

}  // namespace ZUVI::sandbox
