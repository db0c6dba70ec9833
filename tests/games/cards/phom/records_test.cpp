/*
 * Checks the JSON form of the game's protocol records in both directions. Requests go through Text
 * and are compared as exact strings, so a renamed, reordered or missing key fails. Answers are
 * read from whole messages by ReadParameters, and each result is asserted before it is
 * dereferenced.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "games/cards/phom/protocol/phom_records.h"
#include "xarn/protocol/command.h"

namespace ZUVI::CARDS::PHOM {
namespace {

std::string Text(const auto& content) { return json::SerializeValue(json::ToValue(content)); }

TEST(PhomRecords, RequestsCarryTheirFixedKeys) {
  // A draw always asks with -1, an eat and a swap with an empty text, and a pass or U with nothing at all.
  EXPECT_EQ(Text(Request::GetCardContent{}), R"({"crt":-1})");
  // The unset st is still written, as an empty text, rather than left out.
  EXPECT_EQ(Text(Request::GetPhomContent{.c = 15, .prp = 1, .pn = 2, .lc = {19, 23}}),
            R"({"st":"","c":15,"prp":1,"pn":2,"lc":[19,23]})");
  EXPECT_EQ(Text(Request::DoiPhomContent{.lc = {27, 31, 35}, .id = 4}), R"({"lc":[27,31,35],"id":4,"st":""})");
  EXPECT_EQ(Text(Request::EmptyContent{}), "{}");
  EXPECT_EQ(Text(Request::SendCardToPhomContent{.pl = {{.lc = {20}, .ph = 3}}}), R"({"pl":[{"lc":[20],"ph":3}]})");
}

TEST(PhomRecords, AnAnswerWithoutAnErrorTextIsAccepted) {
  // The record's fields lie under "p"; em is absent there and must stay empty, which marks
  // acceptance.
  const auto play = XARN::ReadParameters<Response::PlayCardsContent>(
      R"({"c":"pm","p":{"cmd":2,"np":2,"c":12,"na":1,"pn":1,"vhp":true}})");
  ASSERT_TRUE(play);
  EXPECT_TRUE(play->em.empty());
  EXPECT_TRUE(play->vhp);
  // ph is a list of melds at the top but a meld id inside pl: card 12 goes to meld 3, laid in the
  // same message.
  const auto laid = XARN::ReadParameters<Response::HaPhomContent>(
      R"({"c":"pm","p":{"cmd":4,"pn":1,"ph":[{"id":3,"lc":[0,4,8],"eac":4}],"end":true,"pl":[{"lc":[12],"ph":3}]}})");
  ASSERT_TRUE(laid);
  EXPECT_TRUE(laid->end);
  ASSERT_EQ(laid->ph.size(), 1u);
  EXPECT_EQ(laid->ph[0].eac, 4);
  EXPECT_EQ(laid->pl[0].ph, 3);
  // A refusal still parses, though it carries only cmd and em.
  const auto refused = XARN::ReadParameters<Response::GetCardContent>(R"({"c":"pm","p":{"cmd":6,"em":"Not now"}})");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->em, "Not now");
}

TEST(PhomRecords, TheResumedMatchReadsEveryPlayer) {
  const auto resumed = XARN::ReadParameters<Response::ReconnectDataContent>(
      R"({"c":"recodt","p":{"uid":7,"isp":true,"mt":{"rct":20,"nch":1,"na":1,"lcard":27,"cp":2,"prp":1,"tor":12500,)"
      R"("upi":[{"uid":7,"pn":2,"csd":[40],"pl":[{"id":5,"lc":[24,26,27],"eac":27}],"idowned":false,"cr":[1,2]}]}}})");
  ASSERT_TRUE(resumed && resumed->mt);
  EXPECT_EQ(resumed->mt->tor, 12500);
  ASSERT_EQ(resumed->mt->upi.size(), 1u);
  EXPECT_EQ(resumed->mt->upi[0].pl[0].eac, 27);
  // The extra parentheses keep the macro from splitting its arguments at the comma in the braces.
  EXPECT_EQ(resumed->mt->upi[0].cr, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace ZUVI::CARDS::PHOM
