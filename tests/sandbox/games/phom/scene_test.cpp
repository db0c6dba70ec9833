// The deals that the sandbox makes to order for a player at a Phom table with two bots: each leads him, through his
// requests, to the eat, swap, lay-down, send or U that it stands for, with the coins of it in his wallet.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>

#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/games/phom/phom.h"
#include "sandbox/games/phom/phom_table.h"
#include "sandbox/xarn/server.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::sandbox::phom {
namespace {

using CARD::Meld;

// Seats a player at a Phom table with bots, orders a deal and plays his part by handing the table
// the commands that a client sends, with no socket between. The fixture Scene does the setup, and
// moves the sandbox's clock by hand to let the bots and the turn timer act. Tests wait for his
// turn, call Ask, then look at the match, the wallet and the complaints. By its cmd, a request
// eats (3), lays down (4), swaps (5), draws (6), sends (7) or declares U (15).
int C(const char* text) { return Meld(text).front(); }

// Writes the card numbers as a JSON array for the lc field of a request.
std::string List(const Cards& cards) { return fmt::format("[{}]", fmt::join(cards, ",")); }

/// The player sits at the first table, after its two bots, and the bot before him leads a deal of `scene`.
struct Scene {
  // Declared first because the members below are initialised from it, in the order of declaration.
  Sandbox sandbox;
  Phom& game = sandbox.Get<Phom>();
  Wallet& wallet = sandbox.Get<Wallet>();
  XarnPlayer me{sandbox.Get<Accounts>().Create({.name = "lan", .nickname = "Lan"})->id, &wallet};
  PhomTable* table = nullptr;
  std::int64_t opening = 0;

  // The lambda reads table when it is called, not when it is made. The constructor it is passed to
  // sets table before it runs the script, so the pointer is valid by then.
  explicit Scene(phom::Scene scene) : Scene([&] { table->Script(scene); }) {}
  explicit Scene(const ScriptedDeal& deal) : Scene([&] { table->Script(deal); }) {}
  explicit Scene(const std::function<void()>& script) {
    game.Enter(me);
    table = static_cast<PhomTable*>(game.Rooms().front());
    table->Admit(me, table->FreeSeat());
    // Noted before the deal starts, so Won counts every coin that moves during the match.
    opening = wallet.Balance(me.id);
    // The deal has to be ordered before Start, which deals the cards; the wait then gives the
    // table time to do it.
    script();
    table->Start();
    Wait(4);
  }
  // Moves the sandbox's clock forward from its present time, so waiting out a whole turn costs the
  // test no real time.
  void Wait(double seconds) { sandbox.AdvanceTo(sandbox.clock().Now() + seconds); }
  // Valid only while the table has a match; own() also needs the player to be in it.
  const PhomMatch& match() const { return *table->match(); }
  const Player& own() const { return *match().Of(me.id); }
  /// Until the bots have played up to his turn.
  void WaitForTurn() {
    // Looks every half second for at most 40 x 0.5 = 20 seconds, so a turn that never comes fails
    // below and does not hang.
    for (int i = 0; i < 40 && match().turnPn() != own().pn; ++i) Wait(0.5);
    ASSERT_EQ(match().turnPn(), own().pn);
  }
  void Ask(int cmd, const std::string& parameters = "{}") {
    json::Value value = *json::ParseValue(parameters);
    // The table gets the command both as an argument and inside the record, so the two always
    // agree here.
    value.as_object()["cmd"] = cmd;
    table->OnCommand(me, cmd, value);
  }
  std::int64_t Won() const { return wallet.Balance(me.id) - opening; }
};

TEST(PhomScene, AScriptedDeckThatNamesMostCardsStillDealsEveryHand) {
  ScriptedDeal deal{.hands = {Meld("As 2s 3s 4s 5s 6s 7s 8s 9s")}, .first = 1};
  // Names 51 down to 36, then 1 to 35 without the multiples of four, which are the nine spades in
  // his hand. That is 16 + 27 = 43 deck cards, and with the 9 held all 52 are spoken for, so the
  // bots' hands have to come out of the scripted deck.
  for (int card = 52; card-- > 9 * 4;) deal.deck.push_back(card);
  for (int card = 1; card < 36; ++card) {
    if (card % 4 != 0) deal.deck.push_back(card);
  }
  Scene scene(deal);
  ASSERT_TRUE(scene.table->match());
  EXPECT_EQ(scene.own().hand, Meld("As 2s 3s 4s 5s 6s 7s 8s 9s"));
  std::size_t held = 0;
  for (const Player& player : scene.match().players()) held += player.hand.size();
  EXPECT_EQ(held + static_cast<std::size_t>(scene.match().deckLeft()), 52u);
  // Three players hold 10 + 9 + 9 = 28 cards, the ten being the leader's.
  EXPECT_EQ(scene.match().deckLeft(), 52 - 28);
}

TEST(PhomScene, TheNextPlayerEatsTheKingThatTheLeaderDiscards) {
  Scene scene(phom::Scene::Eat);
  ASSERT_TRUE(scene.match().Of(scene.me.id));
  EXPECT_EQ(scene.match().ByPn(scene.match().firstPn())->hand.size(), 10u);
  scene.WaitForTurn();
  ASSERT_EQ(scene.match().lastDiscard(), C("Kh"));
  scene.Ask(3, fmt::format(R"({{"st":"","c":{},"prp":{},"pn":{},"lc":[{},{}]}})", C("Kh"), scene.match().previousPn(),
                           scene.own().pn, C("Jh"), C("Qh")));
  ASSERT_EQ(scene.own().eaten.size(), 1u);
  EXPECT_EQ(scene.own().eaten[0].cards, Meld("Jh Qh Kh"));
  EXPECT_EQ(scene.Won(), scene.match().bet());
  EXPECT_EQ(scene.match().stage(), Stage::Discard);
  EXPECT_TRUE(scene.sandbox.TakeComplaints().empty());
}

TEST(PhomScene, TheSevensEatAndTheEightAndNineSwapThemOut) {
  Scene scene(phom::Scene::Swap);
  scene.WaitForTurn();
  ASSERT_EQ(scene.match().lastDiscard(), C("7h"));
  // A meld that is none is refused, and complained of: the client offers only melds.
  scene.Ask(3, fmt::format(R"({{"st":"","c":{},"prp":{},"pn":{},"lc":[{},{}]}})", C("7h"), scene.match().previousPn(),
                           scene.own().pn, C("7s"), C("9h")));
  EXPECT_TRUE(scene.own().eaten.empty());
  // Taking the complaints also clears them, so the check at the end of the test covers only the
  // requests after this one.
  EXPECT_EQ(scene.sandbox.TakeComplaints().size(), 1u);
  scene.Ask(3, fmt::format(R"({{"st":"","c":{},"prp":{},"pn":{},"lc":[{},{}]}})", C("7h"), scene.match().previousPn(),
                           scene.own().pn, C("7s"), C("7d")));
  ASSERT_EQ(scene.own().eaten.size(), 1u);
  scene.Ask(5, fmt::format(R"({{"lc":{},"id":{},"st":""}})", List(Meld("7h 8h 9h")), scene.own().eaten[0].id));
  EXPECT_EQ(scene.own().eaten[0].cards, Meld("7h 8h 9h"));
  EXPECT_TRUE(std::ranges::includes(scene.own().hand, Meld("7s 7d")));
  EXPECT_TRUE(scene.sandbox.TakeComplaints().empty());
}

TEST(PhomScene, OneRoundLaysDownTheRunAndSendsToTheMeldLaidBefore) {
  Scene choose(phom::Scene::Choose);
  choose.WaitForTurn();
  // The draw comes first even in the last round; only then does the stage turn to laying down.
  choose.Ask(6, R"({"crt":-1})");
  ASSERT_EQ(choose.match().stage(), Stage::LayDown);
  // The set and the run share the five of diamonds: both at once are no lay-down.
  choose.Ask(4, fmt::format(R"({{"lc":{}}})", List(Meld("5s 5c 5d 4d 6d"))));
  EXPECT_EQ(choose.match().stage(), Stage::LayDown);
  EXPECT_EQ(choose.sandbox.TakeComplaints().size(), 1u);
  choose.Ask(4, fmt::format(R"({{"lc":{}}})", List(Meld("4d 5d 6d"))));
  EXPECT_NE(choose.match().stage(), Stage::LayDown);

  // A second fixture has its own sandbox, table and wallet, so nothing of the first deal carries
  // over.
  Scene send(phom::Scene::Send);
  send.WaitForTurn();
  ASSERT_EQ(send.match().table().size(), 1u) << "the leader laid 2-3-4 of spades down";
  send.Ask(6, R"({"crt":-1})");
  send.Ask(4, fmt::format(R"({{"lc":{}}})", List(Meld("7c 7d 7h"))));
  ASSERT_EQ(send.match().stage(), Stage::Send);
  const auto sendable = send.match().Sendable(send.own().pn);
  ASSERT_EQ(sendable.size(), 1u);
  EXPECT_EQ(sendable[0].second, Meld("5s 6s"));
  // Each entry pairs the cards with the id of the meld they go to, taken as Sendable offers them.
  send.Ask(7, fmt::format(R"({{"pl":[{{"lc":{},"ph":{}}}]}})", List(sendable[0].second), sendable[0].first));
  EXPECT_EQ(send.match().table()[0].cards, Meld("2s 3s 4s 5s 6s"));
  EXPECT_EQ(send.match().stage(), Stage::Discard);
  EXPECT_TRUE(send.sandbox.TakeComplaints().empty());
}

TEST(PhomScene, ATurnLeftAloneIsPlayedWhenTheRoomsTimeRunsOut) {
  Scene scene(phom::Scene::Eat);
  scene.WaitForTurn();
  const int seconds = scene.table->setup().turnSeconds;
  // WaitForTurn looks in half-second steps, so the turn may already be running when it returns.
  // Stopping half a second short stays within the limit, and the next wait goes a second past it.
  scene.Wait(seconds - 0.5);
  EXPECT_EQ(scene.match().stage(), Stage::Draw);
  scene.Wait(1.5);
  ASSERT_EQ(scene.match().stage(), Stage::Discard) << "the server drew for him";
  EXPECT_EQ(scene.own().hand.size(), 10u);
  EXPECT_TRUE(scene.own().eaten.empty()) << "a turn that runs out does not eat";
  // Drawing and discarding are timed one after the other, so a second full wait is needed before
  // the turn passes on.
  scene.Wait(seconds + 1);
  EXPECT_NE(scene.match().turnPn(), scene.own().pn) << "and discarded";
  EXPECT_TRUE(scene.sandbox.TakeComplaints().empty());
}

TEST(PhomScene, APlayerWhoLeavesMidMatchIsPassedOverAndComesLast) {
  Scene scene(phom::Scene::Eat);
  scene.WaitForTurn();
  const int pn = scene.own().pn;
  scene.table->Remove(scene.me);
  const PhomMatch& match = scene.match();
  EXPECT_TRUE(match.ByPn(pn)->quit);
  EXPECT_NE(match.turnPn(), pn) << "the turn went on";
  // The two bots need no requests, only time, up to 200 seconds of the sandbox's clock.
  for (int i = 0; i < 200 && !match.ended(); ++i) scene.Wait(1);
  ASSERT_TRUE(match.ended()) << "the bots played the match out";
  EXPECT_EQ(match.Standings()[static_cast<std::size_t>(pn - 1)].rank, 3);
  EXPECT_TRUE(scene.sandbox.TakeComplaints().empty());
}

TEST(PhomScene, HisFirstDrawIsUAndEveryOtherPaysHim) {
  Scene scene(phom::Scene::U);
  scene.WaitForTurn();
  scene.Ask(15);
  EXPECT_TRUE(scene.match().Of(scene.me.id)->eaten.empty());
  EXPECT_FALSE(scene.match().ended()) << "U before the draw is refused";
  // Drops whatever the refused U left behind, so that the last check speaks only for the draw and
  // the accepted U.
  scene.sandbox.TakeComplaints();
  scene.Ask(6, R"({"crt":-1})");
  ASSERT_TRUE(scene.match().CanDeclareU(scene.own().pn));
  scene.Ask(15);
  ASSERT_TRUE(scene.match().ended());
  // Two others pay five bets each, ten bets in all.
  EXPECT_EQ(scene.Won(), 2 * 5 * scene.match().bet());
  EXPECT_TRUE(scene.sandbox.TakeComplaints().empty());
}

}  // namespace
}  // namespace ZUVI::sandbox::phom
