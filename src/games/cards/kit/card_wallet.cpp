#include "games/cards/kit/card_wallet.h"

#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "games/common/counting_label.h"
#include "games/common/money_text.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::CARDS {
namespace {

constexpr char kCountTask[] = "count";
constexpr char kBalance[] = "_txtUserCurrentCoin";
constexpr char kWon[] = "_txtUserWinCoin";
constexpr char kBet[] = "_txtUserBetCoin";

std::int64_t Balance() { return XARN::XarnUserManager::Instance().Me().Coin(); }

}  // namespace

void CardWallet::Show(std::int64_t bet) {
  Stop(kCountTask);
  SetText(node(), kBet, GAMES::FormatMoney(bet));
  GAMES::CountingLabel::On(node().At(kWon)).Show(0);
  GAMES::CountingLabel::On(node().At(kBalance)).Show(Balance());
}

void CardWallet::Count(std::int64_t won, const WalletCount& count) {
  Stop(kCountTask);
  // The balance is the settled one from the result's first frame, as the own seat's plate shows it: two figures
  // for one purse would read as coins lost or won twice.
  GAMES::CountingLabel::On(node().At(kBalance)).Show(Balance());
  GAMES::CountingLabel& win = GAMES::CountingLabel::On(node().At(kWon));
  if (won > 0 || count.showsLoss) win.Show(won);
  After(
      count.delay,
      [this, won, count] {
        if (won > 0 || count.showsLoss) GAMES::CountingLabel::On(node().At(kWon)).Count(won, 0, count.seconds);
      },
      kCountTask);
}

bool CardWallet::IsCounting() const {
  return IsRunning(kCountTask) || GAMES::CountingLabel::On(node().At(kWon)).IsCounting();
}

void CardWallet::OnUpdate() {
  // The balance follows the server's.
  GAMES::CountingLabel& balance = GAMES::CountingLabel::On(node().At(kBalance));
  if (balance.Shown() != Balance()) balance.Show(Balance());
}

ZUVI_SCRIPT(CardWallet)

}  // namespace ZUVI::CARDS
