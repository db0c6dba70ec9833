/*
 * Turns the result text of a match into checked records, and a record into one line of notes.
 * ReadPhomResult cuts the text into pieces and fields, drops each record that fails its checks,
 * and copies some fields into named members while the raw fields stay in the entry. ResultNotes
 * reads those raw fields by index without testing their count, so it needs an entry that
 * ReadPhomResult has accepted. Nothing is kept between calls.
 */
#include "games/cards/phom/phom_result.h"

#include "base/log.h"
#include "base/text.h"

namespace ZUVI::XARN::Phom {
namespace {

// The name in field 21 is the last one read, so a record needs at least 22 fields; further ones
// are kept but not read.
constexpr std::size_t kFields = 22;
constexpr int kPlayers = 4;

/// The fields whose notes are read as numbers: every one but the points, the two lists and the name.
constexpr std::size_t kNumbers[] = {1, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16};

bool IsNumber(std::string_view text) { return ParseNumber<std::int64_t>(text).has_value(); }

// The index must lie inside the record. A field that does not parse as an int reads as 0.
int Number(const std::vector<std::string>& fields, std::size_t index) {
  return ParseNumber<int>(fields[index]).value_or(0);
}

/// A list of whole numbers joined by ':'; an empty field is an empty list.
bool IsNumberList(std::string_view text) {
  if (text.empty()) return true;
  for (const auto& part : Split(text, ':')) {
    if (!IsNumber(part)) return false;
  }
  return true;
}

}  // namespace

std::vector<PhomResultEntry> ReadPhomResult(std::string_view rmi) {
  std::vector<PhomResultEntry> entries;
  if (rmi.empty()) return entries;
  int number = 0;
  for (const auto& piece : Split(rmi, '|')) {
    // Counted before the empty test, so the two records of "A||B" get the numbers 1 and 3.
    ++number;
    if (piece.empty()) continue;
    PhomResultEntry entry{.number = number};
    for (const auto& field : Split(piece, ',')) entry.fields.emplace_back(field);
    const auto& fields = entry.fields;
    // The size is tested first, because the tests after it index the fields and would read past
    // the end of a short record.
    const bool whole = fields.size() >= kFields && IsNumber(fields[0]) && IsNumber(fields[17]) &&
                       std::ranges::all_of(kNumbers, [&](std::size_t i) { return IsNumber(fields[i]); }) &&
                       IsNumberList(fields[10]) && IsNumberList(fields[11]);
    const int rank = whole ? Number(fields, 16) : 0;
    if (!whole || rank < 1 || rank > kPlayers) {
      Log::Warn("Skipped the result record \"{}\": a field is missing or no number, or the rank is out of range",
                piece);
      continue;
    }
    // Dereferenced without a test, since `whole` has parsed the same field with the same type.
    entry.uid = *ParseNumber<std::int64_t>(fields[0]);
    entry.uState = Number(fields, 1);
    entry.points = fields[2];
    entry.mom = Number(fields, 8) > 0;
    entry.rank = rank;
    entry.coins = *ParseNumber<std::int64_t>(fields[17]);
    entry.name = fields[21];
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string ResultNotes(const PhomResultEntry& entry, const std::function<std::string(std::string_view)>& text) {
  const auto& fields = entry.fields;
  const auto number = [&](std::size_t i) { return Number(fields, i); };
  std::string notes;
  const auto note = [&](std::string_view key) { notes += text(key) + ", "; };
  if (number(9) >= 1) note("key_phom_quit");
  if (number(1) > 0) {
    note("key_phom_u");
  } else if (number(1) < 0) {
    note("key_phom_den_u");
  }
  if (number(3) > 0) note("key_phom_den_lao");
  if (number(4) == 3 || number(4) == 4) note("key_phom_u_k");
  if (number(5) > 0) {
    note("key_phom_u_win_donghoa");
  } else if (number(5) < 0) {
    note("key_phom_u_lose_donghoa");
  }
  if (number(6) > 0) note("key_phom_u_donghoatrang");
  if (number(7) > 0) {
    note("key_phom_win_u_thong");
  } else if (number(7) < 0) {
    note("key_phom_lose_u_thong");
  }
  // The rounds in which the player won or lost a card, counted from 1.
  for (const auto& [field, key] : {std::pair{10u, "key_phom_win_k_vong"}, std::pair{11u, "key_phom_Lose_k_vong"}}) {
    if (fields[field].empty()) continue;
    int round = 0;
    for (const auto& part : Split(fields[field], ':')) {
      // A zero still counts as a round: "0:2:0:1" notes rounds 2 and 4.
      ++round;
      if (ParseNumber<int>(part).value_or(0) != 0) notes += text(key) + " " + std::to_string(round) + ", ";
    }
  }
  constexpr std::pair<std::size_t, std::string_view> kCounts[] = {
      {12, "key_phom_anga"}, {13, "key_phom_bi_anga"}, {14, "key_phom_anach"}, {15, "key_phom_bi_anach"}};
  for (const auto& [field, key] : kCounts) {
    if (number(field) != 0) notes += text(key) + " " + std::to_string(number(field)) + ", ";
  }
  return notes + text("key_phom_score") + entry.points;
}

}  // namespace ZUVI::XARN::Phom
