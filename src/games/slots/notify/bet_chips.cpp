/*
 * Chip taps raise the bet per line and the reset tap takes it back, both through the stake that
 * Setup was given. Setup keeps plain pointers to the stake and screen, so it must run first and
 * both must outlive this component. Each early return leaves the bet as it was and skips the
 * changed hook.
 */
#include "games/slots/notify/bet_chips.h"

#include <algorithm>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/handlers.h"
#include "framework/language/tr.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/slot_screen.h"

namespace ZUVI::SLOTS {

void BetChips::Setup(BetChipsProfile profile, BetChipsHooks hooks, AddedLevelLineStake& stake, SlotScreen& screen) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  stake_ = &stake;
  screen_ = &screen;
  BindTap(node(), "OnBetLevel", this, [this](Node& sender) {
    // "Level2" gives 2 once its first five characters are cut off; without a readable number the
    // index is 0.
    const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(5));
    OnBetButtonClicked(index.value_or(0));
  });
  BindTap(node(), "OnResetBet", this, [this] { OnResetBetClicked(); });
}

void BetChips::OnBetButtonClicked(int index) {
  screen_->Play(profile_.chipSound);
  if (hooks_.allowed && !hooks_.allowed()) return;
  const int levels = static_cast<int>(stake_->levels().size());
  if (index < 0 || index >= levels) return;
  // A capped stake takes no level before the server has said its cap.
  const std::optional<std::int64_t> next = stake_->WithLevel(index);
  if (!next) return;
  const std::int64_t level = stake_->levels()[index];
  const std::int64_t added = stake_->BetPerLine() + level;
  // Bet 100, level 50 and 20 lines make 150 a line and 3000 in total; coins of exactly 3000 are
  // refused below.
  const std::int64_t cost = profile_.testsTotal ? added * std::max(stake_->lines().Count(), 1) : added;
  // A result below the plain sum shows that the cap cut it: 900 plus 500 under a cap of 1000 gives
  // 1000.
  if (*next < added) {
    // The cap holds the bet.
    if (stake_->BetPerLine() == *next) screen_->ShowNotification(Tr(profile_.tooLargeKey));
    stake_->SetBetPerLine(*next);
  } else if (cost >= screen_->Coins()) {
    return screen_->Show(PopupRole::AskTopUp, Tr(profile_.notEnoughKey));
  } else {
    stake_->SetBetPerLine(*next);
    screen_->ShowNotification(Tr(profile_.moreKey, screen_->Amount(level)));
  }
  if (hooks_.changed) hooks_.changed();
}

void BetChips::OnResetBetClicked() {
  screen_->PlayTap();
  if (hooks_.allowed && !hooks_.allowed()) return;
  stake_->ResetBet();
  screen_->ShowNotification(Tr(profile_.cancelKey));
  if (hooks_.changed) hooks_.changed();
}

ZUVI_SCRIPT(BetChips)

}  // namespace ZUVI::SLOTS
