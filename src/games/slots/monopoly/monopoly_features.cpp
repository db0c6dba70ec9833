#include "games/slots/monopoly/monopoly_features.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/prize_wheel.h"
#include "games/slots/monopoly/monopoly_machine.h"
#include "games/slots/monopoly/monopoly_pace.h"
#include "games/slots/monopoly/rules/monopoly_rules.h"

namespace ZUVI::XARN::MONOPOLY {
namespace {

constexpr char kAutoSpin[] = "key_slot_monopoly_system_auto_spin_reel_spin_bonus";
constexpr char kAutoCard[] = "key_slot_monopoly_system_auto_choose_free_spin_money";
constexpr char kNewCard[] = "key_slot_monopoly_free_spin_auto_choose_money";
constexpr char kFreePopupCounts[] = "key_slot_monopoly_free_spin_popup_countdown";
constexpr char kExtraLeft[] = "key_slot_monopoly_extra_free_spin_message";
constexpr char kBonusStarts[] = "key_slot_monopoly_message_notify_auto_play_mini_game";
constexpr char kBonusCloses[] = "key_slot_monopoly_message_notify_auto_off_mini_game";
/// What a hand holds: a spin of the wheel, or the two ends of the bonus.
constexpr const char* kHandSays[] = {"key_slot_monopoly_utility_bonus_pick_hand_item_1",
                                     "key_slot_monopoly_utility_bonus_pick_hand_item_2",
                                     "key_slot_monopoly_utility_bonus_pick_hand_item_3"};

constexpr float kTurns = 8;
constexpr char kBeckonTask[] = "beckon";
constexpr double kBeckonEvery = 3;    ///< The cards bob in turn this often...
constexpr double kBeckonStep = 0.25;  ///< ...one after another by this much.
constexpr double kWheelShows = 1;     ///< From a hand's opening to the wheel's showing...
constexpr double kWheelWaits = 2;     ///< ...and from then to its turning.

MonopolyMachine& Machine() { return *MonopolyMachine::instance(); }
SLOTS::SlotScreen& Screen() { return Machine().screen(); }
SLOTS::SlotSession& Session() { return Machine().session(); }

}  // namespace

void MonopolyFeatures::OnInstanceCreated() {
  // The strips and the wheel turn eight seconds each before they stand.
  node()
      .At<SLOTS::PrizeWheel>("Strip/Window")
      .Setup({.prizes = 8, .strip = true, .cell = 150, .turns = 4, .seconds = kTurns});
  node().At<SLOTS::PrizeWheel>("Utility/Wheel").Setup({.prizes = kWheelPrizes, .turns = 4, .seconds = kTurns});
  node()
      .At<SLOTS::PrizeWheel>("Extra/Window")
      .Setup({.prizes = 8, .strip = true, .cell = 150, .turns = 4, .seconds = kTurns});
  // A tap chooses once; the answer or a refusal frees the next.
  BindTap(node(), "OnStripSpin", this, [this] { chosen_ = true; });
  BindTap(node(), "OnHand", this, [this](Node& sender) {
    if (waiting_ || chosen_) return;
    pick_ = sender.name() == "Right" ? 2 : 1;
    chosen_ = true;
  });
  BindTap(node(), "OnMoneyCard", this, [this](Node& sender) {
    if (waiting_ || chosen_) return;
    pick_ = std::clamp(sender.name().back() - '0', 0, kCards - 1);
    chosen_ = true;
  });
  BindTap(node(), "OnTotalClose", this, [this] { closed_ = true; });
  BindTap(node(), "OnFreePopupClose", this, [this] {
    Screen().PlayTap();
    closed_ = true;
  });
  Session().onError.Connect(this, [this](const std::string&) {
    if (!waiting_) return;
    refused_ = errored_ = true;
    Session().StopWatch();
  });
}

Task MonopolyFeatures::Ask(int cmd, json::Value content, json::Object extra) {
  answered_ = refused_ = errored_ = false;
  waiting_ = true;
  if (Session().Send(cmd, std::move(content), extra)) {
    Session().WatchAnswer();
    co_await Until([this] { return answered_ || refused_; });
  } else {
    refused_ = true;
  }
  waiting_ = false;
}

void MonopolyFeatures::Abandon() {
  abandoned_ = true;
  // A countdown ends at once, and a request out is answered by nothing.
  chosen_ = true;
  if (waiting_) refused_ = true;
}

bool MonopolyFeatures::IsOpen() const {
  for (const char* panel : {"Strip", "Utility"}) {
    if (const Ref<Node> shown = node().Find(panel); shown && shown->IsActive()) return true;
  }
  return false;
}

Task MonopolyFeatures::GiveUp(Node& panel) {
  Log::Warn("Monopoly gave up its open bonus at a new login");
  SetText(node(), "Strip/Countdown", "");
  SetText(node(), "Utility/Countdown", "");
  panel.SetActive(false);
  co_await Curtain(false);
}

Task MonopolyFeatures::Countdown(std::string path, double seconds, bool* chosen) {
  // Whole seconds are shown, the first one rounded up; a choice ends the count at once.
  for (double left = seconds; left > 0 && !*chosen;) {
    const std::string text = Tr(path == "Cards/Countdown" ? kAutoCard : kAutoSpin, static_cast<int>(std::ceil(left)));
    if (!text.empty()) SetText(node(), path, text);
    const double step = left - std::ceil(left) + 1;
    const double by = World::Current().clock().real_time() + step;
    co_await Until([chosen, by] { return *chosen || World::Current().clock().real_time() >= by; });
    left -= step;
  }
  SetText(node(), path, "");
}

Task MonopolyFeatures::Curtain(bool open) {
  Node& curtain = node().At("Curtain");
  curtain.SetActive(true);
  Screen().Play(MonopolySound::curtain);
  if (const Ref<Animator> anim = curtain.Get<Animator>()) anim->SetTrigger(open ? "Close" : "Open");
  co_await Seconds(1);
  if (!open) curtain.SetActive(false);
}

// The prize strip, and the utility bonus or free spins that it may lead to.

void MonopolyFeatures::OnStrip(const MonopolyPrizeStripContent& record) {
  if (!waiting_ || strip_) return Log::Warn("Monopoly's prize strip answered with none asked for");
  if (!CheckPrizeStrip(record)) {
    Log::Warn("Monopoly dropped a prize strip that lands on no prize of it");
    refused_ = true;
  } else {
    strip_ = record;
    answered_ = true;
  }
  Session().StopWatch();
}

Task MonopolyFeatures::PrizeStrip() {
  abandoned_ = false;
  Screen().PlayMusic(Machine().sounds().bonusMusic);
  co_await Curtain(true);
  Node& panel = node().At("Strip");
  panel.SetActive(true);
  // Each cell shows what its prize holds now: the money collected of its note at this stake.
  for (int k = 0; k < static_cast<int>(std::size(kStripPrizes)); ++k) {
    const int prize = kStripPrizes[k];
    for (int copy = 0; copy < 5; ++copy) {
      const std::string cell = "Strip/Window/Disc/Cell" + std::to_string(copy * 8 + k);
      SetText(node(), cell + "/Amount", prize <= kTotalMoney ? Screen().Amount(Machine().Collected(prize)) : "");
    }
  }
  // A refused spin of the strip leaves it as the server holds it: the countdown, or the player, spins it again.
  for (;;) {
    Screen().ShowTimeCountdownNotification(Tr(kBonusStarts), kAutoSeconds);
    chosen_ = false;
    co_await Countdown("Strip/Countdown", kAutoSeconds, &chosen_);
    if (abandoned_) co_return co_await GiveUp(panel);
    strip_.reset();
    Screen().Play(MonopolySound::strip);
    co_await Ask(MonopolyCmd::kPrizeStrip, json::ToValue(MonopolyEmptyContent{}));
    if (strip_) break;
    if (abandoned_) co_return co_await GiveUp(panel);
    if (!errored_) {
      Log::Warn("Monopoly's prize strip could not be played: the spin that won it ends");
      panel.SetActive(false);
      co_return co_await Curtain(false);
    }
    Log::Warn("Monopoly's prize strip was refused: it is spun again");
  }
  // The strip lands on the server's prize, whatever cell runs past it.
  co_await node().At<SLOTS::PrizeWheel>("Strip/Window").SpinTo(*StripIndexOf(strip_->sbid));
  co_await Seconds(kFeatureEnd);
  // The strip's prize is the server's already; only the utility bonus that it leads to would ask for more.
  if (abandoned_ && strip_->bgcp == Feature::kUtility) co_return co_await GiveUp(panel);
  panel.SetActive(false);
  Machine().round().SetFreeSpins(strip_->fs);
  switch (strip_->bgcp) {
    case Feature::kUtility: co_await Utility(); break;
    case Feature::kFreeSpins:
      co_await Curtain(false);
      co_await Machine().WinFreeSpins();
      break;
    default: {
      const std::int64_t prize = Machine().Collected(strip_->sbid);
      co_await Curtain(false);
      co_await ShowTotal(Tr("key_slot_monopoly_win_reel_spin_bonus", Screen().Amount(prize)));
      Machine().ShowWin(prize);
      break;
    }
  }
  Screen().PlayMusic(Machine().round().freeMode() ? Machine().sounds().freeSpinMusic : Machine().sounds().mainMusic);
}

void MonopolyFeatures::OnUtility(const MonopolyUtilityContent& record) {
  if (!waiting_ || utility_) return Log::Warn("Monopoly's utility bonus opened with none asked for");
  CheckUtility(record) ? (utility_ = record, answered_ = true) : refused_ = true;
  Session().StopWatch();
}

void MonopolyFeatures::OnPickHand(const MonopolyPickHandContent& record) {
  if (!waiting_ || hand_) return Log::Warn("Monopoly had no hand picked for an answer");
  CheckPickHand(record) ? (hand_ = record, answered_ = true) : refused_ = true;
  Session().StopWatch();
}

Task MonopolyFeatures::Utility() {
  utility_.reset();
  co_await Ask(MonopolyCmd::kUtility, json::ToValue(MonopolyEmptyContent{}));
  // The server holds the bonus that the strip won: a refused opening is asked for again a moment later.
  while (!utility_ && !abandoned_ && errored_) {
    Log::Warn("Monopoly's utility bonus was refused: it is asked for again");
    co_await Seconds(kAskAgain);
    if (abandoned_) break;
    co_await Ask(MonopolyCmd::kUtility, json::ToValue(MonopolyEmptyContent{}));
  }
  if (!utility_ || abandoned_) {
    co_await Curtain(false);
    co_return;
  }
  Node& panel = node().At("Utility");
  panel.SetActive(true);
  for (int k = 0; k < 4; ++k)
    SetText(panel, "Wheel/Disc/Prize" + std::to_string(k) + "/Amount", Screen().Amount(utility_->wcoins[k]));
  SetText(panel, "Purse/Coins/Value", Screen().Amount(Screen().Coins()));
  SetText(panel, "Purse/Stake/Value", Screen().Amount(Machine().Stake()));
  SetText(panel, "Total", Screen().Amount(utility_->micoin));
  std::int64_t total = utility_->micoin;
  for (;;) {
    SetVisible(panel, "Left/Open", false);
    SetVisible(panel, "Right/Open", false);
    SetPicture(panel, "Head", "mo_head");
    panel.At("Head").SetScale(Vec3(1, 1, 1));
    SetInteractable(panel, "Left", true);
    SetInteractable(panel, "Right", true);
    SetText(panel, "Said", "");
    chosen_ = false;
    pick_ = -1;
    co_await Countdown("Utility/Countdown", kAutoSeconds, &chosen_);
    if (abandoned_) break;
    // Left alone, a hand is picked for the player; the server alone says what it holds.
    if (pick_ < 0) pick_ = World::Current().random().Chance(0.5) ? 1 : 2;
    chosen_ = true;
    hand_.reset();
    co_await Ask(MonopolyCmd::kPickHand, json::ToValue(MonopolyEmptyContent{}));
    if (abandoned_) break;
    // A refused hand leaves the bonus as the server holds it: the hands open again to a new countdown.
    if (!hand_ && errored_) continue;
    if (!hand_) break;
    Screen().Play(MonopolySound::hand);
    // The figure opens its mouth, and turns to the right hand when that one is opened.
    SetInteractable(panel, "Left", false);
    SetInteractable(panel, "Right", false);
    SetPicture(panel, "Head", "mo_head_open");
    panel.At("Head").SetScale(Vec3(pick_ == 2 ? -1 : 1, 1, 1));
    SetVisible(panel, pick_ == 2 ? "Right/Open" : "Left/Open", true);
    SetText(panel, "Said", Tr(kHandSays[hand_->sbid - 1]));
    total = hand_->micoin;
    if (hand_->sbid != 1) {
      SetText(panel, "Total", Screen().Amount(total));
      Screen().ShowTimeCountdownNotification(Tr(kBonusCloses), 3);
      co_await Seconds(3);
      break;
    }
    co_await Seconds(kWheelShows + kWheelWaits);
    co_await panel.At<SLOTS::PrizeWheel>("Wheel").SpinTo(hand_->spii - 1);
    SetText(panel, "Total", Screen().Amount(total));
    co_await Seconds(1);
    if (abandoned_) break;
  }
  if (abandoned_) co_return co_await GiveUp(panel);
  panel.SetActive(false);
  co_await Curtain(false);
  co_await ShowTotal(Tr("key_slot_monopoly_win_utility_bonus", Screen().Amount(total)));
  Machine().ShowWin(total);
}

// Free spins: a money card before each, and the extra spins.

void MonopolyFeatures::OnCards(const MonopolyMoneyCardsContent& record) {
  if (!waiting_ || cards_) return Log::Warn("Monopoly's money cards answered with none turned");
  CheckMoneyCards(record) ? (cards_ = record, answered_ = true) : refused_ = true;
  Session().StopWatch();
}

Task MonopolyFeatures::FreeSpinPopup(int spins) {
  Node& popup = node().At("FreePopup");
  popup.SetActive(true);
  SetText(popup, "Box/Count", std::to_string(spins));
  SetText(popup, "Box/Message", "");
  // Its close is shown at once, and answers after the popup's first second.
  SetInteractable(popup, "Box/Close", false);
  co_await Seconds(kFreePopupIn);
  SetInteractable(popup, "Box/Close", true);
  closed_ = false;
  for (int left = kFreePopupSeconds; left > 0 && !closed_; --left) {
    SetText(popup, "Box/Message", Tr(kFreePopupCounts, left));
    const double by = World::Current().clock().game_time() + 1;
    co_await Until([this, by] { return closed_ || World::Current().clock().game_time() >= by; });
  }
  SetInteractable(popup, "Box/Close", false);
  co_await Seconds(kFreePopupOut);
  popup.SetActive(false);
}

Task MonopolyFeatures::MoneyCards(double seconds, bool newChoice) {
  Node& panel = node().At("Cards");
  panel.SetActive(true);
  if (newChoice) Screen().ShowNotification(Tr(kNewCard));
  SetText(panel, "Spins", std::to_string(Machine().round().freeSpins()));
  for (int k = 0; k < kCards; ++k) {
    SetVisible(panel, "Deck/Card" + std::to_string(k) + "/Face", false);
    SetVisible(panel, "Deck/Card" + std::to_string(k) + "/Chosen", false);
  }
  abandoned_ = false;
  Start(CardsBeckon(), kBeckonTask);
  // A refused card leaves the cards as the server holds them: the countdown, or the player, turns one again.
  for (;;) {
    chosen_ = false;
    pick_ = -1;
    co_await Countdown("Cards/Countdown", seconds, &chosen_);
    if (pick_ < 0) pick_ = World::Current().random().Int(0, kCards);
    chosen_ = true;
    cards_.reset();
    co_await Ask(MonopolyCmd::kMoneyCard, json::ToValue(MonopolyMoneyCardContent{.itx = pick_}),
                 {{kItemMoneyKey, pick_}});
    if (cards_ || abandoned_ || !errored_) break;
    Log::Warn("Monopoly's money card was refused: a card is turned again");
  }
  Stop(kBeckonTask);
  if (!cards_) {
    panel.SetActive(false);
    co_return;
  }
  // The card turned first, then the others left to right.
  Screen().Play(MonopolySound::card);
  const auto reveal = [&](int k) {
    const std::string card = "Deck/Card" + std::to_string(k);
    SetPicture(panel, card + "/Face", "mo_card_" + std::to_string(cards_->rd[k]));
    SetVisible(panel, card + "/Face", true);
    SetVisible(panel, card + "/Chosen", k == cards_->itx);
  };
  reveal(cards_->itx);
  co_await Seconds(0.5);
  for (int k = 0; k < kCards; ++k) {
    if (k == cards_->itx) continue;
    reveal(k);
    co_await Seconds(0.25);
  }
  co_await Seconds(0.5);
  SetPicture(node(), "FreeFooter/Card", "mo_card_" + std::to_string(cards_->rd[cards_->itx]));
  SetVisible(node(), "FreeFooter/Card", true);
  panel.SetActive(false);
  Machine().CardTurned();
}

Task MonopolyFeatures::CardsBeckon() {
  // While the choice waits the cards bob in turn, left to right, every few seconds.
  for (;;) {
    for (int k = 0; k < kCards; ++k) {
      PunchScale(node().At("Cards/Deck/Card" + std::to_string(k)), 0.12f, 0.35f);
      co_await Seconds(kBeckonStep);
    }
    co_await Seconds(kBeckonEvery - kCards * kBeckonStep);
  }
}

void MonopolyFeatures::OnExtraSpins(const MonopolyExtraSpinsContent& record) {
  if (!waiting_ || extra_) return Log::Warn("Monopoly's extra spins answered with none asked for");
  CheckExtraSpins(record) ? (extra_ = record, answered_ = true) : refused_ = true;
  Session().StopWatch();
}

Task MonopolyFeatures::ExtraSpins() {
  Node& panel = node().At("Extra");
  panel.SetActive(true);
  extra_.reset();
  co_await Ask(MonopolyCmd::kExtraSpins, json::ToValue(MonopolyEmptyContent{}));
  if (!extra_) {
    panel.SetActive(false);
    Machine().round().LeaveExtraMode();
    co_return;
  }
  Machine().round().AddExtraSpins(extra_->sbid);
  // The strip stops on a cell that shows the server's number; the others run past with numbers of their own, 20 and 50
  // among them, which stand on a large cell as every number from 20 does.
  Random& random = World::Current().random();
  for (int cell = 0; cell < 40; ++cell) {
    int number = extra_->sbid;
    if (cell % 8 != 3) {
      const int draw = random.Int(1, 7);
      number = draw == 5 ? 20 : draw == 6 ? 50 : random.Int(1, 20);
    }
    const std::string path = "Window/Disc/Cell" + std::to_string(cell);
    SetText(panel, path + "/Text", std::to_string(number));
    SetPicture(panel, path, number > 19 ? "mo_extra_cell_big" : "mo_extra_cell");
  }
  Screen().Play(MonopolySound::strip);
  co_await panel.At<SLOTS::PrizeWheel>("Window").SpinTo(3);
  Screen().ShowNotification(Tr(kExtraLeft, Machine().round().extraSpins()));
  co_await Seconds(1);
  panel.SetActive(false);
}

Task MonopolyFeatures::ShowTotal(std::string text) {
  Node& dialog = node().At("TotalDialog");
  dialog.SetActive(true);
  SetText(dialog, "Box/Text", text);
  closed_ = false;
  for (int left = static_cast<int>(kTotalShown); left > 0 && !closed_; --left) {
    SetText(dialog, "Box/Countdown",
            Tr("key_slot_monopoly_message_notify_auto_off_effect") + " " + std::to_string(left) + "s");
    co_await RealSeconds(1);
  }
  dialog.SetActive(false);
}

ZUVI_SCRIPT(MonopolyFeatures)

}  // namespace ZUVI::XARN::MONOPOLY
