// Super777 on the sandbox's slot-machine base: its first info with the free spins owed and the gems' values, spins,
// the ship bonus, and the control commands of its own.
#include <map>
#include <utility>

#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/games/super777/machine.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {

using namespace XARN::SUPER777;

namespace {

SlotGameProfile Super777Profile() {
  return {.id = 421,
          .title = "Super777",
          .key = "super777",
          .tierBets = {Super777Machine::kTierBets.begin(), Super777Machine::kTierBets.end()},
          .jackpotSeeds = Super777Machine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "one", "two", "three", "line", "bars", "big", "free", "bonus", "jackpot",
                       "malformed", "chance"}};
}

constexpr std::int64_t kMaxBet = 50'000;

}  // namespace

class Super777 : public SlotGame {
 public:
  explicit Super777(Sandbox& sandbox) : SlotGame(sandbox, Super777Profile()) {
    Command("super777 owe SPINS [TOTAL LINES [LIST]]",
            "the player is owed free spins, of the last bet or of TOTAL over LINES lines (600 over 3 if none); the "
            "next entry writes their lines as LIST, such as 0,1,2, rather than 1,2,3",
            [this](Arguments& words) {
              const int spins = words.Int();
              Super777Saved saved = Load<Super777Saved>(Current());
              const std::int64_t total = words.Integer(saved.bm > 0 ? saved.bm : 600);
              const int lines = words.Int(saved.lines > 0 ? saved.lines : 3);
              if (spins < 0 || lines < 1 || lines > kLines || total <= 0 || total % lines != 0) {
                throw CommandError("no free spins of {} over {} lines", total, lines);
              }
              saved.fs = spins;
              saved.bm = total;
              saved.lines = lines;
              Store(Current(), saved);
              writtenLines_ = words.Word("");
            });
    Command("super777 ships LAYOUT", "how the ships hide their gems: random, or interleaved (the ninth pick ends)",
            [this](Arguments& words) { interleaved_ = words.Choice({"random", "interleaved"}) == "interleaved"; });
  }

 private:
  void OnEnter(XarnPlayer& player) override {
    const Super777Saved saved = Load<Super777Saved>(player.id);
    Super777ApplyFirstSlotInfoContent first{
        .mb = kMaxBet, .ing = std::vector<int>(Super777Machine::kGemValues.begin(), Super777Machine::kGemValues.end())};
    if (saved.fs > 0) {
      const std::string lines = std::exchange(writtenLines_, "");
      first.ifs =
          Super777InfoFreeSpin{.fs = saved.fs, .bm = saved.bm, .ddc = lines.empty() ? LineList(saved.lines) : lines};
    }
    json::Value answer = json::ToValue(first);
    if (!first.ifs) answer.as_object().erase("ifs");
    player.Answer(SLOTS::LineSlotCmd::kFirstInfo, answer);
  }

  /// The first info has no place for the ships, which the client opens on no entry: they are picked in order until a
  /// third gem of a kind ends the bonus, as twelve ships always hold one.
  std::int64_t PlayOut(UserId player) override {
    Super777Saved saved = Load<Super777Saved>(player);
    if (saved.bonus == 0) return 0;
    machine_.OpenShips(saved, random(), interleaved_);
    std::int64_t won = 0;
    for (int ship = 0; ship < static_cast<int>(saved.picked.size()) && saved.bonus == 2 && won == 0; ++ship) {
      if (const auto pick = machine_.Pick(saved, ship)) won = pick->wcoin;
    }
    // A saved bonus that cannot be played so is given up.
    saved.bonus = 0;
    Store(player, saved);
    return won;
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<SLOTS::SpinRequestContent>(parameters);
    // Ships that a client closed without playing them are played out before its next spin, as at a leave.
    if (const std::int64_t won = PlayOut(player.id); won > 0) PayBonus(player, won);
    Super777Saved saved = Load<Super777Saved>(player.id);
    using enum Super777Outcome;
    static const std::map<std::string, Super777Outcome> kOutcomes{
        {"any", Any},         {"lose", Lose},           {"one", One},      {"two", Two},   {"three", Three},
        {"line", Line},       {"bars", Bars},           {"big", Big},      {"free", Free}, {"bonus", Bonus},
        {"jackpot", Jackpot}, {"malformed", Malformed}, {"chance", Chance}};
    Super777Machine::Spin spin =
        machine_.Play(saved, request.bm, request.ddc, random(), kOutcomes.at(outcome), TakenCount());
    if (spin.complaint) Complain("Super777 refused a spin of {} over {} lines", request.bm, request.ddc);
    if (!spin.refused.empty()) return {.refused = spin.refused};
    if (spin.debit > 0 && player.Coins() < spin.debit) return {.refused = "You do not have enough coins for this bet."};
    Store(player.id, saved);
    if (spin.freeSpinsWon > 0) HonourFreeSpins(player, spin.result.c, spin.freeSpinsWon);
    return {.answer = json::ToValue(spin.result),
            .debit = spin.debit,
            .won = spin.result.c,
            .jackpotTier = spin.jackpot ? TierOf(saved.bm) : -1,
            .stake = saved.bm,
            .feedsJackpots = spin.paid};
  }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    Super777Saved saved = Load<Super777Saved>(player.id);
    switch (cmd) {
      case SLOTS::LineSlotCmd::kBonusStart: {
        const auto opened = machine_.OpenShips(saved, random(), interleaved_);
        if (!opened) {
          Complain("Super777 has no ships to open for {}", player.name);
          return player.Error("There is no bonus to open.");
        }
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(*opened));
      }
      case SLOTS::LineSlotCmd::kBonusPick: {
        const auto pick = Require<Super777ChooseItemMiniGameContent>(parameters);
        const auto result = machine_.Pick(saved, pick.itx);
        if (!result) {
          Complain("Super777 has no ship {} to pick for {}", pick.itx, player.name);
          return player.Error("That ship cannot be picked.");
        }
        Store(player.id, saved);
        // Only the last pick names every ship's gem.
        json::Value answer = json::ToValue(*result);
        if (!result->rd) answer.as_object().erase("rd");
        player.Answer(cmd, answer);
        if (result->wcoin > 0) PayBonus(player, result->wcoin);
        return;
      }
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }

  Super777Machine machine_;
  bool interleaved_ = false;
  std::string writtenLines_;  ///< How the next entry writes the lines of the series owed; empty: as they are.
};

ZUVI_SANDBOX_FEATURE(Super777);

}  // namespace ZUVI::sandbox
