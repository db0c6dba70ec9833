/*
 * Checks how the mailbox model reads its list and detail answers. ListAnswer writes a list of any
 * length, from which the model derives the counts, the unread number and the pages; a bad answer
 * clears the list but leaves its message readable.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "lobby/social/mail/email_model.h"

namespace ZUVI {
namespace {

// Ids start above the 32-bit range so that a narrowed field would show. Mails at odd positions are
// marked as read.
std::string ListAnswer(int count, int result = 1) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    list += fmt::format(R"({}{{"MessageId":{},"ReceiverId":7,"IsRead":{},"MessageContent":"m{}"}})", i ? "," : "",
                        5'000'000'001LL + i, i % 2 ? "true" : "false", i);
  }
  return fmt::format(R"({{"Result":{},"Message":"ok","Data":{{"TotalRows":{},"ListData":[{}]}}}})", result, count,
                     list);
}

TEST(EmailModel, PagesTenToAPageAndKeepsSixtyFourBitIds) {
  const struct {
    int count;
    int lastPage;
  } kCases[] = {{0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {100, 9}};
  for (const auto& test : kCases) {
    EmailModel model;
    model.UpdateOverViewMail(ListAnswer(test.count));
    EXPECT_EQ(model.countMail, test.count);
    EXPECT_EQ(model.countPage, test.lastPage) << test.count;
  }
  EmailModel model;
  model.UpdateOverViewMail(ListAnswer(11));
  // Positions 0, 2, 4, 6, 8 and 10 are unread.
  EXPECT_EQ(model.numMailUnread, 6);
  const auto second = model.GetDataInPage(1);
  ASSERT_EQ(second.size(), 1u);
  // The key is the mail's position in the whole list, not in its page.
  EXPECT_EQ(second.begin()->first, 10);
  EXPECT_EQ(second.begin()->second.MessageId, 5'000'000'011LL);
  EXPECT_EQ(model.GetDataMail(42).MessageId, 0);
}

TEST(EmailModel, ARefusedOrEmptyAnswerEmptiesTheListAndAFailedDetailStaysEmpty) {
  EmailModel model;
  model.UpdateOverViewMail(ListAnswer(3));
  model.UpdateOverViewMail(ListAnswer(3, 0));
  EXPECT_EQ(model.countMail, 0);
  EXPECT_EQ(model.messageServerOverAllMail, "ok");
  model.UpdateOverViewMail("");
  EXPECT_TRUE(model.ListData.empty());

  model.UpdateDetailMail(R"({"Result":0,"Message":"gone","Data":{"MessageId":9}})");
  // The refused detail does carry an id, but it must not reach the model.
  EXPECT_EQ(model.detailMail.MessageId, 0);
  model.UpdateDetailMail(R"({"Result":1,"Data":{"MessageId":9000000000,"PinCode":"ABC"}})");
  EXPECT_EQ(model.detailMail.MessageId, 9'000'000'000LL);
  EXPECT_EQ(model.detailMail.PinCode, "ABC");
}

}  // namespace
}  // namespace ZUVI
