#include <gtest/gtest.h>

#include "account/short_date.h"

namespace ZUVI {
namespace {

// The portal's dates, in ISO form or in the culture's own order, come out in the culture's short form; what is no
// date, and the least date that stands for none, come out empty.
TEST(ShortDate, WritesThePortalsDatesAsTheCultureDoes) {
  using Order = DateCulture::Order;
  const DateCulture us{Order::MonthDayYear, '/'}, vietnam{Order::DayMonthYear, '/'}, german{Order::DayMonthYear, '.'},
      sweden{Order::YearMonthDay, '-'};
  struct Case {
    const char* text;
    DateCulture culture;
    const char* shown;
  };
  for (const Case& row : {
           Case{"1990-05-17T00:00:00", us, "05/17/1990"},
           Case{"1990-05-17", vietnam, "17/05/1990"},
           Case{"1990-05-17 08:30:00", german, "17.05.1990"},
           Case{"1990-05-17T00:00:00", sweden, "1990-05-17"},
           Case{"5/17/1990 12:00:00 AM", us, "05/17/1990"},
           Case{"17/05/1990", vietnam, "17/05/1990"},
           Case{"17-5-1990", german, "17.05.1990"},
           Case{"17/05/1990", us, ""},  // no seventeenth month
           Case{"1990/05/17", sweden, "1990-05-17"},
           Case{"0001-01-01T00:00:00", us, ""},
           Case{"1990-02-30", us, ""},
           Case{"yesterday", vietnam, ""},
           Case{"17/05/1990x", vietnam, ""},
       }) {
    EXPECT_EQ(ShortDate(row.text, row.culture), row.shown) << row.text;
  }
}

}  // namespace
}  // namespace ZUVI
