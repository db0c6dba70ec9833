/*
 * Checks that the events model cuts its article list into pages of ten and empties itself on an
 * unusable answer.
 */
#include <gtest/gtest.h>

#include "lobby/commerce/events/events.h"

namespace ZUVI {
namespace {

// Builds a successful answer whose article ids run from 100 upwards.
std::string Articles(int count) {
  std::string list;
  for (int i = 0; i < count; ++i)
    list += (i ? "," : "") + std::string(R"({"ArticleID":)") + std::to_string(100 + i) + "}";
  return R"({"Result":1,"Data":[)" + list + "]}";
}

TEST(EventsModel, PagesTenArticlesAtATime) {
  struct Case {
    int articles, lastPage, onLast;
  };
  for (const Case row : {Case{25, 2, 5}, Case{10, 0, 10}, Case{11, 1, 1}, Case{0, 0, 0}}) {
    EventsModel model;
    model.UpdateOverViewEvents(Articles(row.articles));
    // countPage is the index of the last page, not the number of pages: 25 articles give 2,
    // exactly 10 give 0, and so does an empty list.
    EXPECT_EQ(model.countPage, row.lastPage) << row.articles;
    const auto page = model.Page(row.lastPage);
    ASSERT_EQ(static_cast<int>(page.size()), row.onLast) << row.articles;
    // The first of the pair is the article's place in the whole list, so page 2 starts at 20.
    if (!page.empty()) EXPECT_EQ(page.front().first, row.lastPage * 10);
  }
}

TEST(EventsModel, AnUnusableListLeavesNoArticle) {
  for (const char* text : {"", "not json", R"({"Result":0,"Data":[{"ArticleID":1}]})"}) {
    EventsModel model;
    model.UpdateOverViewEvents(Articles(3));
    model.UpdateOverViewEvents(text);
    EXPECT_TRUE(model.ListData.empty()) << text;
    EXPECT_EQ(model.countEvents, 0) << text;
  }
}

}  // namespace
}  // namespace ZUVI
