// Monopoly on the sandbox's slot-machine base: its entry information with the spins owed and their money card, the
// coins pushed on entry, spins staked at forty times their amount, the prize strip, the utility bonus, the money cards
// and the extra spins, and its own commands.
#include <map>

#include "sandbox/games/monopoly/machine.h"
#include "sandbox/games/slots/reel_strips.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"

namespace ZUVI::sandbox {

using namespace XARN::MONOPOLY;

namespace {

SlotGameProfile MonopolyProfile() {
  return {.id = 423,
          .title = "Monopoly",
          .key = "monopoly",
          .spinCmd = MonopolyCmd::kSpin,
          .resultCmd = MonopolyCmd::kSpinResult,
          .honourCmd = MonopolyCmd::kHonour,
          .tierBets = {MonopolyMachine::kTierBets.begin(), MonopolyMachine::kTierBets.end()},
          .jackpotSeeds = MonopolyMachine::kJackpotSeeds,
          .jackpotShares = {100, 200, 300, 500},
          .outcomes = {"any", "lose", "ways", "big", "strip", "free", "extra", "jackpot", "malformed"}};
}

}  // namespace

// State is split in two. What a player is owed or has open lives in his MonopolySaved, which each
// method loads as a copy, lets `machine_` change and stores again only when the request succeeds.
// What the commands choose for the next bonus lives in the fields below and belongs to the game,
// not to a player.
class Monopoly : public SlotGame {
 public:
  explicit Monopoly(Sandbox& sandbox) : SlotGame(sandbox, MonopolyProfile()) {
    Command("monopoly strip PRIZE", "where the next prize strip stops: 1, 3, 4, 5, 6 or 8 (money), 10 or 11",
            [this](Arguments& words) {
              const int prize = words.Int();
              // An unknown prize has to be refused here, because SpinStrip quietly draws another
              // in its place.
              if (!StripIndexOf(prize)) throw CommandError("the strip has no prize {}", prize);
              strip_ = prize;
            });
    Command("monopoly utility MODE", "how the utility bonus goes: scripted (two wheel spins, then its end) or random",
            [this](Arguments& words) { scripted_ = words.Choice({"scripted", "random"}) == "scripted"; });
    Command("monopoly owe FREE [EXTRA] [STAKE]", "the player is owed free and extra spins, at the last stake or STAKE",
            [this](Arguments& words) {
              MonopolySaved saved = Load<MonopolySaved>(Current());
              // The counts replace what was owed and are not added to it. Without STAKE the last
              // stake stands, or 400 for a player who has none.
              const int free = words.Int();
              const int extra = words.Int(0);
              const std::int64_t stake = words.Integer(saved.bm > 0 ? saved.bm : 400);
              if (free < 0 || extra < 0 || stake <= 0)
                throw CommandError("no {} and {} spins at {}", free, extra, stake);
              saved.fs = free;
              saved.exfs = extra;
              saved.bm = stake;
              // These two only fill the entry information: index 2 of the list shows the value 4.
              // A free spin pays by `card`, which this command leaves as it was.
              saved.itx = 2;
              saved.rd = {1, 3, 4, 5, 6};
              Store(Current(), saved);
            });
  }

 private:
  void OnEnter(XarnPlayer& player) override {
    const MonopolySaved saved = Load<MonopolySaved>(player.id);
    // The limits are the two ends of kTierBets, 200 and 8000.
    const MonopolyFirstInfoContent first{
        .mb = 8000,
        .mib = 200,
        .ifs = MonopolySpinInfo{.fs = saved.fs, .exfs = saved.exfs, .itx = saved.itx, .rd = saved.rd, .bm = saved.bm}};
    player.Answer(MonopolyCmd::kFirstInfo, json::ToValue(first));
    player.PushCoins();
  }

  /// The client opens no bonus on entry, so one left open is played out as its countdowns would: the strip spins, a
  /// utility bonus that it leads to opens, and its hands are picked until the bonus ends; free or extra spins that
  /// they bring are owed.
  std::int64_t PlayOut(UserId player) override {
    MonopolySaved saved = Load<MonopolySaved>(player);
    // With nothing open, a strip prize chosen by command stays for a later strip.
    if (saved.strip == 0 && saved.utility == 0 && saved.extra == 0) return 0;
    std::int64_t won = 0;
    // The strip has to come first, since landing on the utility prize is what sets `utility` to 1
    // for the next call to open. The chosen prize goes back to 0 as it is read, so it serves one
    // strip.
    if (const auto strip = machine_.SpinStrip(saved, std::exchange(strip_, 0), random())) won += strip->wcoin;
    // Only a bonus that waits (1) is opened. One that the player had already opened (2) keeps its
    // sum and its count of picks.
    machine_.OpenUtility(saved);
    for (int hand = 0; hand < kMostHands && saved.utility == 2; ++hand) {
      // `micoin` is a running sum, so it counts once, on the hand that ends the bonus. Adding it
      // on each hand would pay the earlier wheel spins again.
      if (const auto pick = machine_.PickHand(saved, random()); pick && pick->sbid != 1) won += pick->micoin;
    }
    // A wheel that a long run of draws never ends pays what it stands at.
    if (saved.utility != 0) won += saved.utility == 2 ? saved.micoin : 0;
    // Does nothing unless extra spins wait; otherwise they join those already owed.
    machine_.DrawExtraSpins(saved);
    // All three must be 0 afterwards, or the machine refuses the player's next spin because a
    // bonus is still open.
    saved.strip = saved.utility = saved.extra = 0;
    // The winnings are returned to the caller, not settled here.
    Store(player, saved);
    return won;
  }

  SlotSpin Play(XarnPlayer& player, const json::Value& parameters, const std::string& outcome) override {
    const auto request = Require<MonopolySpinContent>(parameters);
    MonopolySaved saved = Load<MonopolySaved>(player.id);
    using enum MonopolyOutcome;
    // The keys must match the profile's outcomes: `at` throws on a name that is missing here.
    static const std::map<std::string, MonopolyOutcome> kOutcomes{
        {"any", Any},     {"lose", Lose},       {"ways", Ways},          {"big", Big}, {"strip", Strip}, {"free", Free},
        {"extra", Extra}, {"jackpot", Jackpot}, {"malformed", Malformed}};
    MonopolyMachine::Spin spin = machine_.Play(saved, request.bm, random(), kOutcomes.at(outcome));
    // Only a request that the machine marks as a complaint is logged; the player gets the reason
    // either way.
    if (spin.complaint) Complain("Monopoly refused a spin of {}: {}", request.bm, spin.refused);
    if (!spin.refused.empty()) return {.refused = spin.refused};
    // By now the machine has already changed the local copy: the stake, the collected money,
    // perhaps a new bonus. Returning before Store drops all of it, so a spin that was not paid for
    // leaves no trace.
    if (spin.debit > 0 && player.Coins() < spin.debit) return {.refused = "You do not have enough coins for this bet."};
    // The mode is fixed with each spin. A bonus follows the mode in force when the spin before it
    // was played, even if the command changes it while the bonus is open.
    saved.scripted = scripted_;
    Store(player.id, saved);
    if (spin.freeSpinsWon > 0) {
      Honour({.typ = SLOTS::HonourKind::kFreeSpin,
              .un = player.name,
              .wcoin = spin.result.bm,
              .teff = "Monopoly",
              .fs = spin.freeSpinsWon});
    }
    // The stake comes from the result, not the request, because an owed spin runs at the stake
    // that won it. Such a spin has no debit and does not feed the jackpots; a tier of -1 means no
    // jackpot.
    return {.answer = json::ToValue(spin.result),
            .debit = spin.debit,
            .won = spin.result.c,
            .jackpotTier = spin.jackpot ? TierOf(spin.result.bm) : -1,
            .stake = spin.result.bm,
            .feedsJackpots = spin.paid};
  }

  // Each case asks the machine for one step, and the machine returns nothing when the saved state
  // does not allow it. `paid` stays 0 unless the step ends in money.
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    MonopolySaved saved = Load<MonopolySaved>(player.id);
    // Returns nothing, so that a case can leave through it in one statement, before anything is
    // stored or answered.
    const auto refuse = [&](const char* what) {
      Complain("Monopoly has no {} for {}", what, player.name);
      player.Error(std::string("There is no ") + what + ".");
    };
    std::int64_t paid = 0;
    json::Value answer;
    switch (cmd) {
      case MonopolyCmd::kPrizeStrip: {
        const auto strip = machine_.SpinStrip(saved, std::exchange(strip_, 0), random());
        if (!strip) return refuse("prize strip to spin");
        paid = strip->wcoin;
        answer = json::ToValue(*strip);
        break;
      }
      case MonopolyCmd::kUtility: {
        const auto opened = machine_.OpenUtility(saved);
        if (!opened) return refuse("utility bonus to open");
        answer = json::ToValue(*opened);
        break;
      }
      case MonopolyCmd::kPickHand: {
        const auto pick = machine_.PickHand(saved, random());
        if (!pick) return refuse("hand to pick");
        // For an amount of 10, a scripted bonus goes to 200 on the first pick and doubles to 400
        // on the second. The third ends it, and only then are the 400 paid.
        if (pick->sbid != 1) paid = pick->micoin;
        answer = json::ToValue(*pick);
        break;
      }
      case MonopolyCmd::kMoneyCard: {
        const auto card = Require<MonopolyMoneyCardContent>(parameters);
        // Refused without free spins owed or with an index outside the cards. Nothing is paid now:
        // the next free spin adds the card's value to its win.
        const auto cards = machine_.TurnCard(saved, card.itx, random());
        if (!cards) return refuse("money card to turn");
        answer = json::ToValue(*cards);
        break;
      }
      case MonopolyCmd::kExtraSpins: {
        const auto extra = machine_.DrawExtraSpins(saved);
        if (!extra) return refuse("extra spins to draw");
        answer = json::ToValue(*extra);
        break;
      }
      // Leaves without the Store below, which could overwrite with this older copy whatever the
      // base's handling saves.
      default: return SlotGame::OnCommand(player, cmd, parameters);
    }
    // The step is saved before it is answered and paid, so the same request sent again finds the
    // bonus already used.
    Store(player.id, saved);
    player.Answer(cmd, answer);
    // A money prize of which nothing was collected is answered but pays nothing.
    if (paid <= 0) return;
    player.Settle(paid);
    player.PushCoins();
    Honour({.typ = SLOTS::HonourKind::kMiniGame, .un = player.name, .wcoin = paid, .teff = "Monopoly"});
  }

  // Bounds the loop in PlayOut. A scripted bonus ends on its third hand, but a random one has only
  // a 0.4 chance to end on each hand from the second on.
  static constexpr int kMostHands = 50;

  MonopolyMachine machine_;
  // The prize for the next strip; 0 lets the machine draw one.
  int strip_ = 0;
  bool scripted_ = true;
};

ZUVI_SANDBOX_FEATURE(Monopoly);

}  // namespace ZUVI::sandbox
