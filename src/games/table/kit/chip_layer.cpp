#include "games/table/kit/chip_layer.h"

#include "games/table/kit/stake.h"

namespace ZUVI::XARN::TABLE {

std::vector<int> ChipsPerBet::BetChips(std::span<const int> chips, std::int64_t amount) const {
  return std::vector<int>(static_cast<std::size_t>(perBet_), ChipKindOf(chips, amount));
}

std::vector<PayoutChips> ChipsPerBet::Payout(std::span<const int> lying) const {
  // The last chip of each bet stands for it; chips of a bet still in the air are not matched.
  std::vector<PayoutChips> payout;
  const auto per = static_cast<std::size_t>(perBet_);
  for (std::size_t i = per - 1; per > 0 && i < lying.size(); i += per) payout.push_back({i, lying[i], perBet_});
  return payout;
}

}  // namespace ZUVI::XARN::TABLE
