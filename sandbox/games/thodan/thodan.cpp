// ThoDan on the sandbox's slot-machine base: its first info with the meter and a series still owed, its spins, the
// statue board, and the control commands of its own.
#include <map>

#include "sandbox/games/slots/slot_game.h"
#include "sandbox/games/thodan/machine.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {

using namespace XARN::THODAN;

namespace {

// The last three outcome names have no ThoDanOutcome of their own: Play answers "refused" itself
// and turns "malformed" and "unknown" into a losing and a paying spin. Any other name added here
// must also become a key of kOutcomes in Play, whose at() throws on a name it lacks.
SlotGameProfile ThoDanProfile() {
  return {.id = 419,
          .title = "ThoDan",
          .key = "thodan",
          .tierBets = {ThoDanMachine::kTierBets.begin(), ThoDanMachine::kTierBets.end()},
          .jackpotSeeds = ThoDanMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          // The machine reads its jackpots as mini, major, minor, grand.
          .jackpotOrder = {0, 2, 1, 3},
          .outcomes = {"any", "lose", "ways", "big", "scatter", "stars", "jackpot", "refused", "malformed", "unknown"}};
}

}  // namespace

// The machine's methods are const and keep nothing about a player, so what lasts travels in a
// ThoDanSaved: each handler loads a copy, lets the machine change it and stores it again. A path
// that returns before Store leaves the player as he was, which is how refusals undo a change.
class ThoDan : public SlotGame {
 public:
  explicit ThoDan(Sandbox& sandbox) : SlotGame(sandbox, ThoDanProfile()) {
    Command("thodan meter STARS", "the player's meter holds this many stars (10 fill it)", [this](Arguments& words) {
      ThoDanSaved saved = Load<ThoDanSaved>(Current());
      saved.migp = std::clamp(words.Int(), 0, ThoDanMachine::kMeterMax);
      // The coins are raised to at least 500 a star and never lowered: 4 stars over 1,200 coins
      // make 2,000, while 3,000 coins stay 3,000.
      saved.micoin = std::max<std::int64_t>(saved.micoin, 500 * saved.migp);
      // A meter filled by command may have no bet behind it, so one of 100 stands in for the
      // series that the board can give.
      if (saved.stake <= 0) saved.stake = 100;
      Store(Current(), saved);
    });
    Command("thodan board LAYOUT", "what the statue board holds: mixed, coins alone or dream catchers alone",
            [this](Arguments& words) {
              const std::string layout = words.Choice({"mixed", "coins", "catchers"});
              // The layout belongs to the game and not to a player, so it holds for each board
              // opened afterwards until the command is given again.
              layout_ = layout == "coins" ? 1 : layout == "catchers" ? 2 : 0;
            });
    Command("thodan owe SPINS TOTAL LEVEL", "the player is owed free spins of a total bet at a column level",
            [this](Arguments& words) {
              ThoDanSaved saved = Load<ThoDanSaved>(Current());
              // A negative count becomes 0, and with 0 spins OnEnter reports no series at all,
              // whatever total and level are stored beside it.
              saved.fs = std::max(words.Int(), 0);
              saved.bm = words.Integer();
              saved.level = std::clamp(words.Int(), 1, kColumnLevels);
              Store(Current(), saved);
            });
    Command("thodan expect-request TOTAL LEVEL", "the last spin asked for this total bet at this column level",
            [this](Arguments& words) {
              const std::int64_t total = words.Integer();
              const int level = words.Int();
              // last_ is the latest spin request of any player, and Play notes it before deciding
              // anything, so a refused spin can be checked here too.
              if (total != last_.bm || level != last_.ddc) {
                throw CommandError("the last spin asked for bm {} and ddc {}, not {} and {}", last_.bm, last_.ddc,
                                   total, level);
              }
            });
  }

 private:
  void OnEnter(XarnPlayer& player) override {
    const ThoDanSaved saved = Load<ThoDanSaved>(player.id);
    ThoDanApplyFirstSlotInfoContent first{
        .mb = 0,
        .ing = ThoDanInfoMiniGame{.micoin = saved.micoin, .migp = saved.migp, .migpmx = ThoDanMachine::kMeterMax}};
    // The level goes out as text here, though a spin request carries the same ddc as a number.
    if (saved.fs > 0)
      first.ifs = ThoDanInfoFreeSpin{.fs = saved.fs, .bm = saved.bm, .ddc = std::to_string(saved.level)};
    json::Value answer = json::ToValue(first);
    // With no series owed, the key itself is taken out, so the client finds no ifs member rather
    // than an empty one.
    if (!first.ifs) answer.as_object().erase("ifs");
    player.Answer(ThoDanCmdIndex::ThoDanApplyFirstSlotInfoCmdIndex, answer);
  }

  // Works on a local copy of the saved state and stores it only after the last check. The three
  // early returns with a refusal therefore cost the player no coins, stars or free spins.
  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<ThoDanSpinSlotContent>(parameters);
    last_ = request;
    if (outcome == "refused") return {.refused = "The machine is busy; try again."};
    ThoDanSaved saved = Load<ThoDanSaved>(player.id);
    using enum ThoDanOutcome;
    static const std::map<std::string, ThoDanOutcome> kOutcomes{
        {"any", Any},         {"lose", Lose},   {"ways", Ways},      {"big", Big},
        {"scatter", Scatter}, {"stars", Stars}, {"jackpot", Jackpot}};
    // A malformed answer is a losing spin short of a reel, which a careful client drops.
    const bool malformed = outcome == "malformed";
    // A paying spin whose last cell the server leaves to chance (-1), for the client to draw.
    const bool unknown = outcome == "unknown";
    // Both special outcomes are played as ordinary ones first and have their reels altered
    // afterwards, so the win and the saved state are those of a regular spin.
    ThoDanMachine::Spin spin = machine_.Play(saved, request.bm, request.ddc, random(),
                                             kOutcomes.at(malformed ? "lose"
                                                          : unknown ? "ways"
                                                                    : outcome));
    if (!spin.refused.empty()) return {.refused = spin.refused};
    if (malformed && !spin.result.tr.empty()) spin.result.tr.pop_back();
    if (unknown && !spin.result.tr.empty()) {
      std::string& reel = spin.result.tr.back();
      // Replaces what follows the last comma: "3,5,7" becomes "3,5,-1". In a reel without a comma
      // rfind gives npos, which wraps to 0 when 1 is added, so the whole text becomes "-1".
      reel = reel.substr(0, reel.rfind(',') + 1) + "-1";
    }
    // The price is known only once the machine has played, so the purse is checked after the spin
    // but before Store. A spin with no debit skips the check.
    if (spin.debit > 0 && player.Coins() < spin.debit) return {.refused = "You do not have enough coins for this bet."};
    Store(player.id, saved);
    if (spin.freeSpinsWon > 0) HonourFreeSpins(player, spin.result.c, spin.freeSpinsWon);
    // A tier of -1 means that no jackpot fell. Only a spin that was paid for feeds the jackpots,
    // while the stake is the spin's total bet even when the debit is 0.
    return {.answer = json::ToValue(spin.result),
            .debit = spin.debit,
            .won = spin.result.c,
            .jackpotTier = spin.jackpot ? TierOf(spin.total) : -1,
            .stake = spin.total,
            .feedsJackpots = spin.debit > 0};
  }

  // The bowl's share of the spin is one more win of the result, which its win display takes in turn.
  void TellJackpot(json::Value& answer, std::int64_t jackpot) const override {
    // An answer that is not an object, or has no rd array, is left as it is.
    json::Object* result = answer.if_object();
    json::Value* rd = result ? result->if_contains("rd") : nullptr;
    if (rd && rd->is_array())
      rd->as_array().push_back(json::ToValue(ThoDanResultWin{.sbid = kBowlId, .wcoin = jackpot}));
  }

  /// The first info tells nothing of the statue's walk, which the client would start again from the middle: the
  /// picks left are made with the first button until the board ends, its coins paid and its dream catchers' spins owed.
  std::int64_t PlayOut(UserId player) override {
    ThoDanSaved saved = Load<ThoDanSaved>(player);
    if (!saved.board) return 0;
    std::int64_t won = 0;
    // The bound is inclusive: with kMovingPicks at 3 there are up to four picks, three that walk
    // and one that ends the board. The loop stops sooner if the board closes.
    for (int pick = 0; pick <= ThoDanMachine::kMovingPicks && saved.board; ++pick) {
      if (const auto result = machine_.Pick(saved, 0, random())) won += result->wcoin;
    }
    // If the picks could not close the board, it is dropped by force: only the owed series
    // survives, and the meter, stake and board fields return to their defaults. Coins already won
    // in the loop are still returned.
    if (saved.board) saved = {.fs = saved.fs, .bm = saved.bm, .level = saved.level};
    Store(player, saved);
    return won;
  }

  // The state is loaded for every command, but only the two board commands store it. Anything else
  // goes to the base, and this copy is discarded.
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    ThoDanSaved saved = Load<ThoDanSaved>(player.id);
    switch (cmd) {
      case ThoDanCmdIndex::ThoDanStartMiniGameCmdIndex: {
        const auto opened = machine_.OpenBoard(saved, random(), layout_);
        if (!opened) {
          Complain("ThoDan has no statue board to open for {}", player.name);
          return player.Error("The meter is not full yet.");
        }
        Store(player.id, saved);
        return player.Answer(cmd, json::ToValue(*opened));
      }
      case ThoDanCmdIndex::ThoDanChooseItemMiniGameCmdIndex: {
        const auto pick = Require<ThoDanChooseItemMiniGameContent>(parameters);
        const auto result = machine_.Pick(saved, pick.itx, random());
        // An empty result is a refused pick, and returning before Store keeps the board as it
        // stood, so the player can choose again.
        if (!result) {
          Complain("ThoDan has no button {} to pick for {}", pick.itx, player.name);
          return player.Error("That button cannot be picked.");
        }
        // The new board is stored before the client hears of it, and the coins are paid after the
        // answer that shows them. A pick worth nothing pays no bonus.
        Store(player.id, saved);
        player.Answer(cmd, json::ToValue(*result));
        if (result->wcoin > 0) PayBonus(player, result->wcoin);
        return;
      }
      default: SlotGame::OnCommand(player, cmd, parameters);
    }
  }

  ThoDanMachine machine_;
  int layout_ = 0;
  // Until the first spin both values are 0, so "thodan expect-request 0 0" passes on a fresh
  // sandbox.
  ThoDanSpinSlotContent last_{.bm = 0, .ddc = 0};
};

ZUVI_SANDBOX_FEATURE(ThoDan);

}  // namespace ZUVI::sandbox
