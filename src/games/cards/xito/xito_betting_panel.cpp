// XiTo's betting panel: fold, check, follow and raise for the server's action mode, the raise chosen on a slider
// that slides out with a first press of the raise button and is sent with a second; the buy-in of table money; and
// the own money beside the own seat.
#include <algorithm>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/betting/raise_amount.h"
#include "games/cards/xito/xito_room_manager.h"
#include "games/common/money_text.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::XiTo {
namespace {

constexpr char kShowTask[] = "show-panel";
constexpr char kBuyInTask[] = "buy-in";
// Seconds between two looks at whether dealt cards are still on their way while the panel waits to
// appear.
constexpr float kDealPoll = 0.5f;
constexpr float kAmountSlide = 1.0f;
/// The amount panel slides out from behind the buttons, this far below where it stands once out.
constexpr float kAmountDrop = 110;
/// The most a player brings to the table: ten times its bet.
constexpr std::int64_t kBuyInBets = 10;

std::string Money(std::int64_t coins) { return GAMES::FormatMoney(coins, GAMES::MoneySign::Dropped); }

/// Requests carry their parameters first, as the server reads them.
template <class Content>
void Send(int cmd, const Content& content) {
  SendGameRequestPayloadFirst(cmd, content);
}

}  // namespace

// Wires the buttons and sliders of the table and of the card popups to their handlers. The resting
// place of the amount panel is read first, because ShowAmount later moves that node and works out
// both ends of its slide from this stored position.
void XiToRoomManager::BindControls() {
  Node& table = node().At("Table");
  Node& panel = table.At("_raise");
  amountAt_ = panel.At("_amount").position();
  OnTap(panel, "_btnFold", this, [this] { SendFold(); });
  OnTap(panel, "_btnCheck", this, [this] { SendCheck(); });
  OnTap(panel, "_btnFollow", this, [this] { SendFollow(); });
  OnTap(panel, "_btnRaise", this, [this] {
    room_->Click();
    if (amountOut_) {
      SendRaise();
      ShowAmount(false, true);
    } else {
      ShowAmount(true);
    }
  });
  // The panel on its way back takes no more taps.
  OnTap(panel, "_amount/_btnConfirm", this, [this] {
    if (!amountOut_) return;
    room_->Click();
    SendRaise();
    ShowAmount(false, true);
  });
  OnTap(panel, "_amount/_btnCancel", this, [this] {
    if (!amountOut_) return;
    room_->Click();
    ShowAmount(false, true);
  });
  Slider& slider = panel.At<Slider>("_amount/_slider");
  slider.onValueChanged.Connect(this, [this](double value) { OnSlider(value); });
  // One tap moves the raise by one table bet: at a bet of 100, plus asks the slider for 400 when
  // it stands at 300. The value goes through the slider, not straight into raise_, so that
  // OnSlider bounds it and renews the text.
  const auto step = [this](int sign) {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
    if (!room || !amountOut_) return;
    room_->Click();
    Slider& amount = node().At<Slider>("Table/_raise/_amount/_slider");
    amount.SetValue(amount.Value() + static_cast<double>(sign * room->BetCoin()));
  };
  OnTap(panel, "_amount/_btnPlus", this, [step] { step(1); });
  OnTap(panel, "_amount/_btnMinus", this, [step] { step(-1); });
  OnTap(table, "_peek/_btnRotateCard", this, [this] { Peek(); });
  OnTap(table, "_btnHistory", this, [this] {
    room_->Click();
    ShowHistory();
  });

  Node& popups = node().At("CardPopups");
  Slider& buyIn = popups.At<Slider>("BuyIn/_box/_slider");
  // This slider carries a share of the largest buy-in, not coins; buyIn_ turns it into an amount.
  buyIn.onValueChanged.Connect(this, [this](double share) {
    buyIn_.SetShare(share);
    UpdateBuyIn();
  });
  OnTap(popups, "BuyIn/_box/_btnPlus", this, [this] {
    room_->Click();
    buyIn_.StepUp();
    UpdateBuyIn();
  });
  OnTap(popups, "BuyIn/_box/_btnMinus", this, [this] {
    room_->Click();
    buyIn_.StepDown();
    UpdateBuyIn();
  });
  OnTap(popups, "BuyIn/_box/_btnAccept", this, [this] { AcceptBuyIn(); });
  for (const char* button : {"BuyIn/_box/_btnClose", "BuyIn/_box/_btnCancel", "History/_box/_btnClose"}) {
    OnTap(popups, button, this, [this] {
      room_->Click();
      node().At<GAMES::GamePopupLayer>("CardPopups").Close();
    });
  }
}

// ---------------------------------------------------------------------------------------------------- The panel

void XiToRoomManager::PrepareRaise(std::int64_t follow, int mode) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  const std::int64_t bet = room ? room->BetCoin() : 0;
  // A user without table money gets an entry of 0 here, as operator[] inserts one.
  const std::int64_t money = tableMoney_[XarnUserManager::Instance().Me().UserID()];
  // The minimum of the previous offer is an input of the new one, so offer_ must not be cleared
  // before this call.
  offer_ = OfferFor(mode, follow, bet, money, offer_.min);
  Node& panel = node().At("Table/_raise");
  SetVisible(panel, "_btnRaise", offer_.raise);
  SetVisible(panel, "_btnCheck", offer_.check);
  SetVisible(panel, "_btnFold", offer_.fold);
  SetVisible(panel, "_btnFollow", offer_.follow);
  SetText(panel, "_btnFollow/_txtCoin", Money(offer_.follow_amount));
  SetText(panel, "_amount/_txtMin", Money(offer_.min));
  SetText(panel, "_amount/_txtMax", Money(offer_.max));
  Slider& slider = panel.At<Slider>("_amount/_slider");
  // The upper end is never below the lower one: with a minimum of 200 and a maximum of 150 the
  // range becomes 200 to 200.
  slider.SetRange(static_cast<double>(offer_.min), static_cast<double>(std::max(offer_.min, offer_.max)));
  // Set silently, so OnSlider does not run; raise_ and its text are therefore set by hand below.
  // Raising without touching the slider sends this minimum.
  slider.SetValueSilently(static_cast<double>(offer_.min));
  raise_ = offer_.min;
  SetText(panel, "_amount/_txtRaise", Money(raise_));
}

// What SendRaise sends is raise_, the amount RaiseAt makes of the slider's position within the
// offer, and not the raw slider value.
void XiToRoomManager::OnSlider(double value) {
  raise_ = CARDS::BETTING::RaiseAt(value, {.min = offer_.min, .max = offer_.max});
  SetText(node().At("Table/_raise"), "_amount/_txtRaise", Money(raise_));
}

// Shows the panel once no dealt card is on its way any more. A wait already running is dropped
// first, even when nothing is to be shown.
void XiToRoomManager::ShowPanel() {
  Stop(kShowTask);
  if (!firstBet_ || panelShown_) return;
  // The coroutine takes the manager as a parameter, not as a capture: parameters are kept in its
  // frame, while captures would die with the temporary lambda at the end of this statement, before
  // the first wait is over.
  Start(
      [](XiToRoomManager* self) -> Task {
        co_await NextFrame();
        while (self->CardsComing()) co_await Seconds(kDealPoll);
        // Asked again because the state may have changed during the waits.
        if (self->panelShown_) co_return;
        self->panelShown_ = true;
        Node& panel = self->node().At("Table/_raise");
        panel.SetActive(true);
        panel.SetOpacity(0);
        FadeTo(panel, 1, 0.25f).OwnedBy(self);
      }(this),
      kShowTask);
}

// Also ends a pending show, which would otherwise bring the panel back after it was hidden. Taking
// the amount panel in resets amountOut_, so the next press of the raise button opens it instead of
// sending.
void XiToRoomManager::HidePanel() {
  Stop(kShowTask);
  ShowAmount(false);
  panelShown_ = false;
  SetVisible(node().At("Table"), "_raise", false);
}

void XiToRoomManager::ShowAmount(bool out, bool slide) {
  // The flag changes at once, before any movement, so taps are judged by where the panel is going
  // and not by where it is.
  const bool wasOut = std::exchange(amountOut_, out);
  Node& amount = node().At("Table/_raise/_amount");
  // A slide or fade still running from the last call would pull against the new one.
  KillTweens(amount);
  const Vec3 behind = amountAt_ - Vec3(0, kAmountDrop, 0);
  if (out) {
    // Out from behind the buttons in a second, showing itself on the way.
    amount.SetActive(true);
    amount.SetPosition(behind);
    amount.SetOpacity(0);
    MoveTo(amount, amountAt_, kAmountSlide).OwnedBy(this);
    FadeTo(amount, 1, kAmountSlide / 4).OwnedBy(this);
  } else if (slide && wasOut) {
    // Back the way it came, in a second.
    MoveTo(amount, behind, kAmountSlide).OwnedBy(this);
    FadeTo(amount, 0, kAmountSlide).OwnedBy(this).OnComplete([this] {
      // A press during the way back may have sent the panel out again; then it must stay active.
      if (!amountOut_) node().At("Table/_raise/_amount").SetActive(false);
    });
  } else {
    // Without a slide, or with nothing out to slide back, the panel vanishes at once and is put
    // back at its resting place.
    amount.SetActive(false);
    amount.SetPosition(amountAt_);
  }
}

void XiToRoomManager::SendRaise() {
  const int pn = OwnPn();
  // Player numbers start at 1, so a lower one means there is no place in the match to act for.
  if (pn < 1) return;
  // The field is an int while raise_ has 64 bits: 3,000,000,000 would go out as 2,147,483,647
  // instead of wrapping.
  const Request::RaiseContent raise{.pn = pn, .rac = static_cast<int>(std::clamp<std::int64_t>(raise_, 0, INT32_MAX))};
  Send(offer_.raiseAndFollow ? Cmd::CallAndRaise : Cmd::Raise, raise);
}

void XiToRoomManager::SendFold() {
  room_->Click();
  if (const int pn = OwnPn(); pn > 0) Send(Cmd::Fold, Request::PlayerContent{.pn = pn});
}

void XiToRoomManager::SendCheck() {
  room_->Click();
  if (const int pn = OwnPn(); pn > 0) Send(Cmd::Check, Request::PlayerContent{.pn = pn});
}

void XiToRoomManager::SendFollow() {
  room_->Click();
  // Following is requested with CallAndCheck; Call itself only comes back as the answer.
  if (const int pn = OwnPn(); pn > 0) Send(Cmd::CallAndCheck, Request::PlayerContent{.pn = pn});
}

void XiToRoomManager::ShowWallet() {
  Node& table = node().At("Table");
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  const auto money = tableMoney_.find(me);
  // Looked up with find, so that drawing the wallet adds no entry to tableMoney_.
  SetText(table, "_wallet/_txtUserCurrentCoin", money == tableMoney_.end() ? "0" : Money(money->second));
  SetText(table, "_wallet/_txtUserWinCoin", Tr("key_xito_current_win", GAMES::FormatMoney(ownWin_)));
  SetText(table, "_wallet/_txtUserBetCoin", Tr("key_xito_current_bet", Money(ownTotalBet_)));
}

// ---------------------------------------------------------------------------------------------------- The buy-in

void XiToRoomManager::OfferBuyIn(float after) {
  // Both ways of offering share one task name, so a later offer replaces one still waiting.
  Stop(kBuyInTask);
  After(after, [this] { ShowBuyIn(); }, kBuyInTask);
}

void XiToRoomManager::OfferBuyInIfShort(float after) {
  Stop(kBuyInTask);
  // The conditions are read when the delay is over, so money that arrived meanwhile counts.
  After(
      after,
      [this] {
        // One who chose to leave once the hand is over is on his way out: no buy-in for him.
        if (room_->leavesAfterMatch()) return;
        const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
        const auto money = tableMoney_.find(XarnUserManager::Instance().Me().UserID());
        // Short means less than one bet: at a bet of 500, 499 brings the offer and 500 does not.
        // No entry counts as short too.
        if (room && (money == tableMoney_.end() || money->second < room->BetCoin())) ShowBuyIn();
      },
      kBuyInTask);
}

void XiToRoomManager::ShowBuyIn() {
  Stop(kBuyInTask);
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  if (!room || !room_->ownUserSeated()) return;
  GAMES::GamePopupLayer& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
  // A popup already open keeps the amount the player has chosen.
  if (popups.IsShown("BuyIn")) return;
  // Ten bets at the most, and no more than the player holds, which the server would refuse.
  buyIn_ = CARDS::BETTING::BuyIn(
      std::min(kBuyInBets * room->BetCoin(), std::max<std::int64_t>(0, XarnUserManager::Instance().Me().Coin())));
  // At a bet of 500 a player holding 3,200 is capped at 3,200, not 5,000; one holding nothing sees
  // no popup.
  if (buyIn_.most() < 1) return;
  Node& popup = *popups.Show("BuyIn");
  popup.At<Slider>("_box/_slider").SetValueSilently(1);
  SetText(popup, "_box/_txtContent", Tr("key_xito_auto_charge_coin", Money(XarnUserManager::Instance().Me().Coin())));
  UpdateBuyIn();
}

void XiToRoomManager::UpdateBuyIn() {
  Node& popup = node().At("CardPopups/BuyIn");
  // Written back silently, since this also runs from the slider's own handler and a notifying
  // write would call it again. After a step button it brings the slider in line with the new
  // amount.
  popup.At<Slider>("_box/_slider").SetValueSilently(buyIn_.share());
  SetText(popup, "_box/_amount/_txtAmount", Money(buyIn_.Amount()));
}

void XiToRoomManager::AcceptBuyIn() {
  room_->Click();
  const std::int64_t amount = buyIn_.Amount();
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  if (amount < 1) return;
  // The request names the user id, not a player number, which belongs to a running match. Table
  // money is not changed here.
  Send(Cmd::DonTay, Request::DonTayContent{.uid = XarnUserManager::Instance().Me().UserID(),
                                           .dtc = static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX))});
}

}  // namespace ZUVI::XARN::XiTo
