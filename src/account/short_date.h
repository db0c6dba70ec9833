// The dates of the personal details, as the portal sends them and as the phone writes a date.
#pragma once

#include <string>
#include <string_view>

namespace ZUVI {

/// How a culture writes a date in short: the order of its fields and the sign between them.
struct DateCulture {
  enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };
  Order order = Order::MonthDayYear;
  char separator = '/';

  /// The phone's own, from its time and date settings; month, day and year between "/" where they say nothing.
  static DateCulture Phone();
};

/// A date, with or without a time after it, in ISO form ("1990-05-17T00:00:00") or in the culture's order with "/",
/// "-" or "." between its fields, written in the culture's short form with two-digit day and month and the whole
/// year. Empty for a text that is no date, and for the least date that a server writes for none ("0001-01-01").
std::string ShortDate(std::string_view text, const DateCulture& culture);

}  // namespace ZUVI
