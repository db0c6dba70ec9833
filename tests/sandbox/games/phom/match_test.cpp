// The sandbox's Phom match without sockets: bots play it out, and each move is judged by the turn and the melds.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <numeric>

#include <set>

#include "sandbox/games/phom/phom_match.h"
#include "tests/cardrules/card_text.h"

namespace ZUVI::sandbox::phom {
namespace {

using CARD::Meld;

// Plays PhomMatch directly: a test builds a deal, sends moves through Apply and reads the Outcome,
// which says whether the move was accepted, what changed and which stage comes next. A turn goes
// from drawing or eating to the discard, with laying down and sending between them in the last
// round. Cards are written as text and turned into numbers by Meld. The first test lets the match
// choose its own moves over many seeds; the others fix the hands and the deck, so every draw is
// known. Standings and Settlement are read at the end for ranks and coins.
constexpr std::int64_t kBet = 100;

// Takes the first card of the parsed text, so the text has to name at least one.
int C(const char* text) { return Meld(text).front(); }

/// Two players; the first leads. The deck's cards come first in the order given.
PhomMatch Two(const char* first, const char* second, const char* deck, int rounds = kRounds) {
  // The leader is given ten cards and the other nine, because the leader opens with a discard and
  // does not draw first. Nothing here checks the counts or looks for a card named twice, so each
  // test has to write a consistent deal.
  return PhomMatch({{.uid = 11, .seat = 1, .hand = Meld(first)}, {.uid = 22, .seat = 2, .hand = Meld(second)}},
                   Meld(deck), 1, kBet, rounds);
}

Outcome Do(PhomMatch& match, int pn, Action action) { return match.Apply(pn, action); }
Action Discard(const char* card) { return {.kind = Action::Discard, .cards = Meld(card)}; }

TEST(PhomMatch, BotsPlayFiftyDealsToTheEndAndTheLosersPayTheWinner) {
  std::set<std::string> endings;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    // Seats two to four players and moves the lead around with the seed: seed 5 gives 2 + 5 % 3 =
    // 4 players and the lead to 1 + 5 % 4 = 2.
    const int count = 2 + static_cast<int>(seed % 3);
    std::vector<std::pair<std::int64_t, int>> seated;
    for (int i = 1; i <= count; ++i) seated.emplace_back(100 + i, i);
    PhomMatch match = PhomMatch::Deal(seated, 1 + static_cast<int>(seed) % count, kBet, random);
    ASSERT_EQ(match.ByPn(match.firstPn())->hand.size(), 10u);
    std::int64_t eaten = 0;
    // Every fifth deal plays as if each turn ran out: no eats, no U.
    const bool eager = seed % 5 != 0;
    // The limit of 500 moves turns a match that never ends into a failure at the check below,
    // where it would otherwise hang the test.
    for (int step = 0; step < 500 && !match.ended(); ++step) {
      const Outcome outcome = match.Apply(match.turnPn(), match.Choice(eager));
      ASSERT_TRUE(outcome.accepted) << outcome.refusal;
      if (outcome.transfer) eaten += outcome.transfer->coins;
    }
    ASSERT_TRUE(match.ended());
    const std::vector<Standing> standings = match.Standings();
    std::vector<int> ranks;
    for (const Standing& standing : standings) ranks.push_back(standing.rank);
    std::ranges::sort(ranks);
    std::vector<int> expected(static_cast<std::size_t>(count));
    // Builds 1 to count. Equality with the sorted ranks shows that no two players share a rank and
    // none is left out.
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ranks, expected);
    const auto winner = std::ranges::find(standings, 1, &Standing::rank)->pn;
    const bool u = std::ranges::any_of(match.players(), &Player::u);
    // Only what is paid at the end is listed here; the coins for eaten cards moved during play, as
    // the transfers summed above.
    for (const Transfer& transfer : match.Settlement()) {
      EXPECT_EQ(transfer.toPn, winner);
      EXPECT_GT(transfer.coins, 0);
    }
    // Without a U, the match runs its full length and everyone has discarded once a round. A U
    // ends it early, so the count does not hold then.
    if (!u) {
      for (const Player& player : match.players()) EXPECT_EQ(player.discards, kRounds);
    }
    // Collected over all the deals, so that the last check can tell whether the seeds produced
    // both deals with an eat and deals without one.
    endings.insert(eaten > 0 ? "eats" : "plain");
    if (!eager) EXPECT_EQ(eaten, 0);
  }
  EXPECT_TRUE(endings.contains("eats") && endings.contains("plain")) << fmt::format("{}", fmt::join(endings, ", "));
}

TEST(PhomMatch, TheNextPlayerEatsTheDiscardAndTheDiscarderPaysHim) {
  PhomMatch match = Two("Kh 2s 4c 6d 8s Tc 3h 5d 9c Js", "Jh Qh As 3c 5s 7d 9h Qs 2d", "Ac 2c 3d 4h 6h");
  ASSERT_TRUE(Do(match, 1, Discard("Kh")).accepted);
  EXPECT_EQ(match.lastDiscard(), C("Kh"));

  const Outcome eat = Do(match, 2, {.kind = Action::Eat, .cards = Meld("Jh Qh")});
  ASSERT_TRUE(eat.accepted) << eat.refusal;
  EXPECT_EQ(eat.meld.cards, Meld("Jh Qh Kh"));
  EXPECT_EQ(eat.meld.eaten, C("Kh"));
  ASSERT_TRUE(eat.transfer);
  EXPECT_EQ(std::tuple(eat.transfer->fromPn, eat.transfer->toPn, eat.transfer->coins), std::tuple(1, 2, kBet));
  // The card now belongs to the eater's meld, and his two cards went with it: 9 - 2 = 7 are left
  // in his hand.
  EXPECT_TRUE(match.ByPn(1)->row.empty()) << "the eaten card leaves the discarder's row";
  EXPECT_EQ(match.ByPn(2)->hand.size(), 7u);
  EXPECT_EQ(eat.nextStage, Stage::Discard);
  EXPECT_EQ(match.lastDiscard(), -1);

  // After an eat the eater discards; he cannot draw, discard an eaten card, or play for the other.
  const std::pair<int, Action> refused[] = {
      {2, {.kind = Action::Draw}},
      {2, Discard("Jh")},
      {2, Discard("Kd")},
      {1, Discard("2s")},
      {2, {.kind = Action::LayDown, .cards = Meld("Jh Qh Kh")}},
      {2, {.kind = Action::U}},
  };
  for (const auto& [pn, action] : refused) {
    const Outcome outcome = Do(match, pn, action);
    EXPECT_FALSE(outcome.accepted) << action.kind;
    EXPECT_FALSE(outcome.refusal.empty());
  }
  ASSERT_TRUE(Do(match, 2, Discard("9h")).accepted);
  // A discard is eaten only into a meld of the eater's own free cards.
  EXPECT_FALSE(Do(match, 1, {.kind = Action::Eat, .cards = Meld("2s 4c")}).accepted);
  EXPECT_FALSE(Do(match, 1, {.kind = Action::Eat, .cards = Meld("8s 8s")}).accepted);
  // Refused moves leave the turn as it was, so player 1 can still draw, and he gets the front of
  // the deck.
  const Outcome drawn = Do(match, 1, {.kind = Action::Draw});
  ASSERT_TRUE(drawn.accepted);
  EXPECT_EQ(drawn.card, C("Ac"));
  EXPECT_FALSE(Do(match, 1, {.kind = Action::Eat, .cards = Meld("8s Tc")}).accepted) << "a drawn turn eats nothing";
}

TEST(PhomMatch, TheFourthRoundLaysDownSendsToOthersAndEndsWithTheFewestPointsWinning) {
  // One round: the leader lays down at once, the other after his draw.
  PhomMatch match = Two("2s 3s 4s 9c 9d Kc Qd Jc Td 8h", "7c 7d 7h 6s Ah 2h 4d 8d Kh", "5s Qc Jd", 1);
  // With a single round the leader's first turn is also his last, and he starts with ten cards, so
  // he lays down without drawing.
  EXPECT_EQ(match.stage(), Stage::LayDown);
  const std::pair<const char*, const char*> refused[] = {
      {"2s 3s 9c", "no meld"},
      {"2s 3s 4s 9c 9d Kc Qd Jc Td 8h", "not all melds"},
      {"7c 7d 7h", "not his cards"},
  };
  for (const auto& [cards, why] : refused)
    EXPECT_FALSE(Do(match, 1, {.kind = Action::LayDown, .cards = Meld(cards)}).accepted) << why;
  const Outcome laid = Do(match, 1, {.kind = Action::LayDown, .cards = Meld("2s 3s 4s")});
  ASSERT_TRUE(laid.accepted) << laid.refusal;
  ASSERT_EQ(laid.laid.size(), 1u);
  EXPECT_EQ(laid.nextStage, Stage::Discard) << "nothing laid by others to send to";
  ASSERT_TRUE(Do(match, 1, Discard("Kc")).accepted);

  ASSERT_EQ(Do(match, 2, {.kind = Action::Draw}).card, C("5s"));
  EXPECT_EQ(match.stage(), Stage::LayDown);
  const Outcome second = Do(match, 2, {.kind = Action::LayDown, .cards = Meld("7c 7d 7h")});
  ASSERT_TRUE(second.accepted);
  // Player 1's run is already on the table, so this time there is a meld of another player to send
  // to. The leader had none and went straight to the discard.
  EXPECT_EQ(second.nextStage, Stage::Send);
  const auto sendable = match.Sendable(2);
  ASSERT_EQ(sendable.size(), 1u);
  // The run 2s 3s 4s takes the drawn 5s, and 6s fits only after it, so both are offered together
  // for the one meld.
  EXPECT_EQ(sendable[0], std::pair(laid.laid[0].id, Meld("5s 6s")));
  EXPECT_FALSE(Do(match, 2, {.kind = Action::Send, .sends = {{second.laid[0].id, Meld("Ah")}}}).accepted)
      << "to his own meld";
  EXPECT_FALSE(Do(match, 2, {.kind = Action::Send, .sends = {{laid.laid[0].id, Meld("Ah")}}}).accepted)
      << "a card that does not fit";
  ASSERT_TRUE(Do(match, 2, {.kind = Action::Send, .sends = sendable}).accepted);
  EXPECT_EQ(match.table()[0].cards, Meld("2s 3s 4s 5s 6s"));
  const Outcome last = Do(match, 2, Discard("Kh"));
  ASSERT_TRUE(last.ended);

  // Points: 9c 9d Qd Jc Td 8h against Ah 2h 4d 8d.
  const auto standings = match.Standings();
  // Only cards left in the hand count, at their rank with the ace as 1 and the queen as 12. Melds,
  // sent cards and discards are out, which gives 59 points against 15.
  EXPECT_EQ(std::tuple(standings[0].rank, standings[0].points), std::tuple(2, 9 + 9 + 12 + 11 + 10 + 8));
  EXPECT_EQ(std::tuple(standings[1].rank, standings[1].points), std::tuple(1, 1 + 2 + 4 + 8));
  const auto settlement = match.Settlement();
  ASSERT_EQ(settlement.size(), 1u);
  // The last of two players who did lay down a meld pays one bet.
  EXPECT_EQ(std::tuple(settlement[0].fromPn, settlement[0].toPn, settlement[0].coins), std::tuple(1, 2, kBet));
}

TEST(PhomMatch, AnEatenMeldIsLaidDownWholeAndMaySwapItsHandCards) {
  // Two rounds: the leader's discard 7h is eaten; the eater swaps it into 7h 8h 9h, then lays it down with 7c.
  PhomMatch match = Two("7h 2s 4c 6d Ks Tc 3c 5d Qc Js", "7s 7d 8h 9h 7c As Ad 2d 3d", "Kc Kd 6c 5c", 2);
  ASSERT_TRUE(Do(match, 1, Discard("7h")).accepted);
  const Outcome eat = Do(match, 2, {.kind = Action::Eat, .cards = Meld("7s 7d")});
  ASSERT_TRUE(eat.accepted);
  // The swap and the lay-down below find the meld by this id, which stays the same when its cards
  // change.
  const int id = eat.meld.id;
  const std::pair<Action, const char*> badSwaps[] = {
      {{.kind = Action::Swap, .cards = Meld("7s 8h 9h"), .meld = id}, "without the eaten card"},
      {{.kind = Action::Swap, .cards = Meld("7h 8h 9h"), .meld = id + 1}, "no such meld"},
      {{.kind = Action::Swap, .cards = Meld("7h 8h Ad"), .meld = id}, "no meld"},
  };
  for (const auto& [action, why] : badSwaps) EXPECT_FALSE(Do(match, 2, action).accepted) << why;
  const Outcome swap = Do(match, 2, {.kind = Action::Swap, .cards = Meld("7h 8h 9h"), .meld = id});
  ASSERT_TRUE(swap.accepted) << swap.refusal;
  EXPECT_EQ(swap.before.cards, Meld("7s 7d 7h"));
  EXPECT_EQ(swap.meld.cards, Meld("7h 8h 9h"));
  // The two sevens go back to the hand in exchange for 8h and 9h. std::ranges::includes needs both
  // sides sorted, so this relies on the hand being kept in order.
  EXPECT_TRUE(std::ranges::includes(match.ByPn(2)->hand, Meld("7s 7d")));
  ASSERT_TRUE(Do(match, 2, Discard("2d")).accepted);
  ASSERT_TRUE(Do(match, 1, {.kind = Action::Draw}).accepted);
  // Having no meld to lay, he still has to pass through this stage before he can discard; an empty
  // lay-down does it and sets mom.
  ASSERT_TRUE(Do(match, 1, {.kind = Action::LayDown}).accepted) << "nothing to lay down";
  EXPECT_TRUE(match.Standings()[0].mom);
  ASSERT_TRUE(Do(match, 1, Discard("Ks")).accepted);
  ASSERT_TRUE(Do(match, 2, {.kind = Action::Draw}).accepted);
  EXPECT_FALSE(Do(match, 2, {.kind = Action::LayDown, .cards = Meld("7s 7d 7c")}).accepted)
      << "the eaten meld must go down";
  EXPECT_FALSE(Do(match, 2, {.kind = Action::LayDown}).accepted) << "nor may he lay down nothing";
  // The six cards come as one list and are split into two melds. The eaten 7h has to stay with 8h
  // and 9h, which would be no meld without it, while 7s 7d 7c make the second.
  const Outcome laid = Do(match, 2, {.kind = Action::LayDown, .cards = Meld("7h 8h 9h 7s 7d 7c")});
  ASSERT_TRUE(laid.accepted) << laid.refusal;
  ASSERT_EQ(laid.laid.size(), 2u);
  // Looked up by id, because the order of the melds laid is not something to count on.
  const auto withEaten = std::ranges::find(laid.laid, id, &Meld::id);
  ASSERT_NE(withEaten, laid.laid.end()) << "the eaten meld keeps its id";
  EXPECT_EQ(withEaten->eaten, C("7h"));
  ASSERT_TRUE(Do(match, 2, Discard("Kd")).ended);
  const auto standings = match.Standings();
  EXPECT_EQ(standings[1].rank, 1);
  // Player 1 laid nothing, so he pays 4 x 100 = 400, where a last place with a meld paid a single
  // bet in the test above.
  EXPECT_EQ(match.Settlement()[0].coins, 4 * kBet) << "no meld: the last place pays four bets";
}

TEST(PhomMatch, UEndsTheMatchAndEveryOtherPaysFiveBets) {
  // Nine of the ten cards form three melds, 2s 3s 4s, 8c 8d 8h and Jd Qd Kd, which leaves 5c over.
  // That makes a U before anything is drawn or discarded.
  PhomMatch match({{.uid = 1, .seat = 1, .hand = Meld("2s 3s 4s 8c 8d 8h Jd Qd Kd 5c")},
                   {.uid = 2, .seat = 2, .hand = Meld("Ah 3h 5h 7h 9h Jh 2c 4c 6c")},
                   {.uid = 3, .seat = 3, .hand = Meld("As 3c 5s 7s 9s Js 2d 4d 6d")}},
                  Meld("Kh"), 1, kBet);
  EXPECT_TRUE(match.CanDeclareU(1));
  EXPECT_FALSE(match.CanDeclareU(2));
  EXPECT_FALSE(Do(match, 2, {.kind = Action::U}).accepted);
  const Outcome u = Do(match, 1, {.kind = Action::U});
  ASSERT_TRUE(u.accepted);
  EXPECT_TRUE(u.ended);
  EXPECT_EQ(u.laid.size(), 3u);
  // Each of the two others pays 5 x 100 = 500, and there are no further rounds.
  for (const Transfer& transfer : match.Settlement()) EXPECT_EQ(transfer.coins, 5 * kBet);
  EXPECT_EQ(match.Standings()[0].rank, 1);
}

TEST(PhomMatch, APlayerWhoLeavesIsPassedOverAndPaysAsTheLast) {
  PhomMatch match({{.uid = 1, .seat = 1, .hand = Meld("2s 3s 4s 8c 8d 9h Jd Qc Kd 5c")},
                   {.uid = 2, .seat = 2, .hand = Meld("Ah 3h 5h 7h 9c Jh 2c 4c 6c")},
                   {.uid = 3, .seat = 3, .hand = Meld("As 3c 5s 7s 9s Js 2d 4d 6d")}},
                  Meld("Kh Ks Kc Qh Qs"), 1, kBet);
  ASSERT_TRUE(Do(match, 1, Discard("Kd")).accepted);
  // Player 2 leaves while the turn is his, after player 1's discard. The turn moves on to player 3
  // and the Kd stays on offer to him.
  const Outcome quit = match.Quit(2);
  ASSERT_TRUE(quit.accepted);
  EXPECT_EQ(match.turnPn(), 3);
  EXPECT_EQ(match.lastDiscard(), C("Kd"));
  EXPECT_TRUE(Do(match, 3, {.kind = Action::Draw}).accepted);
  // Two of the three are gone, so the match ends here without finishing its rounds, and the one
  // who stayed comes first.
  EXPECT_TRUE(match.Quit(3).ended) << "one player left";
  const auto standings = match.Standings();
  EXPECT_EQ(standings[0].rank, 1);
  for (const Transfer& transfer : match.Settlement()) EXPECT_EQ(transfer.coins, 4 * kBet);
}

}  // namespace
}  // namespace ZUVI::sandbox::phom
