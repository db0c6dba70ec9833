/*
 * Converts between a result's showdown text and its entries, and writes a card order as swap text.
 * Parser and writer share one field order, by position alone, so a field moved in one must move in
 * the other. Neither checks a hand's size, which is left to the caller.
 */
#include "games/cards/razovur/protocol/raz_ovur_records.h"

#include <charconv>

#include "base/text.h"

namespace ZUVI::XARN::RazOvur {
namespace {

template <class Number>
Number NumberOf(std::string_view text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that fits the type: "12x", an empty field and an overflow
  // all give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::vector<ShowdownEntry> ParseShowdown(std::string_view rmi) {
  std::vector<ShowdownEntry> entries;
  const std::vector<std::string> pieces = Split(rmi, '@');
  // Piece 0 is the head, so a text without "@" yields no entries.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::vector<std::string> fields = Split(pieces[i], '_');
    ShowdownEntry entry;
    const auto number = [&](std::size_t at) { return at < fields.size() ? NumberOf<int>(fields[at]) : 0; };
    entry.userId = fields.empty() ? 0 : NumberOf<std::int64_t>(fields[0]);
    if (fields.size() > 1) {
      for (const std::string& card : Split(fields[1], ',')) {
        const int index = NumberOf<int>(card);
        // An empty piece would read as 0, a valid card, so it is dropped by its text.
        if (!card.empty() && index >= 0 && index < 52) entry.fullCard.push_back(index);
      }
    }
    entry.diemchitong = number(2);
    entry.diemchi1 = number(3);
    entry.diemchi2 = number(4);
    entry.diemchi3 = number(5);
    entry.diemChiAch = number(6);
    entry.diemchitong2 = number(7);
    entry.razovurtype = number(8);
    entry.diemchitong3 = number(9);
    if (fields.size() > 10) entry.trangthai = fields[10];
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string WriteShowdown(const std::vector<ShowdownEntry>& entries) {
  std::string text = "0";
  for (const ShowdownEntry& entry : entries) {
    std::string cards;
    // An entry without cards still leaves its empty field, keeping the later positions.
    for (const int card : entry.fullCard) cards += (cards.empty() ? "" : ",") + std::to_string(card);
    text += "@" + std::to_string(entry.userId) + "_" + cards;
    for (const int value : {entry.diemchitong, entry.diemchi1, entry.diemchi2, entry.diemchi3, entry.diemChiAch,
                            entry.diemchitong2, entry.razovurtype, entry.diemchitong3}) {
      text += "_" + std::to_string(value);
    }
    text += "_" + entry.trangthai;
  }
  return text;
}

std::string SwapText(const std::vector<int>& cards) {
  std::string text;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    text += std::to_string(cards[i]);
    // Dashes follow indexes 2 and 7, where rows end: 5 9 13 20 gives "5,9,13-20".
    if (i + 1 < cards.size()) text += i == 2 || i == 7 ? "-" : ",";
  }
  return text;
}

}  // namespace ZUVI::XARN::RazOvur
