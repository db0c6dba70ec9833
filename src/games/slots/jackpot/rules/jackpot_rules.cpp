/*
 * Checks what the wire sends for the coin pick: a number out of range or an unknown word comes
 * back as nothing, so a caller must test the result before using it.
 */
#include "games/slots/jackpot/rules/jackpot_rules.h"

#include "base/text.h"

namespace ZUVI::XARN::JACKPOT {

std::optional<JackpotTier> TierOf(int jpt) {
  if (jpt < 1 || jpt > kTiers) return std::nullopt;
  return static_cast<JackpotTier>(jpt);
}

std::optional<JackpotTier> TierOfValue(int value) {
  // Whole division groups the values in threes: 5 / 3 + 1 is 2, Minor, and 9 / 3 + 1 is 4, Grand.
  if (value < 0 || value > kLastValue) return std::nullopt;
  return static_cast<JackpotTier>(value / kValuesPerTier + 1);
}

std::string_view FaceOf(JackpotTier tier) {
  switch (tier) {
    case JackpotTier::Mini: return "mini";
    case JackpotTier::Minor: return "minor";
    case JackpotTier::Major: return "major";
    case JackpotTier::Grand: return "grand";
  }
  return "mini";
}

std::optional<bool> ReadWon(std::string_view iwi) {
  const std::string word = ToLower(Trim(iwi));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::vector<JackpotUsersWinContent> RowsToShow(const std::vector<JackpotUsersWinContent>& rows) {
  std::vector<JackpotUsersWinContent> shown;
  // The bound counts the rows read, not the rows kept: one dropped among the first 50 is not made
  // up for by the 51st.
  for (std::size_t index = 0; index < rows.size() && index < kMostListRows; ++index) {
    JackpotUsersWinContent row = rows[index];
    // A row of no tier has no picture to show: it is a fault of the list.
    if (!TierOf(row.jpt) || row.c < 0) continue;
    row.nn = Ellipsize(row.nn, kLongestListText);
    row.dw = Ellipsize(row.dw, kLongestListText);
    shown.push_back(std::move(row));
  }
  return shown;
}

}  // namespace ZUVI::XARN::JACKPOT
