// Fortune88 on the sandbox's slot-machine base: its first info with a series still owed, its spins with the coin
// board pushed before their result, the board's picks and the control commands of its own.
#include <map>

#include "sandbox/games/fortune88/machine.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {

using namespace XARN::FORTUNE88;

namespace {

SlotGameProfile Fortune88Profile() {
  return {.id = 406,
          .title = "Fortune88",
          .key = "fortune88",
          .honourCmd = 0,
          .tierBets = {Fortune88Machine::kTierBets.begin(), Fortune88Machine::kTierBets.end()},
          .jackpotSeeds = Fortune88Machine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "ways", "big", "scatter", "coins", "jackpot", "malformed", "chance"}};
}

}  // namespace

class Fortune88 : public SlotGame {
 public:
  explicit Fortune88(Sandbox& sandbox) : SlotGame(sandbox, Fortune88Profile()) {
    Command("fortune88 free SPINS UNIT LEVEL", "the player is owed free spins of a unit at a credit level",
            [this](Arguments& words) {
              Fortune88Saved saved = Load<Fortune88Saved>(Current());
              saved.fs = std::max(words.Int(), 0);
              saved.bm = words.Integer();
              saved.level = words.Int();
              Store(Current(), saved);
            });
    Command("fortune88 expect-request UNIT LEVEL", "the last spin asked for this unit at this credit level",
            [this](Arguments& words) {
              const std::int64_t unit = words.Integer();
              const int level = words.Int();
              if (unit != last_.bm || level != last_.ddc) {
                throw CommandError("the last spin asked for bm {} and ddc {}, not {} and {}", last_.bm, last_.ddc, unit,
                                   level);
              }
            });
    Command("fortune88 acks", "how many coin boards the player has acknowledged",
            [this](Arguments&) { return std::to_string(acks_); });
  }

  Fortune88Machine machine;

 private:
  F88SpinSlotContent last_{.bm = 0, .ddc = 0};
  int acks_ = 0;

  /// The first info has no place for a coin board, so one left open would refuse every spin from now on.
  std::int64_t PlayOut(UserId player) override {
    Fortune88Saved saved = Load<Fortune88Saved>(player);
    if (!saved.board) return 0;
    const std::int64_t settled = machine.Settle(saved, random());
    Store(player, saved);
    return settled;
  }

  void OnEnter(XarnPlayer& player) override {
    const Fortune88Saved saved = Load<Fortune88Saved>(player.id);
    F88ApplyFirstSlotInfoContent first;
    if (saved.fs > 0) first.ifs = {.fs = saved.fs, .bm = saved.bm, .ddc = std::to_string(saved.level)};
    player.Answer(F88CmdIndex::F88ApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<F88SpinSlotContent>(parameters);
    last_ = request;
    Fortune88Saved saved = Load<Fortune88Saved>(player.id);
    using enum Fortune88Outcome;
    static const std::map<std::string, Fortune88Outcome> kOutcomes{
        {"any", Any},         {"lose", Lose},   {"ways", Ways},      {"big", Big},
        {"scatter", Scatter}, {"coins", Coins}, {"jackpot", Jackpot}};
    const bool free = saved.fs > 0;
    // A malformed answer is a losing spin short of a reel, which a careful client drops; a chance one is a losing
    // spin whose middle reel's top cell is left at -1, for the client to draw.
    const bool malformed = outcome == "malformed";
    const bool chance = outcome == "chance";
    auto spin =
        machine.Play(saved, request.bm, request.ddc, random(), kOutcomes.at(malformed || chance ? "lose" : outcome));
    if (!spin) return {.refused = "That bet is not one of this machine's, or the coin board is waiting."};
    if (malformed && !spin->result.tr.empty()) spin->result.tr.pop_back();
    if (chance && spin->result.tr.size() > 2) {
      std::string& reel = spin->result.tr[2];
      reel = "-1" + reel.substr(std::min(reel.find(','), reel.size()));
    }
    if (!free && player.Coins() < spin->total) return {.refused = "You do not have enough coins for this bet."};
    Store(player.id, saved);
    // The coin board is announced before the reels' result, which the client lands first.
    if (spin->board) player.Answer(F88CmdIndex::F88StartMiniGameResultCmdIndex, json::ToValue(*spin->board));
    return {.answer = json::ToValue(spin->result),
            .debit = spin->debit,
            .won = spin->result.c,
            .jackpotTier = spin->jackpot ? TierOf(spin->total) : -1,
            .stake = spin->total,
            .feedsJackpots = !free};
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    Fortune88Saved saved = Load<Fortune88Saved>(player.id);
    switch (cmd) {
      case 0:
        // The acknowledgement of a pushed board carries nothing: its "p" is null.
        if (!parameters.is_null()) Complain("Fortune88 had a request with no command: {}", json::Serialize(parameters));
        ++acks_;
        return;
      case F88CmdIndex::F88ChooseItemMiniGameCmdIndex: {
        const auto request = Require<F88ChooseItemMiniGameContent>(parameters);
        const auto pick = machine.PickCoin(saved, request.itx, random());
        if (!pick) return player.Error("That coin cannot be picked.");
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(pick->face));
        if (pick->won <= 0) return;
        // The full row's win follows as an answer of its own.
        player.Answer(cmd, json::ToValue(F88ChooseItemMiniGameResultContent{.itx = request.itx, .wcoin = pick->won}));
        PayBonus(player, pick->won);
        return;
      }
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }
};

ZUVI_SANDBOX_FEATURE(Fortune88);

}  // namespace ZUVI::sandbox
