// XiTo's rules without a scene: the betting panel for each action mode, the cards marked at the show-down, a result
// entry, the chips by amount, and the bytes of the requests.
#include <gtest/gtest.h>

#include "base/json.h"
#include "games/cards/xito/protocol/xito_records.h"
#include "games/cards/xito/xito_rules.h"
#include "games/table/kit/stake.h"
#include "xarn/protocol/command.h"

namespace ZUVI::XARN::XiTo {
namespace {

// OfferFor takes the mode, the amount to follow, the bet, the coins held and the previous turn's
// smallest raise. A raise over a follow starts at the sum of the two, 200 + 100 = 300, and may go
// up to the 1000 coins held. A player with 250 cannot reach 300, so the minimum drops to those
// 250.
TEST(XiToOffer, EachModeShowsItsButtonsAndItsSmallestRaise) {
  const RaiseOffer follow = OfferFor(Action::FollowOrFold, 200, 100, 1000, 0);
  EXPECT_TRUE(follow.fold && follow.follow && follow.raise && follow.raiseAndFollow);
  EXPECT_FALSE(follow.check);
  EXPECT_EQ(follow.min, 300);
  EXPECT_EQ(follow.max, 1000);
  EXPECT_EQ(OfferFor(Action::FollowOrFold, 200, 100, 250, 0).min, 250) << "all in below the bet and the follow";

  // With nothing to follow, the smallest raise depends on the coins held: 250 give the plain bet
  // of 100, while 150, less than two bets, give the whole 150.
  const RaiseOffer open = OfferFor(Action::RaiseOrCheck, 0, 100, 150, 0);
  EXPECT_TRUE(open.check && open.raise);
  EXPECT_FALSE(open.fold || open.follow || open.raiseAndFollow);
  EXPECT_EQ(open.follow_amount, 100) << "nothing to follow takes the bet";
  EXPECT_EQ(open.min, 150);
  EXPECT_EQ(OfferFor(Action::RaiseOrCheck, 0, 100, 250, 0).min, 100);

  // With no action open the minimum is not worked out from the bet of 100; the last argument, 120,
  // comes back as it was.
  const RaiseOffer none = OfferFor(Action::NoAction, 0, 100, 250, 120);
  EXPECT_FALSE(none.fold || none.check || none.follow || none.raise);
  EXPECT_EQ(none.min, 120) << "the previous turn's smallest raise";
}

// A mark needs both the named type and matching ranks: two sevens are marked under DZACH but not
// under KO_KET_QUA, and a hand of four cards marks nothing. The lists are compared in order, so 9,
// 2, 9, 2, 5 must give 9 before 2, without repeats.
TEST(XiToMarks, TheRanksOfTheNamedHand) {
  const struct {
    CardType type;
    std::vector<int> ranks;
    std::vector<int> marked;
  } rows[] = {
      {CardType::THU, {9, 2, 9, 2, 5}, {9, 2}},    {CardType::DZACH, {4, 7, 1, 7, 0}, {7}},
      {CardType::SAM_CO, {3, 3, 8, 3, 1}, {3}},    {CardType::TU_QUY, {3, 7, 7, 7, 7}, {7}},
      {CardType::TU_QUY, {7, 3, 7, 7, 7}, {7}},    {CardType::CU_LU, {3, 3, 3, 7, 7}, {}},
      {CardType::SANH, {1, 2, 3, 4, 5}, {}},       {CardType::DZACH, {7, 7, 1, 2}, {}},
      {CardType::KO_KET_QUA, {7, 7, 1, 2, 3}, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(MarkedRanks(row.type, row.ranks), row.marked) << static_cast<int>(row.type);
}

// An entry is uid, row, money and type parted by commas, then optionally "#x#" and a JSON object
// with the hidden cards. A missing or unreadable number rejects the whole entry, while a faulty
// card object costs just the hidden part.
TEST(XiToResult, AnEntryReadsItsFieldsAndItsHiddenCards) {
  const auto entry = ParseResultEntry(R"(5,2,9000,8#x#{"lc":[11,40],"lpn":[1,2]})");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->uid, 5);
  EXPECT_EQ(entry->row, 2);
  EXPECT_EQ(entry->money, 9000);
  EXPECT_EQ(entry->type, 8);
  ASSERT_TRUE(entry->hidden);
  EXPECT_EQ(entry->hidden->lc, (std::vector<int>{11, 40}));

  // A money field of -1 means that no amount was given, so the entry is kept with its money empty
  // rather than at minus one.
  const auto noMoney = ParseResultEntry("7,1,-1,0");
  ASSERT_TRUE(noMoney);
  EXPECT_FALSE(noMoney->money) << "no money given changes none";
  EXPECT_FALSE(noMoney->hidden);
  EXPECT_FALSE(ParseResultEntry(R"(7,1,5,0#x#{"lc":[1],"lpn":[1,2]})")->hidden) << "the lists do not pair up";
  EXPECT_FALSE(ParseResultEntry("7,1,x,0"));
  EXPECT_FALSE(ParseResultEntry("7,1"));
  EXPECT_FALSE(ParseResultEntry(""));
}

// The steps lie at 50, 100, 500 and 1000, and reaching a step is enough: 500 gives kind 3 and 499
// still gives 2. Both sides of each step are listed, so a comparison that turns strict shows up
// here.
TEST(XiToChips, ThePictureFollowsTheAmount) {
  const struct {
    std::int64_t amount;
    int kind;
  } rows[] = {{1000, 4}, {999, 3}, {500, 3}, {499, 2}, {100, 2}, {99, 1}, {50, 1}, {49, 0}, {0, 0}};
  for (const auto& row : rows) EXPECT_EQ(TABLE::ChipKindOf(kChipSteps, row.amount), row.kind) << row.amount;
}

TEST(XiToRecords, RequestsCarryTheirParametersFirst) {
  // Builds a request as text: the record's own members come first, then cmd, and PayloadFirst puts
  // "p" ahead of "c". The tests compare whole strings, so a change in member order fails them even
  // where the JSON means the same.
  const auto body = [](int cmd, const auto& content) {
    return WriteGameCommand("g", WithCommandId(json::ToValue(content), cmd), {}, {}, MemberOrder::PayloadFirst);
  };
  EXPECT_EQ(body(Cmd::Raise, Request::RaiseContent{.pn = 2, .rac = 500}),
            R"({"p":{"pn":2,"rac":500,"st":"","cmd":3},"c":"g"})");
  EXPECT_EQ(body(Cmd::Fold, Request::PlayerContent{.pn = 2}), R"({"p":{"pn":2,"cmd":5},"c":"g"})");
  EXPECT_EQ(body(Cmd::OutGame, Request::OutGameContent{}), R"({"p":{"cmd":50},"c":"g"})");
  // The uid is wider than 32 bits and has to come out digit for digit.
  EXPECT_EQ(body(Cmd::DonTay, Request::DonTayContent{.uid = 7000000000, .dtc = 1000}),
            R"({"p":{"uid":7000000000,"dtc":1000,"cmd":28},"c":"g"})");
}

TEST(XiToResult, AHandThatNothingDecidesGoesToTheBestCards) {
  // Rank r, suit s: r * 4 + s; twos are rank 0, aces rank 12.
  const auto card = [](int rank, int suit) { return rank * 4 + suit; };
  const ShownHand trips{.pn = 1, .type = CardType::SAM_CO, .cards = {card(12, 0), card(12, 1), card(12, 2), 20, 1}};
  const ShownHand kings{.pn = 2, .type = CardType::DZACH, .cards = {card(11, 0), card(11, 1), card(9, 0), 30, 2}};
  const ShownHand kingsAceKicker{
      .pn = 3, .type = CardType::DZACH, .cards = {card(11, 2), card(11, 3), card(12, 3), card(3, 0), card(2, 0)}};
  const ShownHand kingsQueenKicker{
      .pn = 4, .type = CardType::DZACH, .cards = {card(11, 0), card(11, 1), card(10, 0), card(3, 1), card(2, 1)}};
  // Equal ranks in other suits tie with the hand above, as suits do not break a tie; both numbers
  // are then returned.
  const ShownHand sameRanks{
      .pn = 5, .type = CardType::DZACH, .cards = {card(11, 2), card(11, 3), card(10, 2), card(3, 2), card(2, 2)}};
  // Three aces would beat the kings, but UP_BAI takes the hand out of the comparison. Alone it
  // leaves no winner, hence the empty list.
  const ShownHand folded{.pn = 6, .type = CardType::UP_BAI, .cards = {card(12, 3), card(12, 0), card(12, 1), 4, 5}};
  // The result holds the pn of the winners, not their places in the list: trips stands second in
  // the first row and is reported as 1.
  const struct {
    std::vector<ShownHand> hands;
    std::vector<int> best;
  } rows[] = {
      {{kings, trips}, {1}},
      {{kingsQueenKicker, kingsAceKicker}, {3}},
      {{kingsQueenKicker, sameRanks}, {4, 5}},
      {{folded, kings}, {2}},
      {{folded}, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(BestHands(row.hands), row.best) << row.hands.size() << " hands";
}

}  // namespace
}  // namespace ZUVI::XARN::XiTo
