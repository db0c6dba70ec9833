#include "account/short_date.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "base/text.h"

namespace ZUVI {
namespace {

/// The whole number at the front of `text`, of one to `most` digits; the text moves past it.
std::optional<int> TakeNumber(std::string_view& text, std::size_t most) {
  std::size_t length = 0;
  while (length < text.size() && length < most && text[length] >= '0' && text[length] <= '9') ++length;
  if (length == 0) return std::nullopt;
  const auto number = ParseNumber<int>(text.substr(0, length));
  text.remove_prefix(length);
  return number;
}

bool TakeSeparator(std::string_view& text, std::string_view signs) {
  if (text.empty() || signs.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

/// Three numbers in the given order of sizes, nothing or a time after them.
std::optional<std::array<int, 3>> TakeFields(std::string_view text, std::array<std::size_t, 3> digits,
                                             std::string_view signs) {
  std::array<int, 3> fields{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0 && !TakeSeparator(text, signs)) return std::nullopt;
    const auto number = TakeNumber(text, digits[i]);
    if (!number) return std::nullopt;
    fields[i] = *number;
  }
  // A time may follow, after a blank or ISO's "T"; what it says is not needed.
  if (!text.empty() && text.front() != ' ' && text.front() != 'T') return std::nullopt;
  return fields;
}

}  // namespace

DateCulture DateCulture::Phone() {
  DateCulture culture;
  const locale_t phone = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (!phone) return culture;
  const std::string_view format = nl_langinfo_l(D_FMT, phone);
  const auto at = [&](std::string_view field) { return format.find(field); };
  const std::size_t day = at("%d"), month = at("%m"), year = std::min(at("%Y"), at("%y"));
  if (day != std::string_view::npos && month != std::string_view::npos && year != std::string_view::npos) {
    culture.order = year < month ? Order::YearMonthDay : day < month ? Order::DayMonthYear : Order::MonthDayYear;
    const std::size_t sign = format.find_first_of("/-.");
    if (sign != std::string_view::npos) culture.separator = format[sign];
  }
  freelocale(phone);
  return culture;
}

std::string ShortDate(std::string_view text, const DateCulture& culture) {
  text = Trim(text);
  int year = 0, month = 0, day = 0;
  if (const auto iso = TakeFields(text, {4, 2, 2}, "-"); iso && text.size() >= 10 && text[4] == '-') {
    year = (*iso)[0];
    month = (*iso)[1];
    day = (*iso)[2];
  } else if (culture.order == DateCulture::Order::YearMonthDay) {
    const auto fields = TakeFields(text, {4, 2, 2}, "/-.");
    if (!fields) return "";
    year = (*fields)[0];
    month = (*fields)[1];
    day = (*fields)[2];
  } else {
    const auto fields = TakeFields(text, {2, 2, 4}, "/-.");
    if (!fields) return "";
    const bool dayFirst = culture.order == DateCulture::Order::DayMonthYear;
    day = (*fields)[dayFirst ? 0 : 1];
    month = (*fields)[dayFirst ? 1 : 0];
    year = (*fields)[2];
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok() || year <= 1) return "";
  const char s = culture.separator;
  char out[16];
  switch (culture.order) {
    case DateCulture::Order::DayMonthYear:
      std::snprintf(out, sizeof out, "%02d%c%02d%c%04d", day, s, month, s, year);
      break;
    case DateCulture::Order::MonthDayYear:
      std::snprintf(out, sizeof out, "%02d%c%02d%c%04d", month, s, day, s, year);
      break;
    case DateCulture::Order::YearMonthDay:
      std::snprintf(out, sizeof out, "%04d%c%02d%c%02d", year, s, month, s, day);
      break;
  }
  return out;
}

}  // namespace ZUVI
