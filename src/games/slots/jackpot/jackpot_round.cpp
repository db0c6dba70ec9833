#include "games/slots/jackpot/jackpot_round.h"

namespace ZUVI::XARN::JACKPOT {

void JackpotRound::Start(const JackpotStartGameResultContent& record) {
  // Each round is asked and counted on its own: what the last one chose, confirmed and picked is gone.
  *this = JackpotRound{};
  start_ = record;
}

bool JackpotRound::ChooseType(const JackpotChooseTypeJackpotResultContent& record) {
  const std::optional<JackpotTier> tier = TierOf(record.jpt);
  if (!tier) return false;
  chosen_ = record;
  chosen_->nio = std::max(record.nio, 0);
  // The turns are counted from the confirmation: a tier chosen after it changes the round's tier, not the count.
  tier_ = *tier;
  return true;
}

std::optional<int> JackpotRound::Picked() {
  pickOut_ = false;
  if (turnsLeft_ < 1) return std::nullopt;
  return --turnsLeft_;
}

std::optional<bool> JackpotRound::Finish(const JackpotFinalResultContent& record) {
  const std::optional<bool> won = ReadWon(record.iwi);
  if (!won) return std::nullopt;
  final_ = record;
  over_ = true;
  pickOut_ = false;
  return won;
}

RoundTap JackpotRound::TapTier() const {
  if (!start_) return RoundTap::Ignored;
  return HasTurns() ? RoundTap::Send : RoundTap::NoTurns;
}

RoundTap JackpotRound::TapCoin(int position, bool connected) {
  if (!start_) return RoundTap::Ignored;
  if (!HasTurns()) return RoundTap::NoTurns;
  if (!connected) return RoundTap::Offline;
  if (over_ || pickOut_ || !chosen_ || position < 0 || position >= kBoardCoins) return RoundTap::Ignored;
  if (!confirmed_) {
    chosenCoin_ = position;
    return RoundTap::Ask;
  }
  pickOut_ = true;
  pickedCoin_ = position;
  return RoundTap::Send;
}

int JackpotRound::Confirm() {
  confirmed_ = true;
  turnsLeft_ = chosen_ ? chosen_->nio : 0;
  return chosenCoin_;
}

}  // namespace ZUVI::XARN::JACKPOT
