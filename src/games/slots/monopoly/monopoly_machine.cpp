#include "games/slots/monopoly/monopoly_machine.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/bet_drop_up.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/rules/ways.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/lockitlink/helpers/machine_keys.h"
#include "games/slots/lockitlink/helpers/short_amount.h"
#include "games/slots/monopoly/monopoly_features.h"
#include "games/slots/monopoly/monopoly_pace.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::MONOPOLY {
namespace {

const XarnBaseConfig& Config() { return Service<XarnGameConfigManager>().Config.Monopoly; }
/// The win settings that this machine reads are those of the adapter's RongVang entry; its least coins ThanTai's.
const XarnBaseConfig& WinConfig() { return Service<XarnGameConfigManager>().Config.RongVang; }
MonopolyFeatures& Features() { return *MonopolyFeatures::instance(); }

constexpr char kGame[] = "monopoly";
const SLOTS::ScreenKeys kKeys = SLOTS::MessageKeys(kGame);
constexpr char kChangeBet[] = "key_slot_monopoly_message_change_bet_amount";
constexpr char kAutoOffForFeature[] = "key_slot_monopoly_message_notify_auto_off_effect";
constexpr float kSeriesWinSeconds = 2;

std::vector<int> BetAmounts() { return SLOTS::BetListOf(Config().ListBet, {5, 10, 20, 50, 100, 200}); }

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(WinConfig());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  // The big win's amount counts its five seconds, and only then does the dialog count down to its close, in itself;
  // closed while it counts, it shows its whole amount and starts its countdown at once.
  features.popups.fixedCount = kBigWinCount;
  features.popups.countdownAfterCount = kBigWinCountdown;
  features.popups.closeEndsCountFirst = true;
  features.popups.canCloseAfter = 0;
  features.popups.countdown = kAutoOffForFeature;
  // A new amount rolls to it in 10.5 s; an amount that stays climbs again from 2 % below over 40 s.
  features.jackpots.counting = SLOTS::JackpotCounting::Roll;
  features.jackpots.rollSeconds = 10.5;
  features.jackpots.idleSeconds = 40;
  features.jackpots.idlePercent = 2;
  // The mark goes to a tier whose least bet the credit passes, not one it only equals.
  features.jackpots.marksAbove = true;
  features.jackpots.countSeconds = 10;
  features.jackpots.dialogSeconds = 16;
  features.jackpots.countdown = kAutoOffForFeature;
  features.feeds.honourKeys = {"key_slot_monopoly_vinhdanh_minigame", "key_slot_monopoly_vinhdanh_freespin",
                               "key_slot_monopoly_vinhdanh_win_normal", "key_slot_monopoly_vinhdanh_win_normal",
                               "key_slot_monopoly_vinhdanh_win_normal"};
  features.feeds.honourDelay = 8;
  // Each list keeps its last 51 lines.
  features.feeds.mostSpecial = features.feeds.mostNormal = 51;
  return {.sounds = kMonopolySounds,
          // A socket opened again while the board is on logs in again for Monopoly, naming the language.
          .session = {.host = {.sound = GAMES::SoundOwner::Store,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::CallBack},
                      .lateAnswerHidesPopup = true,
                      .reloginAs = XarnGameType::Monopoly,
                      .reloginWithLanguageName = true},
          .startUp = {.intro = false},
          .features = features,
          .tiers = SLOTS::TiersOf(wins),
          .spinCmd = MonopolyCmd::kSpin,
          .nextSpinSeconds = kNextSpin,
          .keepsSound = true,
          .leastCoinsAtPlay = false};
}

/// Five reels of four rows that drop into place; the running strip shows six plain symbols.
SLOTS::ReelProfile MonopolyReels() {
  return SLOTS::DroppingReels(kReels, kRows, 138, 96, 2600, 384, "mo_", kFillerFirst, kFillerLast);
}

}  // namespace

void MonopolyMachine::OnInstanceCreated() {
  // Every handler goes in at once: nothing that the server sends in the scene's first frames is lost.
  XarnGameEventManager::Instance().RemoveAllCommand();
  RegisterCommands();
  bet_ = SLOTS::BetLadder({kBetRate}, BetAmounts());
  // A stake equal to the coins may be chosen and spun; spins owed go whatever the coins.
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost, .spin = SLOTS::CoinTest::AtMost, .lower = SLOTS::CoinTest::AtMost});
  // The bet and the win count in half a second, the coins in one.
  SLOTS::ScreenProfile bar = SLOTS::AmountBarScreen(kGame, 0.5, 0);
  bar.coinsSeconds = 1;
  Setup(Profile(), std::move(bar),
        {.clearWins = [this] { ResetCells(); },
         .featureOn = [this] { return round_.SpinOwed() || round_.freeMode() || round_.extraMode(); }},
        bet_);
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::Monopoly, .rulesInPortalPopup = true},
      {.tap = [this] { screen().PlayTap(); },
       .pays = [](int symbol) { return SLOTS::PaysText(MonopolyPayTable(), symbol, kReels, 3); },
       .symbols = kSymbolCount});
  Bind();
}

void MonopolyMachine::RegisterCommands() {
  session().On<MonopolyFirstInfoContent>(MonopolyCmd::kFirstInfo, [this](const MonopolyFirstInfoContent& record) {
    firstInfo_ = CheckFirstInfo(record);
    if (!firstInfo_) Log::Warn("Monopoly dropped an entry information without a saved spin it can restore");
    hasFirstInfo_ = true;
  });
  OnResult<MonopolySpinResultContent>(MonopolyCmd::kSpinResult,
                                      [this](const MonopolySpinResultContent& record) { return ReadResult(record); });
  session().On<MonopolyPrizeStripContent>(MonopolyCmd::kPrizeStrip, [](const MonopolyPrizeStripContent& record) {
    if (MonopolyFeatures* features = MonopolyFeatures::instance()) features->OnStrip(record);
  });
  session().On<MonopolyUtilityContent>(MonopolyCmd::kUtility, [](const MonopolyUtilityContent& record) {
    if (MonopolyFeatures* features = MonopolyFeatures::instance()) features->OnUtility(record);
  });
  session().On<MonopolyPickHandContent>(MonopolyCmd::kPickHand, [](const MonopolyPickHandContent& record) {
    if (MonopolyFeatures* features = MonopolyFeatures::instance()) features->OnPickHand(record);
  });
  session().On<MonopolyMoneyCardsContent>(MonopolyCmd::kMoneyCard, [](const MonopolyMoneyCardsContent& record) {
    if (MonopolyFeatures* features = MonopolyFeatures::instance()) features->OnCards(record);
  });
  session().On<MonopolyExtraSpinsContent>(MonopolyCmd::kExtraSpins, [](const MonopolyExtraSpinsContent& record) {
    if (MonopolyFeatures* features = MonopolyFeatures::instance()) features->OnExtraSpins(record);
  });
}

void MonopolyMachine::Bind() {
  // Logged in again after a reconnection: the lost connection's popup goes.
  session().onRelogged.Connect(this, [this] {
    // The server settles a strip or a utility bonus left open at the login, so the board is given up here too.
    if (MonopolyFeatures* features = MonopolyFeatures::instance()) features->Abandon();
    screen().popups().HideAll();
    AfterRelogin();
    screen().UpdateGUI();
  });
  // A bet change asks first; its yes clears the meters.
  BindTap(node(), "OnBetPlus", this, [this] { AskBetChange(bet_.NextBetIndex()); });
  BindTap(node(), "OnBetMinus", this, [this] { AskBetChange(bet_.PreviousBetIndex()); });
  BindTap(node(), "OnMax", this, [this] { AskBetChange(bet_.LastBetIndex()); });
  // The list of bet levels opens over the bet, and a level chosen there asks first as the steppers do.
  BindTap(node(), "OnDropUp", this, [this] { ToggleBetList(); });
  betList().onBet.Connect(this, [this](int index) {
    betList().Close();
    AskBetChange(index);
  });
  BindTap(node(), "OnChangeBetOk", this, [this] {
    screen().popups().Close();
    if (pendingBet_ < 0 || !cycle().IsIdle()) return;
    screen().ChangeBet(0, std::exchange(pendingBet_, -1));
    ShowMeters(false);
  });
}

SLOTS::BetDropUp& MonopolyMachine::betList() const { return node().At<SLOTS::BetDropUp>("DropUp"); }

void MonopolyMachine::ToggleBetList() {
  screen().PlayTap();
  SLOTS::BetDropUp& list = betList();
  if (!list.IsOpen() && (!cycle().IsIdle() || !screen().IsGuiEnabled() || screen().IsAutoSpin())) return;
  list.SetChoices(bet_, [this](std::int64_t bet) { return screen().Amount(bet); });
  list.Toggle();
}

void MonopolyMachine::AskBetChange(int index) {
  screen().PlayTap();
  if (!cycle().IsIdle() || !screen().IsGuiEnabled() || index == bet_.betIndex()) return;
  // The stake of the level is what the coins must cover; otherwise the top-up is offered, and the bet stays.
  if (!bet_.CanAfford(0, index, screen().Coins())) {
    return screen().Show(SLOTS::PopupRole::TopUp, Tr(kKeys.notEnoughToBet));
  }
  const std::string question = Tr(kChangeBet);
  if (question.empty()) return;
  pendingBet_ = index;
  screen().popups().Show("ChangeBet", question);
}

void MonopolyMachine::OnStarted() {
  reels().Build(MonopolyReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [this](int) { screen().Play(sounds().reelStop); });
  ShowMeters(false);
  // What each note's collection is worth when the strip pays it, in stakes.
  SetText(node(), "Help/Box/PanelScroll/Content/Page0/Collect",
          Tr("key_slot_monopoly_tutorial_collect_money_3", "20 x5, 50 x10, 100 x15, 200 x20, 500 x50"));
}

std::int64_t MonopolyMachine::Collected(int kind) const {
  if (!spin_) return 0;
  const auto found = spin_->collected.find(kind);
  return found == spin_->collected.end() ? 0 : found->second;
}

bool MonopolyMachine::HoldsFeature() const {
  const MonopolyFeatures* features = MonopolyFeatures::instance();
  return features && features->IsOpen();
}

void MonopolyMachine::Resume() {
  // A visit starts from nothing: what an earlier visit, or another account, left is not kept.
  spin_.reset();
  flags = {};
  cardTurned_ = false;
  round_.Enter(firstInfo_ ? firstInfo_->freeSpins : 0, firstInfo_ ? firstInfo_->extraSpins : 0);
  if (firstInfo_ && round_.SpinOwed()) {
    // The spins owed go at their stake, whatever the coins.
    if (const std::optional<int> index =
            MonopolyBets({bet_.bets().begin(), bet_.bets().end()}).IndexOfStake(firstInfo_->stake)) {
      bet_.Choose(0, *index);
    } else {
      Log::Warn("Monopoly's saved stake of {} is none of the list: the first one stands", firstInfo_->stake);
    }
  }
  screen().UpdateCoinAndLineUI();
  screen().UpdateGUI();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  const std::int64_t least = Service<XarnGameConfigManager>().Config.ThanTai.MinXuPlayGame;
  if (!round_.SpinOwed()) {
    if (screen().Coins() < least && !Tr(kKeys.minimumCoins).empty()) {
      screen().Show(SLOTS::PopupRole::Error, Tr(kKeys.minimumCoins, screen().Amount(least)));
    }
    return;
  }
  ShowFreeMode(true);
  screen().SetGuiButtonState(false);
  if (round_.extraMode() && firstInfo_->card) {
    SetPicture(node(), "FreeFooter/Card", "mo_card_" + std::to_string(firstInfo_->cardValue));
    SetVisible(node(), "FreeFooter/Card", true);
  }
  Start(
      [this]() -> Task {
        // Extra spins owed go first and need no card; free spins each turn one.
        if (round_.extraMode()) {
          SetVisible(node(), "ExtraFooter", true);
          co_await Seconds(kNextSpin);
        } else {
          co_await WinFreeSpins();
        }
        cycle().Spin();
      },
      "resume");
}

// The cells.

void MonopolyMachine::ShowWin(std::int64_t won) {
  flags.won = won;
  screen().UpdateWiningAmount();
}

void MonopolyMachine::Light(int column, int row, bool on) {
  if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(on);
  if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>()) anim->SetTrigger(on ? "Win" : "Idle");
}

void MonopolyMachine::ResetCells() {
  Stop("groups");
  SetVisible(node(), "Result", false);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Node& cell = reels().CellAt(column, row);
      Light(column, row, false);
      SetVisible(cell, "Tall", false);
      SetVisible(cell, "Money", false);
      SetVisible(cell, "Picture", true);
    }
  }
}

void MonopolyMachine::ShowMeters(bool collected) {
  for (int kind = 1; kind <= kMoneyKinds; ++kind) {
    const std::optional<int> meter = MeterOf(kind);
    if (!meter) continue;
    const std::string path = "Meters/Meter" + std::to_string(*meter);
    const std::int64_t amount = collected ? Collected(kind) : 0;
    SetVisible(node(), path + "/Lit", amount > 0);
    SetText(node(), path + "/Value", SLOTS::ShortAmount(amount, 1000));
  }
}

void MonopolyMachine::ShowFreeMode(bool on) {
  SetPicture(node(), "Background", on ? "mo_background_free" : "mo_background");
  SetVisible(node(), "FreeFooter", on);
  if (!on) SetVisible(node(), "ExtraFooter", false), SetVisible(node(), "FreeFooter/Card", false);
  SetText(node(), "FreeFooter/Count", std::to_string(round_.freeSpins()));
  // The series' win rolls to what it has come to in 2 s.
  GAMES::CountingLabel& total = GAMES::CountingLabel::On(node().At("FreeFooter/Total"));
  if (on) {
    total.CountTo(round_.won() * screen().profile().rate, kSeriesWinSeconds, 0, {.tick = screen().profile().countTick});
  } else {
    total.Show(0);
  }
  SetText(node(), "ExtraFooter/Count", std::to_string(round_.extraSpins()));
}

// The request.

bool MonopolyMachine::RequestSpin() {
  // Spins owed go whatever the coins, at the stake that won them; none goes once none is owed.
  const bool owed = round_.SpinOwed();
  if ((round_.freeMode() || round_.extraMode()) && !owed) return false;
  if (!owed && !screen().CheckCoinsForSpin()) return false;
  const std::int64_t stake = Stake();
  if (!session().Send(MonopolyCmd::kSpin, MonopolySpinContent{.bm = stake}, {{kBetMoneyKey, stake}})) return false;
  session().WatchAnswer();
  flags.jackpot = false;
  cardTurned_ = false;
  ResetCells();
  betList().Close();
  screen().Play(MonopolySound::spin);
  screen().SetGuiButtonState(false);
  if (!owed) {
    settings().Save(profile().keepsSound);
    ShowWin(0);
  }
  reels().StartSpin();
  return true;
}

bool MonopolyMachine::ReadResult(const MonopolySpinResultContent& record) {
  Checked<MonopolySpin> checked = CheckSpin(record, World::Current().random());
  if (!checked.value) {
    Log::Warn("Monopoly dropped a spin result: {}", checked.refused);
    return false;
  }
  spin_ = std::move(checked.value);
  round_.Spun(*spin_);
  return true;
}

Task MonopolyMachine::Land() {
  reels().Land(spin_->symbols, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  co_await Until([this] { return !reels().IsMoving(); });
  // The tall figures stand over the cells they fill, and the notes lie on theirs.
  const float pitch = reels().profile().rowPitch;
  for (const Stack& stack : Stacks(spin_->symbols)) {
    Node& cell = reels().CellAt(stack.column, stack.row);
    Node& tall = cell.At("Tall");
    tall.SetActive(true);
    tall.Need<UiRect>().SetSize(Vec2(reels().profile().columnPitch - 8, pitch * static_cast<float>(stack.rows) - 8));
    tall.SetPosition(0, -pitch * static_cast<float>(stack.rows - 1) / 2);
    SetPicture(tall, "Icon", "mo_symbol_" + std::to_string(stack.symbol));
    for (int row = stack.row; row < stack.row + stack.rows; ++row) {
      SetVisible(reels().CellAt(stack.column, row), "Picture", false);
    }
  }
  bool notes = false;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int kind = spin_->money.At(column, row);
      const bool shown = MeterOf(kind).has_value();
      SetVisible(reels().CellAt(column, row), "Money", shown);
      if (shown) SetPicture(reels().CellAt(column, row), "Money", "mo_money_" + std::to_string(kind));
      notes = notes || shown;
    }
  }
  if (notes) screen().Play(MonopolySound::money);
  ShowMeters(true);
  if (round_.freeMode() || round_.extraMode()) {
    ShowFreeMode(true);
  } else {
    ShowWin(round_.won());
  }
  cycle().AddToChain(spin_->won);
}

// The stages.

Task MonopolyMachine::ShowGroups() {
  // Each winning symbol in turn, with its ways from the leftmost reel.
  for (const SLOTS::SymbolGroup& group : spin_->groups) {
    const SLOTS::WaysWin ways = SLOTS::WaysOf(spin_->symbols, group.symbol, MonopolyLineRules());
    for (const SLOTS::Cell& cell : ways.cells) Light(cell.column, cell.row, true);
    if (group.symbol == 4) screen().Play(MonopolySound::dog);
    if (group.symbol == 2) screen().Play(MonopolySound::man);
    screen().Play(sounds().winLine);
    SetVisible(node(), "Result", true);
    SetText(node(), "Result/Lines", Tr("key_slot_monopoly_result_ways", std::max<std::int64_t>(ways.ways, 1)));
    SetText(node(), "Result/Coins", screen().Amount(group.coins));
    co_await Seconds(kGroupShown);
    for (const SLOTS::Cell& cell : ways.cells) Light(cell.column, cell.row, false);
    co_await Seconds(kGroupStep - kGroupShown);
  }
  SetVisible(node(), "Result", false);
}

Task MonopolyMachine::ShowJackpot() {
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (spin_->symbols.At(column, row) == kJackpot) Light(column, row, true);
    }
  }
  co_await Seconds(kJackpotLit);
  ResetCells();
  flags.jackpot = false;
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(flags.jackpotWon);
  screen().UpdateGUI();
}

Task MonopolyMachine::Feature() {
  // Extra spins owed at entry with no free spins left are a free run of their own: the last of them leaves extra
  // mode below, and the run must still end in its total and the base game.
  const bool inFreeRun = round_.freeMode() || round_.extraMode();
  switch (spin_->feature) {
    case Feature::kPrizeStrip: co_await Features().PrizeStrip(); break;
    case Feature::kFreeSpins:
      if (round_.extraMode()) round_.LeaveExtraMode(), SetVisible(node(), "ExtraFooter", false);
      if (!round_.freeMode()) {
        co_await WinFreeSpins();
      } else {
        co_await Features().MoneyCards(kCardSeconds, true);
      }
      break;
    case Feature::kExtraSpins:
      round_.EnterExtraMode();
      co_await Features().ExtraSpins();
      extraDrawn_ = true;
      ShowFreeMode(true);
      SetVisible(node(), "ExtraFooter", true);
      break;
    default:
      if (round_.extraMode() && round_.extraSpins() <= 0) {
        round_.LeaveExtraMode();
        SetVisible(node(), "ExtraFooter", false);
      }
      break;
  }
  // A free run goes on by itself after every feature inside it: a strip or its utility bonus brings no card, so the
  // next spin's card is turned now.
  if (round_.freeMode() && !round_.extraMode() && round_.SpinOwed() && !cardTurned_) {
    co_await Features().MoneyCards(kCardSeconds, true);
  }
  // No spin left of a free run: its total, and the table back to its base game.
  if ((inFreeRun || round_.freeMode() || round_.extraMode()) && !round_.SpinOwed()) {
    screen().Play(sounds().bonusRoundEnd);
    co_await Features().ShowTotal(
        Tr("key_slot_monopoly_win_free_spin", screen().Amount(round_.won()), round_.spinsInRun()));
    EndFreeSpins();
  }
}

Task MonopolyMachine::WinFreeSpins() {
  round_.EnterFreeMode();
  co_await Seconds(1);
  ShowFreeMode(true);
  screen().PlayMusic(sounds().freeSpinMusic);
  co_await Seconds(1);
  co_await Features().FreeSpinPopup(round_.freeSpins());
  if (round_.SpinOwed()) co_await Features().MoneyCards(kFirstCardSeconds, false);
}

void MonopolyMachine::EndFreeSpins() {
  ShowWin(round_.won());
  round_.EndFreeMode();
  ShowFreeMode(false);
  screen().PlayMusic(sounds().mainMusic);
}

std::vector<SLOTS::SpinStage> MonopolyMachine::Stages() {
  return {{"presentation",
           {},
           [this]() -> Task {
             // The groups light one after another beside what follows, until the next spin puts them out.
             if (!spin_->groups.empty()) Start(ShowGroups(), "groups");
             co_await Seconds(PresentationSeconds());
           }},
          {"jackpot", [this] { return flags.jackpot; }, [this] { return ShowJackpot(); }},
          {"big win",
           [this] {
             // A big win from exactly its multiple of the stake, outside free and extra spins.
             return !round_.freeMode() && !round_.extraMode() && spin_->won > 0 &&
                    spin_->won >= Stake() * SLOTS::WinSettingsOf(WinConfig()).normal.XTimeWinXu;
           },
           [this] { return ShowBigWin(); }},
          {"feature", {}, [this] { return Feature(); }}};
}

Task MonopolyMachine::ShowBigWin() {
  // Ten stakes and more take the big title; below, the great one.
  const bool superBig = spin_->won >= Stake() * SLOTS::WinSettingsOf(WinConfig()).big.XTimeWinXu;
  co_await node().Need<SLOTS::WinPopups>().Show(spin_->won, superBig);
}

double MonopolyMachine::PresentationSeconds() {
  const std::int64_t won = round_.won();
  if (!spin_->groups.empty() && won > 0 && won >= Stake() * SLOTS::WinSettingsOf(WinConfig()).normal.XTimeWinXu) {
    return static_cast<double>(spin_->groups.size()) * kGroupWait + kRestAfterSpin;
  }
  return screen().IsAutoSpin() || round_.extraMode() ? kRestAfterAutoSpin : kRestAfterSpin;
}

std::optional<double> MonopolyMachine::NextSpinAfter() {
  // Spins owed follow by themselves, a free one once its card is turned; none follows once none is owed.
  // The presentation has held the table its second already: the next spin goes at once, except the first of the
  // extra spins, which comes a second after their strip has gone.
  if (round_.SpinOwed()) {
    if (round_.extraMode() && round_.extraSpins() > 0) return std::exchange(extraDrawn_, false) ? kNextSpin : 0.0;
    if (cardTurned_) return 0.0;
    return std::nullopt;
  }
  if (screen().IsAutoSpin()) return 0.0;
  return std::nullopt;
}

void MonopolyMachine::OnIdle() {
  if (round_.SpinOwed()) {
    // A free spin whose card has not come waits for the player's spin.
    screen().SetGuiButtonState(true);
    return;
  }
  screen().OnSpinComplete();
}

ZUVI_SCRIPT(MonopolyMachine)

}  // namespace ZUVI::XARN::MONOPOLY
