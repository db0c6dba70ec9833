// Poker's rules without a scene: the chooser's range and its buttons, what a choice made ahead does on the own turn,
// the names of the hands, and the bytes of the requests.
#include <gtest/gtest.h>

#include "base/json.h"
#include "games/cards/poker/poker_rules.h"
#include "games/cards/poker/protocol/poker_records.h"
#include "xarn/protocol/command.h"

namespace ZUVI::XARN::Poker {
namespace {

// The minimum is twice the first argument, so 150 gives 300, and falls back to the second argument
// when the first is 0.
TEST(PokerChooser, TwiceTheCallOrTheBetAndNeverAboveTheMoney) {
  EXPECT_EQ(ChooserFor(150, 100, 1000).min, 300);
  EXPECT_EQ(ChooserFor(150, 100, 1000).max, 1000);
  EXPECT_EQ(ChooserFor(0, 100, 1000).min, 100);
  // Twice 150 is 300, more than the 200 at hand, so the minimum itself drops to 200 and the range
  // shrinks to one amount.
  EXPECT_EQ(ChooserFor(150, 100, 200).min, 200);

  const Chooser chooser{.min = 300, .max = 1000};
  EXPECT_EQ(PotAmount(PotShare::Half, 1000, chooser), 500);
  EXPECT_EQ(PotAmount(PotShare::ThreeQuarters, 1000, chooser), 750);
  EXPECT_EQ(PotAmount(PotShare::Whole, 1000, chooser), 1000);
  // Half of 1000 is 500, under this chooser's minimum, so the share is lifted to 600.
  EXPECT_EQ(PotAmount(PotShare::Half, 1000, {.min = 600, .max = 1000}), 600);
  EXPECT_EQ(PotAmount(PotShare::Whole, 5000, chooser), 1000) << "the pot button stops at the table money";
  EXPECT_EQ(PotAmount(PotShare::AllIn, 5000, chooser), 1000);
  // Multiples count from the minimum: 3 * 300 = 900 fits, while 5 * 300 = 1500 is cut to the
  // maximum of 1000.
  EXPECT_EQ(MultipleAmount(3, chooser), 900);
  EXPECT_EQ(MultipleAmount(5, chooser), 1000);
}

TEST(PokerPreselect, TheChoiceMadeAheadMeetsTheTurn) {
  const Response::RoundInfoContent mayCheck{.icr = true, .icch = true};
  // Both named rounds set icr. The row that builds its own round leaves it out, and there a chosen
  // AllIn gives None instead of AllIn.
  const Response::RoundInfoContent mustCall{.icr = true, .iccl = true};
  const struct {
    Preselect chosen;
    // A reference is enough even for the row that builds its round in place: brace initialization
    // of an aggregate extends that temporary's life to the array's. A constructor taking the
    // reference would leave it dangling.
    const Response::RoundInfoContent& round;
    std::int64_t call;
    // CallAny weighs the call against this: 100 of 1000 calls, but 1000 of 1000 goes all in.
    std::int64_t money;
    TurnMove move;
    // The call amount that Call was ticked for. It must equal the call on the turn: 700 against
    // 100 hands the turn to the buttons, and so does 100 against 700, although the call became
    // cheaper.
    std::int64_t ticked = 100;
  } rows[] = {
      {Preselect::Fold, mayCheck, 0, 1000, TurnMove::Fold},
      {Preselect::CheckOrFold, mayCheck, 0, 1000, TurnMove::Check},
      {Preselect::CheckOrFold, mustCall, 100, 1000, TurnMove::Fold},
      {Preselect::Check, mustCall, 100, 1000, TurnMove::Buttons},
      {Preselect::Call, mustCall, 100, 1000, TurnMove::Call},
      {Preselect::Call, mayCheck, 0, 1000, TurnMove::Buttons},
      {Preselect::Call, mustCall, 700, 1000, TurnMove::Buttons, 100},
      {Preselect::Call, mustCall, 100, 1000, TurnMove::Buttons, 700},
      {Preselect::CallAny, mayCheck, 0, 1000, TurnMove::Check},
      {Preselect::CallAny, mustCall, 100, 1000, TurnMove::Call},
      {Preselect::CallAny, mustCall, 1000, 1000, TurnMove::AllIn},
      {Preselect::AllIn, mustCall, 100, 1000, TurnMove::AllIn},
      {Preselect::AllIn, Response::RoundInfoContent{.iccl = true}, 100, 1000, TurnMove::None},
      {Preselect::None, mustCall, 100, 1000, TurnMove::None},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(MoveFor(row.chosen, row.round, row.call, row.money, row.ticked), row.move)
        << static_cast<int>(row.chosen) << " calling " << row.call << " ticked for " << row.ticked;
  }
}

// New options can change a choice as well as keep or drop it: CheckOrFold narrows to Fold once
// there is a call, and CallAny becomes AllIn when the call takes all the money. Fold is dropped
// when checking is possible.
TEST(PokerPreselect, TheChoiceMadeAheadFollowsTheOwnOptions) {
  const Response::RoundInfoContent mayCheck{.icr = true, .icch = true};
  const Response::RoundInfoContent call100{.icr = true, .iccl = true, .ncco = 100};
  const Response::RoundInfoContent call700{.icr = true, .iccl = true, .ncco = 700};
  // This ncco has to match the 1000 passed to CarriedOver as the money below; with a larger sum
  // there the call would no longer take everything.
  const Response::RoundInfoContent callAll{.iccl = true, .ncco = 1000};
  const struct {
    Preselect chosen;
    const Response::RoundInfoContent& round;
    // Decides the Call rows: ticked for 100, the choice survives an ncco of 100 and is dropped at
    // 700. The rows for folding and checking carry -1, having no amount to compare.
    std::int64_t ticked;
    Preselect kept;
  } rows[] = {
      {Preselect::CheckOrFold, mayCheck, -1, Preselect::CheckOrFold},
      {Preselect::CheckOrFold, call100, -1, Preselect::Fold},
      {Preselect::Check, mayCheck, -1, Preselect::Check},
      {Preselect::Check, call100, -1, Preselect::None},
      {Preselect::Fold, call700, -1, Preselect::Fold},
      {Preselect::Fold, mayCheck, -1, Preselect::None},
      {Preselect::Call, call100, 100, Preselect::Call},
      {Preselect::Call, call700, 100, Preselect::None},
      {Preselect::Call, mayCheck, 100, Preselect::None},
      {Preselect::CallAny, call700, 100, Preselect::CallAny},
      {Preselect::CallAny, callAll, 100, Preselect::AllIn},
      {Preselect::AllIn, callAll, 100, Preselect::AllIn},
      {Preselect::AllIn, call100, 100, Preselect::None},
      {Preselect::None, call100, 100, Preselect::None},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CarriedOver(row.chosen, row.round, 1000, row.ticked), row.kept)
        << static_cast<int>(row.chosen) << " facing " << row.round.ncco;
  }
}

TEST(PokerHands, NamesByType) {
  // Types 5 and 6 share one key, and type 11 takes the key numbered 10, so a key's number is not
  // always its type.
  EXPECT_EQ(HandKey(6), "key_poker_card_type_5");
  EXPECT_EQ(HandKey(5), "key_poker_card_type_5");
  EXPECT_EQ(HandKey(11), "key_poker_card_type_10");
  EXPECT_EQ(HandKey(12), "key_poker_card_type_12");
  // Types outside 1 to 12 give an empty key, negative ones included.
  EXPECT_EQ(HandKey(0), "");
  EXPECT_EQ(HandKey(13), "");
  EXPECT_EQ(HandKey(-1), "");
  EXPECT_EQ(HandKey(1), "key_poker_card_type_1");
  EXPECT_EQ(HandKey(7), "key_poker_card_type_7");
  EXPECT_EQ(HandKey(9), "key_poker_card_type_9");
}

TEST(PokerRecords, RequestsCarryOnlyTheirFields) {
  // The lambda is generic because each request has its own content type. The id is added after the
  // content's fields, and the whole text is compared, so the order of members matters too.
  const auto body = [](int cmd, const auto& content) {
    return WriteGameCommand("g", WithCommandId(json::ToValue(content), cmd), {}, {}, MemberOrder::PayloadFirst);
  };
  EXPECT_EQ(body(Cmd::Raise, Request::RaiseContent{.cco = 500}), R"({"p":{"cco":500,"cmd":3},"c":"g"})");
  EXPECT_EQ(body(Cmd::Call, Request::EmptyContent{}), R"({"p":{"cmd":1},"c":"g"})");
  EXPECT_EQ(body(Cmd::DonTay, Request::DonTayContent{.c = 2000}), R"({"p":{"c":2000,"cmd":28},"c":"g"})");
}

}  // namespace
}  // namespace ZUVI::XARN::Poker

namespace ZUVI::XARN::Poker {
namespace {

TEST(PokerGuide, TheBestHandOrderedForItsRow) {
  // Rows run opposite to the types, from 0 for type 12 to 9 for type 1. Twelve types meet ten
  // rows, so the row cannot be had by subtracting from 12: type 6 lies in row 5. Type 0 has no row
  // and gives -1.
  EXPECT_EQ(GuideRow(12), 0);
  EXPECT_EQ(GuideRow(11), 1);
  EXPECT_EQ(GuideRow(6), 5);
  EXPECT_EQ(GuideRow(1), 9);
  EXPECT_EQ(GuideRow(0), -1);
  EXPECT_EQ(HighestFirst({4, 51, 20, 21}), (std::vector<int>{51, 21, 20, 4}));
  // The guide's orders, as the cards come from the hand and the table.
  const struct {
    int type;
    // In any order. A card divided by 4 gives its rank, so 0 to 3 are the twos and 48 to 51 the
    // aces.
    std::vector<int> cards;
    // The order counts, down to the side cards. For {51, 12, 13, 40, 30}, sorting gives 51, 40,
    // 30, 13, 12; trading 51 with 13 and 40 with 12 then gives 13, 12, 30, 51, 40.
    std::vector<int> shown;
    // How many cards from the front of shown belong to the hand: 2 for a pair, 4 for two pairs, 0
    // for a high card. Four of a kind counts 5, its odd card included.
    int made;
  } rows[] = {
      // The pair traded to the front leaves the others where the trades put them.
      {2, {48, 44, 40, 1, 0}, {1, 0, 40, 48, 44}, 2},
      {2, {51, 12, 13, 40, 30}, {13, 12, 30, 51, 40}, 2},
      {3, {51, 50, 35, 34, 20}, {51, 50, 35, 34, 20}, 4},
      // Two threes (4, 5), two aces (48, 49) and a king: the aces, then the threes, the king last.
      {3, {4, 44, 48, 5, 49}, {49, 48, 5, 4, 44}, 4},
      {4, {51, 20, 21, 22, 0}, {22, 21, 20, 51, 0}, 3},
      // A full house with its pair above its three, and one the other way round.
      {8, {41, 40, 14, 13, 12}, {14, 13, 12, 41, 40}, 5},
      {8, {42, 41, 40, 13, 12}, {42, 41, 40, 13, 12}, 5},
      // The odd card of four of a kind goes last by one trade.
      {9, {50, 7, 6, 5, 4}, {4, 7, 6, 5, 50}, 5},
      {9, {51, 50, 49, 48, 0}, {51, 50, 49, 48, 0}, 5},
      {1, {51, 12, 30}, {51, 30, 12}, 0},
  };
  for (const auto& row : rows) {
    const GuideCards guide = GuideCardsFor(row.type, row.cards);
    EXPECT_EQ(guide.cards, row.shown) << "type " << row.type;
    EXPECT_EQ(guide.made, row.made) << "type " << row.type;
  }
  EXPECT_EQ(GuideCardsFor(2, {13, 12}).made, 2) << "before the flop two cards make the pair";
  // A high card marks nothing as made, with two cards as with the three in the last row.
  EXPECT_EQ(GuideCardsFor(1, {51, 12}).made, 0);
}

}  // namespace
}  // namespace ZUVI::XARN::Poker
