// Poker's betting panel: while another player acts, one action chosen ahead (fold, check or fold, check, call, call
// any, all in) that the own turn carries out; on the own turn fold, check or call, all in and the raise chooser, whose
// amount comes from a slider, the pot's half, three quarters or whole, twice, three or five times the smallest raise,
// or a bet more or less. Also the buy-in of table money in steps of twenty bets, and the own money beside the seat.
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/poker/poker_room_manager.h"
#include "games/common/money_text.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::Poker {
namespace {

constexpr float kOwnTurnDelay = 2.5f;
// ShowPanelLater waits this long before EvaluatePanel draws the panel: the longer time when the
// turn is the player's own, this one when it is another's.
constexpr float kOtherTurnDelay = 0.5f;
/// Each step of the buy-in brings twenty bets, up to ten steps.
constexpr std::int64_t kBuyInStepBets = 20;
// The slider, the plus and minus buttons and the popup's range all stop here. At a bet of 500 the
// largest buy-in is 10 * 20 * 500 = 100,000.
constexpr int kBuyInSteps = 10;

// Ties a toggle under `_wait` to the choice it stands for. Chosen, Choose and ClearPreselection
// all walk this one table, so a toggle that is missing from it is neither read nor cleared.
struct Choice {
  const char* toggle;
  Preselect value;
};
constexpr Choice kChoices[] = {{"_togFold", Preselect::Fold},       {"_togCheckOrFold", Preselect::CheckOrFold},
                               {"_togCheck", Preselect::Check},     {"_togCall", Preselect::Call},
                               {"_togCallAny", Preselect::CallAny}, {"_togAllIn", Preselect::AllIn}};

std::string Money(std::int64_t coins) { return GAMES::FormatMoney(coins, GAMES::MoneySign::Dropped); }

// The template lets each command pass its own content record; every request of this panel goes out
// through here.
template <class Content>
void Post(int cmd, const Content& content) {
  SendGameRequestPayloadFirst(cmd, content);
}

}  // namespace

void PokerRoomManager::BindControls() {
  Node& panel = node().At("Table/_panel");
  OnTap(panel, "_act/_btnFold", this, [this] {
    room_->Click();
    Send(TurnMove::Fold);
  });
  OnTap(panel, "_act/_btnCheck", this, [this] {
    room_->Click();
    Send(TurnMove::Check);
  });
  OnTap(panel, "_act/_btnCall", this, [this] {
    room_->Click();
    Send(TurnMove::Call);
  });
  OnTap(panel, "_act/_btnAllIn", this, [this] {
    room_->Click();
    Send(TurnMove::AllIn);
  });
  OnTap(panel, "_act/_btnRaise", this, [this] {
    room_->Click();
    OpenChooser();
  });
  OnTap(panel, "_act/_btnConfirm", this, [this] {
    room_->Click();
    ConfirmRaise();
  });
  Node& chooser = panel.At("_chooser");
  // The amount comes from the slider itself here, so SetChosen is told not to move it; the cast
  // drops any fraction of a coin.
  chooser.At<Slider>("_slider").onValueChanged.Connect(
      this, [this](double value) { SetChosen(static_cast<std::int64_t>(value), false); });
  // Shared by the five pot and maximum buttons. Their handlers keep a copy of it, since this local
  // is gone when BindControls returns; the pot and the limits are read at the tap, not at binding.
  const auto pot = [this](PotShare share) {
    room_->Click();
    SetChosen(PotAmount(share, totalPot_, chooser_), true);
  };
  OnTap(chooser, "_pot/_btnHalf", this, [pot] { pot(PotShare::Half); });
  OnTap(chooser, "_pot/_btnThree", this, [pot] { pot(PotShare::ThreeQuarters); });
  OnTap(chooser, "_pot/_btnPot", this, [pot] { pot(PotShare::Whole); });
  OnTap(chooser, "_pot/_btnMax", this, [pot] { pot(PotShare::AllIn); });
  // The maximum has a button in both groups because OpenChooser shows only one group at a time.
  OnTap(chooser, "_rates/_btnMax", this, [pot] { pot(PotShare::AllIn); });
  for (const int times : {2, 3, 5}) {
    OnTap(chooser, "_rates/_btnX" + std::to_string(times), this, [this, times] {
      room_->Click();
      SetChosen(MultipleAmount(times, chooser_), true);
    });
  }
  const auto step = [this](int sign) {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
    if (!room) return;
    room_->Click();
    SetChosen(std::clamp(chosen_ + sign * room->BetCoin(), chooser_.min, chooser_.max), true);
  };
  OnTap(chooser, "_btnPlus", this, [step] { step(1); });
  OnTap(chooser, "_btnMinus", this, [step] { step(-1); });
  // These toggles get no tap handler: a tick sends nothing by itself and is read by Chosen when
  // EvaluatePanel next runs.
  for (const Choice& choice : kChoices) {
    // One choice at a time; ticking it again clears it.
    panel.At<Toggle>(std::string("_wait/") + choice.toggle).SetGroup("poker-pre", true);
  }
  OnTap(node().At("Table"), "_btnHistory", this, [this] {
    room_->Click();
    ShowHistory();
  });

  Node& popups = node().At("CardPopups");
  Slider& buyIn = popups.At<Slider>("BuyIn/_box/_slider");
  buyIn.SetWholeNumbers(true);
  // Slider and buttons both end in UpdateBuyIn, which writes the step count back to the slider
  // silently, so that this handler is not set off again.
  buyIn.onValueChanged.Connect(this, [this](double steps) {
    buyInSteps_ = std::clamp(static_cast<int>(steps), 1, kBuyInSteps);
    UpdateBuyIn();
  });
  OnTap(popups, "BuyIn/_box/_btnPlus", this, [this] {
    room_->Click();
    buyInSteps_ = std::min(buyInSteps_ + 1, kBuyInSteps);
    UpdateBuyIn();
  });
  OnTap(popups, "BuyIn/_box/_btnMinus", this, [this] {
    room_->Click();
    buyInSteps_ = std::max(buyInSteps_ - 1, 1);
    UpdateBuyIn();
  });
  OnTap(popups, "BuyIn/_box/_btnAccept", this, [this] {
    room_->Click();
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
    // Closed before the room is checked, so the popup goes even when the room no longer exists and
    // nothing is sent.
    node().At<GAMES::GamePopupLayer>("CardPopups").Close();
    if (!room) return;
    // Three steps at a bet of 500 ask for 3 * 20 * 500 = 30,000. The product is 64-bit and is
    // capped below because the request's field is an int.
    const std::int64_t amount = buyInSteps_ * kBuyInStepBets * room->BetCoin();
    Post(Cmd::DonTay, Request::DonTayContent{.c = static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX))});
  });
  for (const char* button : {"BuyIn/_box/_btnClose", "BuyIn/_box/_btnCancel", "History/_box/_btnClose"}) {
    OnTap(popups, button, this, [this] {
      room_->Click();
      node().At<GAMES::GamePopupLayer>("CardPopups").Close();
    });
  }
}

// ---------------------------------------------------------------------------------------------------- The panel

Preselect PokerRoomManager::Chosen() const {
  const Node& wait = node().At("Table/_panel/_wait");
  for (const Choice& choice : kChoices) {
    const Node& toggle = wait.At(choice.toggle);
    // A hidden toggle does not count even if it is still ticked, so the answer depends on which
    // toggles are shown at the moment of the call.
    if (toggle.active() && toggle.Need<Toggle>().IsOn()) return choice.value;
  }
  return Preselect::None;
}

void PokerRoomManager::ClearPreselection() {
  Node& wait = node().At("Table/_panel/_wait");
  for (const Choice& choice : kChoices) wait.At<Toggle>(choice.toggle).SetOnSilently(false);
}

void PokerRoomManager::ResetPanel() {
  Node& panel = node().At("Table/_panel");
  SetVisible(panel, "_act", false);
  SetVisible(panel, "_wait", false);
  // Only a seated player is told to wait for the next hand; a watcher is left with an empty panel.
  SetVisible(panel, "_waitNextHand", seated_);
  ClearPreselection();
  CloseChooser();
}

void PokerRoomManager::ShowPanelLater() {
  const int own = OwnPn();
  if (own < 1 || !turn_) return;
  // EvaluatePanel reads the turn and the round when the delay ends, so it acts on the state of
  // that moment and not on the one that started the wait.
  Later(turn_->pn == own ? kOwnTurnDelay : kOtherTurnDelay, [this] { EvaluatePanel(); });
}

// The panel right after an own move: the waiting row with a fixed set of toggles, until
// EvaluatePanel fits them to the round.
void PokerRoomManager::FastActions() {
  Node& panel = node().At("Table/_panel");
  // The choice just carried out has to go, or EvaluatePanel would read it as made ahead for the
  // next turn. Closing the chooser matters likewise: while it counts as open, EvaluatePanel leaves
  // the own turn's panel untouched.
  ClearPreselection();
  CloseChooser();
  SetVisible(panel, "_act", false);
  SetVisible(panel, "_wait", true);
  SetVisible(panel, "_wait/_togCallAny", true);
  SetVisible(panel, "_wait/_togCheck", true);
  SetVisible(panel, "_wait/_togCheckOrFold", true);
  SetVisible(panel, "_wait/_togFold", false);
  SetVisible(panel, "_wait/_togCall", false);
  SetVisible(panel, "_wait/_togAllIn", false);
}

// Needs `round_` to be set, which EvaluatePanel checks first. With `keepChoice` a tick made ahead
// survives under the hidden waiting row.
void PokerRoomManager::ShowButtons(bool keepChoice) {
  Node& panel = node().At("Table/_panel");
  const Response::RoundInfoContent& round = *round_;
  const std::int64_t call = turn_ ? turn_->cco : 0;
  // With 3,000 left and 5,000 to call, the call and raise buttons are hidden and all in takes
  // their place. An exact match, 3,000 to 3,000, counts as all in too.
  const bool allInToCall = call >= OwnMoney();
  SetVisible(panel, "_wait", false);
  SetVisible(panel, "_act", true);
  SetVisible(panel, "_act/_btnFold", true);
  SetVisible(panel, "_act/_btnCheck", round.icch);
  SetVisible(panel, "_act/_btnCall", !round.icch && round.iccl && !allInToCall);
  SetText(panel, "_act/_btnCall/_txt", Tr("key_poker_call_coin", Money(call)));
  SetVisible(panel, "_act/_btnRaise", round.icr && !allInToCall);
  // The condition groups as (allInToCall || !icr) ? (iccl || icr) : false. While a raise is
  // possible and the money covers the call, the button stays hidden, as the chooser reaches the
  // maximum itself.
  SetVisible(panel, "_act/_btnAllIn", allInToCall || !round.icr ? round.iccl || round.icr : false);
  SetVisible(panel, "_act/_btnConfirm", false);
  if (!keepChoice) ClearPreselection();
}

void PokerRoomManager::Choose(Preselect choice) {
  Node& wait = node().At("Table/_panel/_wait");
  // Preselect::None matches no row of the table, so choosing it clears every toggle.
  for (const Choice& each : kChoices) wait.At<Toggle>(each.toggle).SetOnSilently(each.value == choice);
}

void PokerRoomManager::EvaluatePanel() {
  // Without a round, after an own fold, when the round's `ita` is set or once the hand has ended
  // there is nothing to choose, and the whole panel is put away.
  if (!round_ || folded_.contains(OwnPn()) || round_->ita || room_->endGame()) return ResetPanel();
  Node& panel = node().At("Table/_panel");
  SetVisible(panel, "_waitNextHand", false);
  const std::int64_t call = turn_ ? turn_->cco : 0;
  if (turn_ && turn_->pn == OwnPn()) {
    // The player is choosing his raise: the panel stays as he has it.
    if (chooserOpen_) return;
    const Preselect chosen = Chosen();
    // `callShown_` is the amount that stood on the call toggle when it was last drawn, so a tick
    // can be weighed against what the turn asks now.
    const TurnMove move = MoveFor(chosen, *round_, call, OwnMoney(), callShown_);
    if (move == TurnMove::Buttons) {
      // A call ticked for less than the turn asks is no call; another choice that the turn does not allow stays.
      if (chosen == Preselect::Call) Choose(Preselect::None);
      return ShowButtons(true);
    }
    // Nothing was chosen ahead, so the plain buttons come up; any other move left at this point is
    // sent at once without a tap.
    if (move == TurnMove::None) return ShowButtons(false);
    return Send(move);
  }
  // Another player acts: the choices that fit the own situation, and what the one made ahead becomes.
  const bool waiting = panel.At("_wait").active();
  // Must come before the lines below: they hide toggles, which Chosen then skips, and overwrite
  // `callShown_`, which is compared here. If the waiting row was not showing, old ticks are
  // ignored.
  const Preselect chosen = waiting ? CarriedOver(Chosen(), *round_, OwnMoney(), callShown_) : Preselect::None;
  SetVisible(panel, "_act", false);
  SetVisible(panel, "_wait", true);
  // With 4,000 to call and 3,500 left, a call would take everything, so the all in toggle replaces
  // both call and call any.
  const bool callsAll = round_->ncco >= OwnMoney();
  SetVisible(panel, "_wait/_togCallAny", !callsAll);
  SetVisible(panel, "_wait/_togAllIn", callsAll);
  SetVisible(panel, "_wait/_togFold", round_->iccl);
  SetVisible(panel, "_wait/_togCall", round_->iccl && !callsAll);
  SetVisible(panel, "_wait/_togCheck", !round_->iccl && round_->icch);
  SetVisible(panel, "_wait/_togCheckOrFold", !round_->iccl && round_->icch);
  SetText(panel, "_wait/_togCall", Tr("key_poker_call_coin", Money(round_->ncco)));
  // Kept for the next evaluation, which compares a ticked call with the amount the player saw.
  callShown_ = round_->ncco;
  Choose(chosen);
}

// Shared by the buttons and by a choice made ahead. The panel goes over to the waiting row at
// once, without waiting for an answer.
void PokerRoomManager::Send(TurnMove move) {
  const int pn = OwnPn();
  switch (move) {
    case TurnMove::Fold:
      if (pn > 0) Post(Cmd::Fold, Request::PlayerContent{.pn = pn});
      break;
    case TurnMove::Check:
      if (pn > 0) Post(Cmd::Check, Request::PlayerContent{.pn = pn});
      break;
    case TurnMove::Call: Post(Cmd::Call, Request::EmptyContent{}); break;
    case TurnMove::AllIn:
      if (pn > 0) {
        // There is no separate all in command here: it goes out as a raise of the whole own money,
        // capped to fit the int field.
        Post(Cmd::Raise, Request::RaiseContent{.cco = static_cast<int>(std::min<std::int64_t>(OwnMoney(), INT32_MAX))});
      }
      break;
    case TurnMove::None:
    // These are no moves: returning here skips FastActions, so the panel stays as it is.
    case TurnMove::Buttons: return;
  }
  FastActions();
}

void PokerRoomManager::OpenChooser() {
  // A second opening would throw the amount already chosen back to the smallest raise.
  if (chooserOpen_) return;
  chooserOpen_ = true;
  Node& panel = node().At("Table/_panel");
  Node& chooser = panel.At("_chooser");
  chooser.SetActive(true);
  Slider& slider = chooser.At<Slider>("_slider");
  // The range is set before the amount, and its upper end never falls below the lower, even when
  // `chooser_.max` is less than `chooser_.min`.
  slider.SetRange(static_cast<double>(chooser_.min), static_cast<double>(std::max(chooser_.min, chooser_.max)));
  SetChosen(chooser_.min, true);
  // Pot shares once there is a pot above the smallest raise; multiples of it before.
  const bool byPot = totalPot_ > 0 && chooser_.min < totalPot_;
  // A pot of 1,200 with a smallest raise of 400 shows the pot shares; a pot of 300 with the same
  // raise shows the multiples.
  SetVisible(chooser, "_pot", byPot);
  SetVisible(chooser, "_rates", !byPot);
  SetVisible(panel, "_act/_btnRaise", false);
  SetVisible(panel, "_act/_btnAllIn", false);
  SetVisible(panel, "_act/_btnConfirm", true);
}

void PokerRoomManager::CloseChooser() {
  chooserOpen_ = false;
  chosen_ = 0;
  SetVisible(node().At("Table/_panel"), "_chooser", false);
}

void PokerRoomManager::SetChosen(std::int64_t amount, bool moveSlider) {
  // With limits 400 and 5,000, 300 becomes 400 and 9,000 becomes 5,000. With a maximum of 250 the
  // upper limit is lifted to 400, since std::clamp needs its limits in order.
  chosen_ = std::clamp(amount, chooser_.min, std::max(chooser_.min, chooser_.max));
  Node& chooser = node().At("Table/_panel/_chooser");
  if (moveSlider) chooser.At<Slider>("_slider").SetValueSilently(static_cast<double>(chosen_));
  SetText(chooser, "_txtAmount", Money(chosen_));
}

void PokerRoomManager::ConfirmRaise() {
  // OnTurnWarning calls this too, so a closed chooser must do nothing; otherwise the warning would
  // raise for a player who never opened it.
  if (!chooserOpen_ || chosen_ < 1 || OwnPn() < 1) return;
  Post(Cmd::Raise, Request::RaiseContent{.cco = static_cast<int>(std::min<std::int64_t>(chosen_, INT32_MAX))});
  FastActions();
}

void PokerRoomManager::OnTurnWarning(int pn) {
  // The open choice goes a moment before the turn runs out.
  if (pn > 0 && pn == OwnPn()) ConfirmRaise();
}

// ---------------------------------------------------------------------------------------------------- Money

void PokerRoomManager::ShowBuyIn() {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  if (!room || !room_->ownUserSeated()) return;
  GAMES::GamePopupLayer& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
  // Showing it again would set the steps the player has already picked back to one.
  if (popups.IsShown("BuyIn")) return;
  Node& popup = *popups.Show("BuyIn");
  Slider& slider = popup.At<Slider>("_box/_slider");
  slider.SetRange(1, kBuyInSteps);
  buyInSteps_ = 1;
  SetText(popup, "_box/_txtContent", Tr("key_poker_bank_roll", Money(XarnUserManager::Instance().Me().Coin())));
  UpdateBuyIn();
}

void PokerRoomManager::UpdateBuyIn() {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  Node& popup = node().At("CardPopups/BuyIn");
  popup.At<Slider>("_box/_slider").SetValueSilently(buyInSteps_);
  // The price is worked out anew from the room's bet on each change, and shows 0 if the room is
  // gone.
  SetText(popup, "_box/_amount/_txtAmount", Money(room ? buyInSteps_ * kBuyInStepBets * room->BetCoin() : 0));
}

// Draws the current figures once and follows nothing, so code that changes them has to call it
// afterwards, as the pot results do after RecordWin.
void PokerRoomManager::ShowWallet() {
  Node& table = node().At("Table");
  SetText(table, "_wallet/_txtUserCurrentCoin",
          Tr("key_poker_current_coin", GAMES::FormatMoney(XarnUserManager::Instance().Me().Coin())));
  SetText(table, "_wallet/_txtUserWinCoin", Tr("key_poker_win_coin", GAMES::FormatMoney(ownWin_)));
  SetText(table, "_wallet/_txtUserBetCoin", Tr("key_poker_bet_coin", Money(ownTotalBet_)));
}

}  // namespace ZUVI::XARN::Poker
