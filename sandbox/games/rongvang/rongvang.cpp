// RongVang on the sandbox's slot-machine base: its first info with a series still owed, its spins and dragon rounds,
// and the control commands of its own.
#include <map>

#include "sandbox/games/rongvang/machine.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {

using namespace XARN::RONGVANG;

namespace {

SlotGameProfile RongVangProfile() {
  return {.id = 410,
          .title = "RongVang",
          .key = "rongvang",
          .honourCmd = 0,
          .tierBets = {RongVangMachine::kTierBets.begin(), RongVangMachine::kTierBets.end()},
          .jackpotSeeds = RongVangMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          // The machine reads its jackpots as mini, major, minor, grand.
          .jackpotOrder = {0, 2, 1, 3},
          .outcomes = {"any", "lose", "ways", "big", "tease", "scatter", "jackpot", "dragons", "dragon-round",
                       "refused", "malformed", "short"}};
}

}  // namespace

class RongVang : public SlotGame {
 public:
  explicit RongVang(Sandbox& sandbox) : SlotGame(sandbox, RongVangProfile()) {
    Command("rongvang free SPINS UNIT LEVEL", "the player is owed free spins of a unit at a credit level",
            [this](Arguments& words) {
              RongVangSaved saved = Load<RongVangSaved>(Current());
              saved.fs = words.Int();
              saved.bm = words.Integer();
              saved.level = words.Int();
              saved.series = saved.fs > 0;
              saved.dragons = 0;
              Store(Current(), saved);
            });
    Command("rongvang dragons COUNT", "dragons landed in the running series", [this](Arguments& words) {
      RongVangSaved saved = Load<RongVangSaved>(Current());
      saved.dragons = std::clamp(words.Int(), 0, RongVangMachine::kMostDragons);
      Store(Current(), saved);
    });
    Command("rongvang expect-request UNIT LEVEL", "the last spin asked for this unit at this credit level",
            [this](Arguments& words) {
              const std::int64_t unit = words.Integer();
              const int level = words.Int();
              if (unit != last_.bm || level != last_.ddc) {
                throw CommandError("the last spin asked for bm {} and ddc {}, not {} and {}", last_.bm, last_.ddc, unit,
                                   level);
              }
            });
    Command("rongvang played COUNT", "spins the player has played here (0: the next is the tutorial's)",
            [this](Arguments& words) {
              RongVangSaved saved = Load<RongVangSaved>(Current());
              saved.spins = std::max<std::int64_t>(words.Integer(), 0);
              Store(Current(), saved);
            });
  }

  RongVangMachine machine;

 private:
  RongVangSpinSlotContent last_{.bm = 0, .ddc = 0};

  void OnEnter(XarnPlayer& player) override {
    const RongVangSaved saved = Load<RongVangSaved>(player.id);
    RongVangApplyFirstSlotInfoContent first;
    if (saved.series) {
      // A series whose spins are played still owes its dragon round: one more spin closes it.
      first.ifs = {.fs = std::max(saved.fs, 1), .bm = saved.bm, .ddc = std::to_string(saved.level)};
    }
    player.Answer(RongVangCmdIndex::RongVangApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<RongVangSpinSlotContent>(parameters);
    last_ = request;
    if (outcome == "refused") return {.refused = "The machine is busy; try again."};
    RongVangSaved saved = Load<RongVangSaved>(player.id);
    using enum RongVangOutcome;
    static const std::map<std::string, RongVangOutcome> kOutcomes{
        {"any", Any},         {"lose", Lose},       {"ways", Ways},
        {"big", Big},         {"tease", Tease},     {"scatter", Scatter},
        {"jackpot", Jackpot}, {"dragons", Dragons}, {"dragon-round", DragonRound}};
    const bool free = saved.series;
    // A malformed answer is a losing spin whose first reel names a symbol the machine does not have, which a careful
    // client drops. A short one pays its ways but leaves its last reel out, its fourth reel's bottom row too, and its
    // third reel's top cell to chance (-1): the client lands them on what it has.
    const bool malformed = outcome == "malformed";
    const bool cut = outcome == "short";
    auto spin = machine.Play(saved, request.bm, request.ddc, random(),
                             kOutcomes.at(malformed ? "lose"
                                          : cut     ? "ways"
                                                    : outcome));
    if (!spin) return {.refused = "That bet is not one of this machine's."};
    std::vector<std::string>& tr = spin->result.tr;
    if (malformed && !tr.empty()) tr.front() = "3" + tr.front().substr(tr.front().find(','));
    if (cut && tr.size() == static_cast<std::size_t>(kReels)) {
      tr.pop_back();
      tr[3] = tr[3].substr(0, tr[3].rfind(','));
      tr[2] = "-1" + tr[2].substr(tr[2].find(','));
    }
    if (!free && player.Coins() < spin->total) return {.refused = "You do not have enough coins for this bet."};
    Store(player.id, saved);
    return {.answer = json::ToValue(spin->result),
            .debit = spin->debit,
            .won = spin->result.c,
            .jackpotTier = spin->jackpot ? TierOf(spin->total) : -1,
            .stake = spin->total,
            .feedsJackpots = !free};
  }

  // The bowl's share of the spin is one more win of the result, which its win display takes in turn.
  void TellJackpot(json::Value& answer, std::int64_t jackpot) const override {
    json::Object* result = answer.if_object();
    json::Value* rd = result ? result->if_contains("rd") : nullptr;
    if (rd && rd->is_array())
      rd->as_array().push_back(json::ToValue(RongVangResultWin{.sbid = kBowlId, .wcoin = jackpot}));
  }
};

ZUVI_SANDBOX_FEATURE(RongVang);

}  // namespace ZUVI::sandbox
