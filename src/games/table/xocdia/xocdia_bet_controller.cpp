/*
 * Runs a round as a chain of timed steps on the scene. StartShakePlate loads the count and calls
 * CloseBowl, which after a delay starts the one-second ticks; the tick that reports Over calls
 * OpenBowl, and that starts PayOut as a coroutine. The delay and the tick run under their own
 * names, so each can be stopped before it is started again. PayOut takes its data from
 * XocDiaSlotManager and leaves the drawing to XocDiaGUIManager, so the red count must be in place
 * when the bowl opens.
 */
#include "games/table/xocdia/xocdia_bet_controller.h"

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/table/xocdia/rules/xocdia_rules.h"
#include "games/table/xocdia/xocdia_gui_manager.h"
#include "games/table/xocdia/xocdia_slot_manager.h"

namespace ZUVI::XARN::XOCDIA {
namespace {

constexpr char kTick[] = "tick";
constexpr char kDelay[] = "countdown";
constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kTimeOut{1, 0.3f, 0.25f, 1};

XocDiaGUIManager& View() { return *XocDiaGUIManager::instance(); }

}  // namespace

void XocDiaBetController::OnStarted() {
  key_start_to_bet = "key_xocdia_start_to_bet";
  key_open_bowl = "key_xocdia_open_bowl";
  key_shake_plate = "key_xocdia_shake_plate";
  StopCountdownTimer();
  SetText(node(), "Canvas/Table/State", "");
}

void XocDiaBetController::StartShakePlate(float timeCountDown) {
  // A payout still running is finished at once, so that it cannot take this round's chips with it.
  payout_.Finish();
  View().ResetAllBetButton();
  if (Ref<Animator> plate = node().Find<Animator>("Canvas/Table/Bowl")) plate->SetTrigger("shakePlate");
  SetTextKey(node(), "Canvas/Table/State", key_shake_plate);
  // The time must be loaded before CloseBowl, whose delayed ticks count down from it.
  count_.Set(timeCountDown);
  CloseBowl();
}

void XocDiaBetController::CloseBowl() {
  // Kept before the flag is cleared, because both delays below depend on it. A bowl still open has
  // to shut first, so the shake sounds after 1.5 s instead of 0.2 s and the count starts after 3.5
  // s instead of 2 s.
  const bool wasOpen = bowlOpen_;
  if (wasOpen) {
    if (Ref<Animator> plate = node().Find<Animator>("Canvas/Table/Bowl")) plate->SetTrigger("closeBowl");
    bowlOpen_ = false;
  }
  After(wasOpen ? kShakeSoundOpen : kShakeSound, [] { XocDiaSoundFxManager::Play(XocDiaSoundFxManager::xocDia); });
  // A second start record within the delay replaces the waiting count, so two counts never run
  // side by side.
  Stop(kDelay);
  View().ResetAllBetValue();
  After(
      wasOpen ? kCountDelayOpen : kCountDelay,
      [this] {
        Stop(kTick);
        StartCountdownTimer();
        Every(1, 1, [this] { StartCountdownTimer(); }, kTick);
      },
      kDelay);
}

void XocDiaBetController::StartCountdownTimer() {
  SetVisible(node(), "Canvas/Table/Clock", true);
  const TABLE::CountTick tick = count_.Tick();
  Text& count = TextAt(node(), "Canvas/Table/Clock/Count");
  count.SetText(std::to_string(tick.shown));
  switch (tick.phase) {
    case TABLE::TickPhase::Betting:
      count.SetColor(kNormal);
      SetTextKey(node(), "Canvas/Table/State", key_start_to_bet);
      break;
    case TABLE::TickPhase::LastSeconds:
      count.SetColor(kTimeOut);
      if (tick.sound) XocDiaSoundFxManager::Play(XocDiaSoundFxManager::timeOut);
      break;
    case TABLE::TickPhase::Over:
      OpenBowl();
      count_.Close();
      StopCountdownTimer();
      break;
  }
}

void XocDiaBetController::StopCountdownTimer() {
  SetVisible(node(), "Canvas/Table/Clock", false);
  count_.Stop();
  Stop(kTick);
}

void XocDiaBetController::ShowResult(int result) {
  Image& picture = node().At<Image>("Canvas/Table/Bowl/Result");
  // A count with no picture of its own keeps the plate bare; the rest of the round goes on.
  const bool known = result >= 0 && result <= kCoins;
  picture.node().SetActive(known);
  if (known) picture.SetPictureNamed("xocdia_result_" + std::to_string(result));
}

void XocDiaBetController::OpenBowl() {
  // A payout cut short by the next round only puts its chips away: the round's start shows every seat's and the
  // purse's coins as the adapter holds them, and clears the results.
  payout_.Start(*this, PayOut(), [] { View().RemoveAllCoin(); });
  if (Ref<Animator> plate = node().Find<Animator>("Canvas/Table/Bowl")) plate->SetTrigger("openBowl");
  bowlOpen_ = true;
  SetTextKey(node(), "Canvas/Table/State", key_open_bowl);
  // The strip of past results learns the red count only here, so it does not give the result away
  // while the bowl is closed.
  View().UpdateEvenAndOdd(XocDiaSlotManager::instance()->redItemCount);
}

Task XocDiaBetController::PayOut() {
  co_await Seconds(kBeforeCollect);
  View().GetAllCoinInTable();
  co_await Seconds(kCollect);
  View().RemoveAllCoin();
  XocDiaSlotManager& state = *XocDiaSlotManager::instance();
  // Read 3.2 s after the bowl opens (2 s and then 1.2 s), so a string that arrives in the meantime
  // still counts. An empty one pays no chips, but results already in userCoin are shown below.
  if (!state.resultString.empty()) {
    for (const XocDiaResultUser& user : ReadResultUsers(state.resultString)) {
      // A user listed twice keeps the first result.
      state.userCoin.emplace(user.userID, user.result);
      for (const TABLE::ResultBet& bet : user.bets) {
        if (bet.coinbet > 0) View().PayCoin(bet.idbet, bet.coinbet, user.userID);
      }
    }
  }
  co_await Seconds(kPay);
  // Result sums appear for seated users alone, and a seated user without an entry in userCoin gets
  // none.
  for (const std::int64_t seated : View().SeatedUsers()) {
    const auto found = state.userCoin.find(seated);
    if (found != state.userCoin.end()) View().ShowResultCoin(found->second, seated);
  }
  payout_.Done();
}

ZUVI_SCRIPT(XocDiaBetController)

}  // namespace ZUVI::XARN::XOCDIA
