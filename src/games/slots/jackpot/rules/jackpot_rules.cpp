#include "games/slots/jackpot/rules/jackpot_rules.h"

#include "base/text.h"

namespace ZUVI::XARN::JACKPOT {

std::optional<JackpotTier> TierOf(int jpt) {
  if (jpt < 1 || jpt > kTiers) return std::nullopt;
  return static_cast<JackpotTier>(jpt);
}

std::optional<JackpotTier> TierOfValue(int value) {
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

}  // namespace ZUVI::XARN::JACKPOT
