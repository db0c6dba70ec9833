/*
 * Runs the screen around a slot machine's reels: taps and session signals come in, and bets,
 * labels, popups, notices and sound go out. `Setup` stores the collaborators and then wires both
 * sides, so it has to run before the rest. A bet change goes through the stake first and reaches
 * the labels, the jackpot board and the `betChanged` hook after it. Before a spin,
 * `CheckCoinsForSpin` compares the stake with the session's coins and may lower the bet or end
 * auto play. Two flags, `guiEnabled_` and `autoSpin_`, decide together which controls answer the
 * player.
 */
#include "games/slots/kit/slot_screen.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/scene_panels.h"
#include "framework/sound/sound_manager.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/bet_drop_up.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/spin_cycle.h"
#include "platform/key_value_store.h"

namespace ZUVI::SLOTS {
namespace {

constexpr float kDropFrom = 300;      ///< A popup that drops in comes from this far above its place...
constexpr float kDropSeconds = 0.5f;  ///< ...over this long.

}  // namespace

// Builds the text keys of one game from its name: "abc" gives "key_slot_abc_start_auto_spin". The
// spelling of each ending is part of the key that `Tr` is given, so it has to match the language
// data letter for letter.
ScreenKeys FamilyKeys(std::string_view game) {
  const std::string prefix = "key_slot_" + std::string(game) + "_";
  return {.autoOn = prefix + "start_auto_spin",
          .autoOff = prefix + "stop_auto_spin",
          .notEnoughToPlay = prefix + "not_enaugh_coin_to_play",
          .notEnoughToBet = prefix + "not_enaugh_coin_to_bet",
          .minimumCoins = prefix + "min_coin_to_play"};
}

// Keeps plain pointers to the stake, the session and the cycle and owns none of them, so all three
// must outlive the screen's use of them. `ladder_` is the same object as the stake, seen as a
// ladder of lines and bets; for a stake of another kind it is null, and the line and bet buttons
// then change nothing.
void SlotScreen::Setup(ScreenProfile profile, ScreenHooks hooks, Stake& stake, SlotSession& session, SpinCycle& cycle) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  stake_ = &stake;
  ladder_ = dynamic_cast<BetLadder*>(&stake);
  session_ = &session;
  cycle_ = &cycle;
  Bind();
  Connect(session);
}

// For a machine that brings neither a stake nor a cycle. With those pointers null the spin and
// auto buttons do nothing, `CheckCoinsForSpin` refuses and the amount labels are left alone, while
// popups, sound and session signals still work.
void SlotScreen::Setup(ScreenProfile profile, ScreenHooks hooks, SlotSession& session) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  session_ = &session;
  Bind();
  Connect(session);
}

std::int64_t SlotScreen::Coins() const { return session_ ? session_->Coins() : 0; }

GAMES::GamePopupLayer& SlotScreen::popups() const { return node().At<GAMES::GamePopupLayer>(profile_.popups); }
SlotNotices& SlotScreen::notices() const { return node().At<SlotNotices>(profile_.notices); }

// Null both when the profile names no list and when the node is not found, so callers test the
// result before they use it.
BetDropUp* SlotScreen::dropUp() const {
  if (profile_.dropUp.empty()) return nullptr;
  const Ref<BetDropUp> found = node().Find<BetDropUp>(profile_.dropUp);
  return found ? found.get() : nullptr;
}

// The handlers read the pointers when a tap comes, not when they are bound, which is why each
// checks for a missing cycle or ladder itself.
void SlotScreen::Bind() {
  Node& root = node();
  if (const Ref<SlotNotices> lines = root.Find<SlotNotices>(profile_.notices)) lines->SetProfile(profile_.noticeStyle);
  BindTap(root, "OnLinePlus", this, [this] { OnLinePlus(); });
  BindTap(root, "OnLineMinus", this, [this] { OnLineMinus(); });
  BindTap(root, "OnBetPlus", this, [this] { OnBetPlus(); });
  BindTap(root, "OnBetMinus", this, [this] { OnBetMinus(); });
  BindTap(root, "OnMax", this, [this] { OnMax(); });
  BindTap(root, "OnAutoSpin", this, [this] { OnAutoSpin(); });
  BindTap(root, "OnDropUp", this, [this] { ToggleDropUp(); });
  BindTap(root, "OnSpin", this, [this] {
    if (!cycle_) return;
    // The click is heard for a tap that finds the cycle idle; a tap during a spin is still passed
    // on, and the cycle decides what it means.
    if (cycle_->IsIdle()) PlayTap();
    cycle_->Spin();
  });
  BindTap(root, "OnSound", this, [this] { OnButtonSoundPressed(); });
  BindTap(root, "OnBack", this, [this] { BackButtonClicked(); });
  if (BetDropUp* list = dropUp()) {
    list->onLines.Connect(this, [this](int index) {
      if (ladder_) ChangeBet(index, ladder_->betIndex());
      PlayTap();
    });
    list->onBet.Connect(this, [this](int index) {
      if (ladder_) ChangeBet(ladder_->lineIndex(), index);
    });
  }
  BindTap(root, "OnPopupClose", this, [this] {
    PlayTap();
    popups().Close();
    // The error of a fault put away: the spin that auto play or a series asks for again need not wait so long.
    if (cycle_) cycle_->HurryRetry();
  });
  BindTap(root, "OnDisconnectOk", this, [this] { LeaveDisconnected(); });
  BindTap(root, "OnBackToDuvEzOk", this, [this] {
    PlayTap();
    popups().Close();
    GAMES::HostBridge::LeaveGame(session_->options().host);
  });
  BindTap(root, "OnOtherSessionOk", this, [this] { LeaveForOtherSession(); });
  BindTap(root, "OnNapXuAccept", this, [this] {
    popups().Close();
    GAMES::HostBridge::LeaveForTopUp();
  });
}

// Feeds and the jackpot board are looked up when a signal arrives, so a machine without them lets
// the signal pass.
void SlotScreen::Connect(SlotSession& session) {
  session.onCoins.Connect(this, [this] { UpdateGUI(); });
  session.onChat.Connect(this, [this](const std::string& sender, const std::string& text) {
    if (const Ref<SlotFeeds> feeds = node().Get<SlotFeeds>()) feeds->OnChat(sender, text);
  });
  session.onBroadcast.Connect(this, [this](const std::string& text) {
    if (const Ref<SlotFeeds> feeds = node().Get<SlotFeeds>()) feeds->AddBroadcast(text);
  });
  session.onError.Connect(this, [this](const std::string& text) {
    // A refusal ends the spin or the chain that waited on its answer; the player may act again.
    if (cycle_ && cycle_->IsAwaiting()) {
      // The watch stops before the hook and the cut, so that it no longer waits for an answer that
      // has already come as a refusal.
      session_->StopWatch();
      if (hooks_.refused) hooks_.refused();
      cycle_->Cut();
    }
    // The lost connection stands: what went wrong after it is no news to a player who is leading out.
    if (!IsShown(PopupRole::Disconnect)) Show(PopupRole::Error, text);
  });
  session.onJackpots.Connect(this, [this](const std::vector<std::int64_t>& amounts) {
    if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) board->SetAmounts(amounts);
  });
  session.onJackpotBets.Connect(this, [this](const std::vector<std::int64_t>& bets) {
    if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) board->SetThresholds(bets);
  });
  session.onJackpotWon.Connect(this, [this](std::int64_t coin) {
    if (hooks_.jackpotWon) hooks_.jackpotWon(coin);
  });
  session.onOtherSession.Connect(this, [this] { Show(PopupRole::OtherSession); });
  session.onMatchId.Connect(this, [this](std::int64_t id) {
    // A room joined before its first round has none yet: the label stays empty until one comes.
    if (const Ref<Node> label = node().Find(profile_.labels.matchId))
      SetText(*label, "", id > 0 ? "#" + std::to_string(id) : std::string());
  });
  session.onDisconnected.Connect(this, [this] { Show(PopupRole::Disconnect); });
  // An answer that comes after all takes back the notice of a lost connection. The check keeps it
  // from closing some other popup.
  session.onLateAnswer.Connect(this, [this] {
    if (IsShown(PopupRole::Disconnect)) popups().Close();
  });
}

// Takes coins before the rate and multiplies them itself: at a rate of 100, 50 coins are printed
// as 5000. An amount that is already multiplied must not be passed in, or the rate would count
// twice.
std::string SlotScreen::Amount(std::int64_t coins) const {
  return hooks_.amount ? hooks_.amount(coins * profile_.rate) : GAMES::FormatMoney(coins * profile_.rate);
}

// The bet.

void SlotScreen::ChangeBet(int lineIndex, int betIndex) {
  PlayTap();
  if (!ladder_) return;
  // Tested before anything changes, so a refused step leaves the bet, the wins on show and the
  // labels as they were.
  if (!ladder_->CanAfford(lineIndex, betIndex, Coins())) {
    if (profile_.refusedStep == BetStepRefused::ClickOnly) return;
    return Show(PopupRole::TopUp, Tr(profile_.keys.notEnoughToBet));
  }
  ApplyBet(lineIndex, betIndex);
}

// Makes the change without asking whether the coins cover it; that is up to the caller, as is a
// ladder that is not null. The wins of the old bet are cleared before the choice, and `betChanged`
// comes last, when the stake, the labels and the board already agree.
void SlotScreen::ApplyBet(int lineIndex, int betIndex) {
  if (hooks_.clearWins) hooks_.clearWins();
  ladder_->Choose(lineIndex, betIndex);
  UpdateCoinAndLineUI();
  if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) board->MarkTier();
  if (hooks_.betChanged) hooks_.betChanged();
}

void SlotScreen::OnLinePlus() {
  if (ladder_) ChangeBet(ladder_->NextLineIndex(), ladder_->betIndex());
}
void SlotScreen::OnLineMinus() {
  if (ladder_) ChangeBet(ladder_->PreviousLineIndex(), ladder_->betIndex());
}
void SlotScreen::OnBetPlus() {
  if (ladder_) StepBet(ladder_->NextBetIndex(), true);
}
void SlotScreen::OnBetMinus() {
  if (ladder_) StepBet(ladder_->PreviousBetIndex(), false);
}

// Needs a ladder, which both callers check. Under `FallBack` a step the coins do not cover lands
// elsewhere instead of opening the top-up popup. Say the coins cover bets 0 to 2 of 0 to 4: plus
// at 2 asks for 3 and goes round to 0, while a refused minus searches 4, then 3, and settles on 2.
// When no bet on the line is covered, the bet stays.
void SlotScreen::StepBet(int betIndex, bool up) {
  const int line = ladder_->lineIndex();
  if (profile_.refusedStep != BetStepRefused::FallBack || ladder_->CanAfford(line, betIndex, Coins())) {
    return ChangeBet(line, betIndex);
  }
  PlayTap();
  if (up) {
    if (ladder_->CanAfford(line, 0, Coins())) ApplyBet(line, 0);
    return;
  }
  for (int bet = ladder_->LastBetIndex(); bet >= 0; --bet) {
    if (ladder_->CanAfford(line, bet, Coins())) return ApplyBet(line, bet);
  }
}
// `ChangeBet` plays the click itself, so the branches that do not end there play it on their own;
// a click added at the top would sound twice for the others.
void SlotScreen::OnMax() {
  if (!ladder_) return;
  const int lines = ladder_->LastLineIndex(), bets = ladder_->LastBetIndex();
  if (profile_.max == MaxBet::CoveredBet) {
    PlayTap();
    return MaxCoveredByCoins();
  }
  // With enough coins this mode falls through to `ChangeBet` at the end, which then has nothing to
  // refuse.
  if (profile_.max == MaxBet::Unchanged && !ladder_->CanAfford(lines, bets, Coins())) return PlayTap();
  if (profile_.max == MaxBet::TopBet) {
    PlayTap();
    // The top bet is set even when the coins do not cover it; `CheckCoinsForSpin` is where that
    // shortage is met.
    return ApplyBet(lines, bets);
  }
  if (profile_.max == MaxBet::HighestCovered) {
    PlayTap();
    // Down the bets first, then the lines, as a spin steps down.
    for (int line = lines; line >= 0; --line) {
      // Lines outrank bets: if the top line count is covered at bet 0 alone, that is chosen over
      // fewer lines at a higher bet.
      for (int bet = bets; bet >= 0; --bet) {
        if (ladder_->CanAfford(line, bet, Coins())) return ApplyBet(line, bet);
      }
    }
    return;
  }
  ChangeBet(lines, bets);
}

// Starts from the top of the ladder and walks down until the total passes the stake's own `lower`
// test. The steps go straight to the stake and not through `ApplyBet`, so the labels, the board
// and the hook are brought up to date once, after the walk.
void SlotScreen::MaxCoveredByCoins() {
  if (hooks_.clearWins) hooks_.clearWins();
  ladder_->Choose(ladder_->LastLineIndex(), ladder_->LastBetIndex());
  const std::int64_t coins = Coins();
  if (coins < stake_->tests().minimum) {
    FloorStep();
  } else {
    while (!Passes(stake_->tests().lower, stake_->Total(), coins)) {
      // A stake that cannot go lower has to end the loop here, since its total would no longer
      // change and the test would fail forever.
      if (!stake_->StepDown()) {
        FloorStep();
        break;
      }
      if (!profile_.keys.stepDown.empty()) ShowNotification(Tr(profile_.keys.stepDown));
    }
  }
  UpdateCoinAndLineUI();
  UpdateGUI();
  if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) board->MarkTier();
  if (hooks_.betChanged) hooks_.betChanged();
}

void SlotScreen::ToggleDropUp() {
  BetDropUp* list = dropUp();
  if (!list || !ladder_) return;
  // The bet stands still while a spin is out or the machine plays by itself.
  if (!list->IsOpen() && (!guiEnabled_ || autoSpin_ || !cycle_->IsIdle())) return;
  // Filled again at each toggle, so the amounts follow the ladder as it stands now.
  list->SetChoices(*ladder_, [this](std::int64_t bet) { return Amount(bet); });
  list->Toggle();
}

void SlotScreen::OnAutoSpin() {
  if (!cycle_) return;
  // Switched before the notice, which picks its text from the new state.
  SetAutoSpin(!autoSpin_);
  ShowNotification(Tr(autoSpin_ ? profile_.keys.autoOn : profile_.keys.autoOff));
  PlayTap();
}

// Sets the state without a notice or a click, unlike `OnAutoSpin`, and does nothing when the state
// is already the one asked for.
void SlotScreen::SetAutoSpin(bool on) {
  if (autoSpin_ == on) return;
  autoSpin_ = on;
  if (const Ref<Node> label = node().Find(profile_.labels.autoOn)) label->SetActive(autoSpin_);
  if (autoSpin_) return;
  // Auto play turned off takes back the spin that it would have asked for again after a fault.
  if (cycle_) cycle_->CancelRetry();
  // `autoSpin_` is false by now, so buttons that were exempt during auto play follow the rest
  // again: in the middle of a spin they are disabled, and between spins they are enabled.
  SetBetButtonState((!cycle_ || cycle_->IsIdle()) && guiEnabled_);
}

// Answers whether a spin may start now, and on a shortage also acts on it: it opens the top-up
// popup and ends auto play, or lowers the bet when the profile steps down.
bool SlotScreen::CheckCoinsForSpin() {
  if (!stake_) return false;
  if (stake_->CanSpin(Coins())) return true;
  if (!profile_.stepsDown) {
    Show(PopupRole::TopUp, Tr(profile_.keys.notEnoughToPlay));
    // Auto play cannot go on at a bet that the coins do not cover.
    SetAutoSpin(false);
    return false;
  }
  TryDecreaseBetMoney();
  // By hand the player sees the lower bet and spins again; auto spin goes on with it.
  return stake_->CanSpin(Coins()) && (autoSpin_ || profile_.spinsAfterStepDown);
}

// The end of every walk down: the stake goes to its floor and the player is asked to top up. The
// labels are left to the caller, which refreshes them afterwards.
void SlotScreen::FloorStep() {
  stake_->Floor();
  Show(PopupRole::TopUp, Tr(profile_.keys.notEnoughToPlay));
  if (!autoSpin_) return;
  // `OnAutoSpin` is a switch, so it may be called here just because auto play is known to be on;
  // otherwise it would start it. `floorReached` therefore runs only when auto play was cut off.
  OnAutoSpin();
  if (hooks_.floorReached) hooks_.floorReached();
}

// Lowers the stake to what the coins cover. Below the smallest stake no step can help, so it goes
// to the floor at once. Otherwise it either steps one by one with a notice each time, or gives one
// notice and lets `LowerFor` find the level.
void SlotScreen::TryDecreaseBetMoney() {
  const std::int64_t coins = Coins();
  if (coins < stake_->tests().minimum) {
    FloorStep();
    UpdateCoinAndLineUI();
    if (hooks_.betChanged) hooks_.betChanged();
    return;
  }
  if (profile_.noticeEachStep) {
    while (!Passes(stake_->tests().lower, stake_->Total(), coins)) {
      const bool stepped = stake_->StepDown();
      if (!profile_.keys.stepDown.empty()) ShowNotification(Tr(profile_.keys.stepDown));
      if (!stepped) {
        FloorStep();
        break;
      }
    }
  } else {
    if (!profile_.keys.stepDown.empty()) ShowNotification(Tr(profile_.keys.stepDown));
    if (!stake_->LowerFor(coins)) FloorStep();
  }
  UpdateCoinAndLineUI();
  if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) board->MarkTier();
  if (hooks_.betChanged) hooks_.betChanged();
}

void SlotScreen::SetGuiButtonState(bool enable) {
  // Remembered because `ToggleDropUp` and `SetAutoSpin` ask later whether the controls are free.
  guiEnabled_ = enable;
  if (BetDropUp* list = dropUp(); list && !enable) list->Close();
  for (const std::string& path : profile_.controls) SetInteractable(node(), path, enable);
  SetBetButtonState(enable);
}

void SlotScreen::SetBetButtonState(bool enable) {
  for (int index = 0; index < static_cast<int>(profile_.betControls.size()); ++index) {
    // `keptInAuto` holds positions in `betControls`: with 1 in it, the second control is left as
    // it is during auto play, whether the others are being enabled or disabled.
    const bool kept = autoSpin_ && std::ranges::find(profile_.keptInAuto, index) != profile_.keptInAuto.end();
    if (!kept) SetInteractable(node(), profile_.betControls[index], enable);
  }
}

// Gives the controls back after a spin, except while a feature is still running, when they stay as
// they are.
void SlotScreen::OnSpinComplete() {
  if (hooks_.featureOn && hooks_.featureOn()) return;
  // Auto play holds the controls between its spins; a spin cut short by a fault ends that, and they are the player's
  // again until auto play, if it is still on, spins once more.
  if (autoSpin_ && !(cycle_ && cycle_->CutShort())) return;
  SetGuiButtonState(true);
}

// The labels.

void SlotScreen::UpdateCoinAndLineUI() {
  if (!stake_) return;
  const ScreenLabels& labels = profile_.labels;
  if (BetDropUp* list = dropUp(); list && ladder_) list->Mark(*ladder_);
  if (ladder_) {
    if (!labels.lines.empty()) SetText(node(), labels.lines, std::to_string(ladder_->Lines()));
    SetText(node(), labels.bet, labels.betPrefix + Amount(ladder_->BetPerLine()));
  }
  // The counting label takes the bare number, so the rate is applied here rather than through
  // `Amount`. `totalSeconds` falls back to `amountSeconds` when it is not set.
  GAMES::CountingLabel::On(node().At(labels.total))
      .CountTo(stake_->Total() * profile_.rate,
               static_cast<float>(profile_.totalSeconds.value_or(profile_.amountSeconds)), 0, CountStyle());
}

void SlotScreen::UpdateGUI() {
  if (!stake_) return;
  const ScreenLabels& labels = profile_.labels;
  // While the hook holds the coins, the balance label keeps its old number, although the session
  // may already have a new one.
  if (!hooks_.coinsHeld || !hooks_.coinsHeld()) {
    GAMES::CountingLabel& coins = GAMES::CountingLabel::On(node().At(labels.coins));
    const double seconds = profile_.coinsSeconds.value_or(profile_.amountSeconds);
    if (seconds <= 0) {
      coins.Show(Coins() * profile_.rate);
    } else {
      coins.CountTo(Coins() * profile_.rate, static_cast<float>(seconds), 0, CountStyle());
    }
  }
  if (ladder_) {
    SetText(node(), labels.bet, labels.betPrefix + Amount(ladder_->BetPerLine()));
    if (!labels.lines.empty()) SetText(node(), labels.lines, std::to_string(ladder_->Lines()));
  }
  // This runs on each coin signal, which may come in the middle of a win's count; writing the
  // label then would cut the count short.
  if (!GAMES::CountingLabel::On(node().At(labels.win)).IsCounting()) SetText(node(), labels.win, Amount(won()));
}

// The time comes from the argument, then from `winSeconds`, then from `amountSeconds`. No win, or
// a time of zero or less in the argument, is shown at once without counting.
void SlotScreen::UpdateWiningAmount(std::optional<double> seconds) {
  if (!stake_) return;
  GAMES::CountingLabel& label = GAMES::CountingLabel::On(node().At(profile_.labels.win));
  const std::int64_t won = this->won() * profile_.rate;
  if (won == 0 || (seconds && *seconds <= 0)) return label.Show(won);
  const float time = static_cast<float>(seconds.value_or(profile_.winSeconds.value_or(profile_.amountSeconds)));
  // A win of 5 at a rate of 100 counts from 250 to 500.
  if (profile_.winFromHalf) return label.Count(won / 2, won, time, 0, CountStyle());
  label.CountTo(won, time, 0, CountStyle());
}

// Popups, notices and the ways out.

void SlotScreen::Show(PopupRole role, std::optional<std::string> text) {
  // `popupNames` is indexed by the role's value, so its order must follow the enum. A role without
  // a popup of its own borrows the error's.
  std::string name = profile_.popupNames[static_cast<int>(role)];
  if (name.empty()) name = profile_.popupNames[static_cast<int>(PopupRole::Error)];
  Node* shown = text ? popups().Show(name, *text) : popups().Show(name);
  if (shown && std::ranges::find(profile_.dropsIn, role) != profile_.dropsIn.end()) DropIn(*shown);
}

// Moves the "_box" child when there is one and the whole popup otherwise.
void SlotScreen::DropIn(Node& popup) {
  const Ref<Node> found = popup.Find("_box");
  Node& box = found ? *found : popup;
  // Its place the first time it opened, so that a popup shown again while it still moves comes back to the same place.
  const auto [rest, first] = dropRests_.try_emplace(popup.name(), box.position());
  // An earlier move still running would pull the box against the new one, and a scale tween
  // stopped halfway would leave it at the wrong size, hence the reset below. A box at rest at
  // height 40 starts from 340.
  KillTweens(box);
  box.SetScale(1.f);
  box.SetPosition(rest->second + Vec3(0, kDropFrom, 0));
  MoveTo(box, rest->second, kDropSeconds);
}

bool SlotScreen::IsShown(PopupRole role) const { return popups().IsShown(profile_.popupNames[static_cast<int>(role)]); }

void SlotScreen::ShowNotification(const std::string& text) { notices().Show(text); }
void SlotScreen::ShowTimeCountdownNotification(const std::string& text, double seconds) {
  notices().Countdown(text, seconds);
}
void SlotScreen::ClearAllNotifications() { notices().Clear(); }

void SlotScreen::BackButtonClicked() {
  PlayTap();
  // `Ask` opens a popup and leaves the decision to the player; the other two leave at once.
  switch (profile_.back) {
    case BackButton::Ask: return Show(PopupRole::Leave);
    case BackButton::LogOut: return GAMES::HostBridge::LeaveGame(session_->options().host);
    case BackButton::ToHost:
      // The host takes the player back from here; the loading panel covers the screen until it does.
      if (const Ref<Node> loading = node().Find(profile_.loading)) loading->SetActive(true);
      return GAMES::HostBridge::CallBackDuvEz();
  }
}

// Sound.

void SlotScreen::Play(std::string_view sound) const {
  // An empty name means silence, so a profile without a tap sound needs no check at its callers.
  if (SoundOn() && !sound.empty()) Service<Audio>().Play(sound);
}

void SlotScreen::PlayTap() const { Play(profile_.tapSound); }

// The track is started even when the sound is off and is then muted by `ApplySound`, so switching
// the sound on later has music to bring back.
void SlotScreen::PlayMusic(std::string_view music) {
  music_ = music;
  AudioSource& source = node().At<AudioSource>("Music");
  source.SetClip(Service<Resources>().Get<AudioClip>(music));
  source.SetLoop(true);
  source.Play();
  ApplySound();
}

// Mutes the music rather than stopping it, and passes over a label or a source that the machine
// does not have.
void SlotScreen::ApplySound() {
  if (const Ref<Node> off = node().Find(profile_.labels.soundOff)) off->SetActive(!SoundOn());
  if (const Ref<AudioSource> source = node().Find<AudioSource>("Music")) source->SetMuted(!SoundOn());
}

void SlotScreen::CheckVolumeFirst() {
  // The portal keeps the player's switch; where it keeps none, the game's own stands.
  if (hooks_.soundOn && Service<KeyValueStore>().Has(SoundManager::kStoreKey)) {
    *hooks_.soundOn = GAMES::HostBridge::SoundOn();
  }
  ApplySound();
}

void SlotScreen::OnButtonSoundPressed() {
  if (hooks_.soundOn) *hooks_.soundOn = !*hooks_.soundOn;
  // The portal is told before `CheckVolumeFirst`, which may copy the portal's switch over the
  // game's; the other way round it could put the old value back. Saving comes after both, and the
  // click last, so it is heard only when the sound is now on.
  GAMES::HostBridge::SetSound(SoundOn(), session_->options().host);
  CheckVolumeFirst();
  if (hooks_.saveSettings) hooks_.saveSettings();
  PlayTap();
}

// The back key.

void SlotScreen::LeaveDisconnected() {
  popups().Close();
  GAMES::HostBridge::CallDisconecHandle();
}

void SlotScreen::LeaveForOtherSession() {
  popups().Close();
  session_->LeaveForOtherSession();
}

// Answers the back key in order of weight: a portal page, then the popups that lead out, then any
// other popup, and last the question whether to leave.
void SlotScreen::OnUpdate() {
  if (!Service<Input>().KeyDown(Key::Back)) return;
  // A portal page over the machine, such as its rules, takes the back key alone: it closes, and the machine stays.
  if (const Ref<Node> portal = GetParentContainerForPopup()) {
    for (const std::unique_ptr<Node>& page : portal->children()) {
      if (page->active()) return;
    }
  }
  // A lost connection and a login elsewhere lead only out: the back key answers them as their OK does. Closed
  // without that, they left a machine waiting for an answer that never comes, and a balance the server had already
  // changed.
  const std::string top = popups().Top();
  // The empty check matters: with no popup open `top` would equal the blank name of a role that
  // has no popup, and the key would leave the game.
  if (!top.empty() && top == profile_.popupNames[static_cast<int>(PopupRole::Disconnect)]) return LeaveDisconnected();
  if (!top.empty() && top == profile_.popupNames[static_cast<int>(PopupRole::OtherSession)]) {
    return LeaveForOtherSession();
  }
  if (popups().AnyShown()) return popups().Close();
  // The key asks here whatever `profile_.back` says; that setting governs the button on the
  // screen.
  Show(PopupRole::Leave);
}

ZUVI_SCRIPT(SlotScreen)

}  // namespace ZUVI::SLOTS
