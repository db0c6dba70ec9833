/*
 * Joins the components on a slot machine's node and carries a spin from its request to the next
 * one. `Setup` stores the profile, fills the hooks left unset, sets up the screen, and then the
 * features and the start-up, whose callbacks lead back here. `RequestSpin` sends the spin, and an
 * answer or a refusal moves the cycle on. `flags` is the shared state: the hooks and `CheckBigWin`
 * raise it, and the stages and the features' callbacks act on it and clear it. A feature left open
 * is noted with the last known coins, so that `TellFeaturePaid` can later say what it paid.
 */
#include "games/slots/kit/slot_machine.h"

#include <typeinfo>

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/left_feature.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/slot_notices.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {
namespace {

/// Long enough to be read after the machine's entry, over the first taps.
constexpr double kFeaturePaidSeconds = 8;
/// After a login, the coins that may still be the pay of a feature left behind.
constexpr double kFeaturePaidWithin = 5;
/// A spin's answer that the link took with it may come on the new login: the machine waits this long for it.
constexpr double kReloginAnswerSeconds = 5;
constexpr char kReloginAnswer[] = "answer after relogin";

}  // namespace

FeatureProfiles StandardFeatures(const WinSettings& wins, int rate) {
  FeatureProfiles features{.popups = PopupsOf(wins), .jackpots = JackpotsOf(wins), .freeSpins = FreeSpinsOf(wins)};
  features.popups.rate = features.jackpots.rate = features.freeSpins.rate = features.bonus.rate = features.feeds.rate =
      rate;
  return features;
}

ReelSet& SlotMachine::reels() const { return node().At<ReelSet>(profile_.reels); }

void SlotMachine::Setup(MachineProfile profile, ScreenProfile screenProfile, ScreenHooks hooks, Stake& stake) {
  // Stored before anything else, since the session options, the hooks' defaults, the features and
  // the start-up below are all read from `profile_`.
  profile_ = std::move(profile);
  stake_ = &stake;
  cycle().SetMachine(this);
  cycle().SetRetry(profile_.retry);
  session().SetOptions(profile_.session);
  settings_.Load(profile_.keepsSound);

  if (!hooks.betChanged) hooks.betChanged = [this] { BetChanged(); };
  if (!hooks.featureOn) hooks.featureOn = [this] { return flags.bonus || flags.free; };
  if (!hooks.floorReached) {
    hooks.floorReached = [this] {
      settings_.Save(profile_.keepsSound);
      ResetAmounts();
    };
  }
  if (!hooks.jackpotWon) {
    // The win is just noted here; `JackpotStage` shows it when the spin's stages reach it.
    hooks.jackpotWon = [this](std::int64_t coins) {
      flags.jackpot = true;
      flags.jackpotWon = coins;
    };
  }
  if (!hooks.refused) hooks.refused = [this] { reels().Show(reels().board()); };
  if (!hooks.won) hooks.won = [this] { return flags.won; };
  // The screen gets a pointer into `settings_`, so the switch has one value for both, and the
  // settings must live as long as the hooks are used.
  if (!hooks.soundOn) hooks.soundOn = &settings_.soundOn;
  if (!hooks.saveSettings) hooks.saveSettings = [this] { settings_.Save(profile_.keepsSound); };
  screenProfile.rate = profile_.rate;
  // The features count as the screen's labels do.
  const GAMES::CountStyle count{.tick = screenProfile.countTick, .punch = screenProfile.countPunch};
  // Has to come before `SetUpFeatures`, which hands these profiles to the components.
  profile_.features.popups.count = profile_.features.jackpots.count = profile_.features.freeSpins.count = count;
  if (screenProfile.tapSound.empty()) screenProfile.tapSound = profile_.sounds.tap;
  // The screen profile and the hooks are moved away here, so every default above must be in place
  // by now and neither may be read afterwards.
  screen().Setup(std::move(screenProfile), std::move(hooks), stake, session(), cycle());
  SetUpFeatures();
  SetUpStartUp();
  // A feature open when the link drops is played out by the server at the new login: the coins then are kept, to
  // say what it paid. A late answer over a link that stands leaves the feature to go on.
  session().onDisconnected.Connect(this, [this] {
    if (!XARN::XarnBaseServer::Instance().IsConnect()) LeaveFeatureHere();
  });
  // The server pays a feature left at a leave or a new login at once: coins that come later are the machine's own.
  session().onLoggedIn.Connect(this, [this] { loggedInAt_ = World::Current().clock().game_time(); });
  session().onCoins.Connect(this, [this](std::int64_t coins) {
    lastCoins_ = coins;
    // With a login at 100 s, coins at 104 s are checked against a feature left behind and coins at
    // 106 s are not. `loggedInAt_` starts at 0, so the first five seconds of game time count too.
    if (World::Current().clock().game_time() - loggedInAt_ <= kFeaturePaidWithin) TellFeaturePaid(coins);
  });
  // A refusal of the bonus round's start gives the round up: the spin that won it goes on without it. A refused pick
  // or choice leaves its feature as the server holds it, and the player, or its countdown, asks again.
  session().onError.Connect(this, [this](const std::string&) {
    const Ref<FreeSpinSeries> series = node().Get<FreeSpinSeries>();
    const Ref<PickBonus> bonus = node().Get<PickBonus>();
    // The series and the bonus are asked first: a refusal that one of them takes as its own ends
    // the watch and leaves `bonusWait_` alone.
    if ((series && series->Refused()) || (bonus && bonus->Refused())) return session().StopWatch();
    if (bonusWait_ != BonusWait::Asking) return;
    // This value is what ends the wait in `StartBonus`. An error that comes while no start is
    // being asked for returns above and changes nothing here.
    bonusWait_ = BonusWait::Refused;
    session().StopWatch();
  });
}

void SlotMachine::SetUpFeatures() {
  FeatureProfiles& features = profile_.features;
  // The notices belong to the screen; the features share this one pointer to them.
  SlotNotices* notices = &screen().notices();
  const auto tap = [this] { screen().PlayTap(); };
  const auto totalBet = [this] { return stake().Total(); };
  const auto play = [this](std::string_view sound) { screen().Play(sound); };
  const auto lock = [this] { screen().SetGuiButtonState(false); };

  if (const Ref<WinPopups> popups = node().Get<WinPopups>()) {
    popups->Setup(features.popups, {.music = [this](bool on) { FeatureMusic(on, sounds().bigWinMusic); },
                                    .tap = tap,
                                    .totalBet = totalBet,
                                    .closed =
                                        [this] {
                                          // Both tiers fall together when the popup closes, so
                                          // `BigWinStage` finds nothing more to show for this win.
                                          // The label is then refreshed, with a count of 0 seconds
                                          // where it had been counting alongside the popup.
                                          flags.bigWin = flags.superBigWin = false;
                                          screen().UpdateWiningAmount(
                                              profile_.winCountsWithPopup ? std::optional<double>(0) : std::nullopt);
                                        },
                                    .soundOn = [this] { return screen().SoundOn(); },
                                    .shake = [this](double seconds) { return ShakeScreen(seconds); },
                                    .still = [this] { StillScreen(); },
                                    .notices = notices});
  }
  if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) {
    board->Setup(features.jackpots, {.music =
                                         [this](bool on) {
                                           // The bowl's sound goes with the opening alone; closing
                                           // just changes the music back.
                                           if (on) screen().Play(sounds().jackpotBowl);
                                           FeatureMusic(on, sounds().jackpotMusic);
                                         },
                                     .tap = tap,
                                     .totalBet = totalBet,
                                     .shake = [this](double seconds) { return ShakeScreen(seconds); },
                                     .still = [this] { StillScreen(); },
                                     .notices = notices});
  }
  if (const Ref<FreeSpinSeries> series = node().Get<FreeSpinSeries>()) {
    series->Setup(features.freeSpins,
                  {.send = [this](int type) { SendFreeChoice(type); },
                   .play = play,
                   .music = [this](bool on) { screen().PlayMusic(on ? sounds().freeSpinMusic : sounds().mainMusic); },
                   .lock = lock,
                   .tap = tap,
                   .started =
                       [this](int spins) {
                         // The flags are set before the machine's own hook runs, so
                         // `OnFreeStarted` already sees the series as running; `OnFreeEnded` below
                         // likewise sees it as over.
                         flags.free = true;
                         flags.freeLeft = spins;
                         OnFreeStarted(spins);
                       },
                   .won = [this] { return flags.won; },
                   .totalBet = totalBet,
                   .ended =
                       [this] {
                         flags.free = false;
                         flags.freeLeft = -1;
                         OnFreeEnded();
                       },
                   .notices = notices,
                   .cycle = &cycle()});
  }
  if (const Ref<PickBonus> bonus = node().Get<PickBonus>()) {
    bonus->Setup(features.bonus, {.send = [this](int index) { SendPick(index); },
                                  .play = play,
                                  .music = [this](bool open) { FeatureMusic(open, sounds().bonusMusic); },
                                  .lock = lock,
                                  .tap = tap,
                                  .closed =
                                      [this] {
                                        flags.bonus = false;
                                        settings_.firstBonus = false;
                                        OnBonusClosed();
                                        // A round that closes while the cycle is idle has no spin
                                        // whose end would bring `OnIdle`, so the screen is told
                                        // here. During a spin, the cycle reaches `OnIdle` itself.
                                        if (cycle().IsIdle()) screen().OnSpinComplete();
                                      },
                                  .notices = notices});
  }
  if (const Ref<SlotFeeds> feeds = node().Get<SlotFeeds>()) {
    feeds->Setup(features.feeds, session());
    session().On<HonourContent>(LineSlotCmd::kHonour,
                                [this](const HonourContent& record) { node().Need<SlotFeeds>().OnHonour(record); });
  }
}

void SlotMachine::SetUpStartUp() {
  StartUpProfile startUp = profile_.startUp;
  // The session's login time replaces whatever the start-up profile holds, so that both work with
  // the same limit.
  startUp.loginSeconds = profile_.session.loginSeconds;
  node().Need<SlotStartUp>().Setup(
      startUp,
      {.loggedIn =
           [this] {
             OnLoggedIn();
             if (screen().IsAutoSpin()) screen().OnAutoSpin();
             screen().CheckVolumeFirst();
             screen().PlayMusic(sounds().mainMusic);
           },
       .named =
           [this] {
             screen().UpdateCoinAndLineUI();
             BetChanged();
             screen().UpdateGUI();
             if (const Ref<JackpotBoard> board = node().Get<JackpotBoard>()) board->StartCounters();
           },
       .play =
           [this] {
             // Held from the tap on Play until `ready` releases it, so that a spin asked for in
             // between does not go out before the machine's state is in.
             cycle().Hold();
             screen().PlayTap();
             screen().Play(profile_.startUp.startSound);
             screen().UpdateGUI();
             const std::int64_t least = screen().profile().leastCoins;
             if (profile_.leastCoinsAtPlay && screen().Coins() < least) {
               screen().Show(PopupRole::MinimumCoins, Tr(screen().profile().keys.minimumCoins, screen().Amount(least)));
             }
           },
       .hasFirstInfo = [this] { return HasFirstInfo(); },
       .resume =
           [this] {
             // The held feature is resumed first; the coins then read from the session become the
             // base for the next feature left, and may show what the last one paid.
             Resume();
             lastCoins_ = session().Coins();
             TellFeaturePaid(lastCoins_);
           },
       .ready =
           [this] {
             // A spin tapped while the machine got ready goes out now, unless what the
             // server held has taken the machine.
             if (cycle().Release() && cycle().IsIdle() && screen().IsGuiEnabled()) cycle().Spin();
           }},
      session());
}

// The spin.

bool SlotMachine::SendSpin() {
  // A free series goes on at the bet that won it, whatever the coins, or as long as they reach the least.
  if (!flags.free && !screen().CheckCoinsForSpin()) return false;
  // The coin check above is passed over in a free series, so the least amount is tested by itself
  // here for machines that ask for it.
  if (flags.free && profile_.freeSpinsNeedLeast && screen().Coins() < stake().tests().minimum) {
    screen().Show(PopupRole::MinimumCoins,
                  Tr(screen().profile().keys.minimumCoins, screen().Amount(stake().tests().minimum)));
    return false;
  }
  const SpinRequestBody request = SpinRequest();
  if (!session().Send(profile_.spinCmd, request.parameters, request.extra)) return false;
  // Watching starts after a successful send, so a request that never left has no answer awaited
  // for it.
  if (session().options().watchSpins) session().WatchAnswer();
  return true;
}

SpinRequestBody SlotMachine::SpinRequest() const {
  const StakeWire wire = stake().Wire();
  return {.parameters = json::Object{{"bm", wire.bm}, {"ddc", wire.ddc}}};
}

bool SlotMachine::RequestSpin() {
  // Nothing is cleared until the request has gone: a spin stopped by the coin check or a failed
  // send leaves the amounts and the reels as they were.
  if (!SendSpin()) return false;
  ForgetLeftFeature(FeatureKey());
  if (profile_.countsSpendings) SlotSettings::AddSpending(stake().Total());
  PrepareSpin();
  screen().SetGuiButtonState(false);
  // The spins of a free series leave `flags.won` alone here, so it can hold the total of the whole
  // chain; a spin outside a series starts again from 0.
  if (!flags.free) {
    settings_.Save(profile_.keepsSound);
    ResetAmounts();
  }
  if (profile_.reelsOnRequest) reels().StartSpin();
  return true;
}

void SlotMachine::ResetAmounts() {
  flags.won = 0;
  screen().UpdateGUI();
  screen().UpdateWiningAmount();
}

void SlotMachine::RefuseResult() {
  // Callers test `IsAwaiting` beforehand: `Refuse` does nothing without a spin out, but the popup
  // below would still appear.
  Refuse();
  if (!profile_.badResult.empty()) screen().Show(PopupRole::Error, Tr(profile_.badResult));
}

void SlotMachine::Refuse() {
  if (!cycle().IsAwaiting()) return;
  session().StopWatch();
  OnRefused();
  // The board from before the spin is shown again before the cycle is told, so the reels are at
  // rest when it leaves the waiting state.
  reels().Show(reels().board());
  cycle().Refuse();
}

void SlotMachine::AfterRelogin() {
  if (cycle().IsAwaiting()) {
    After(
        kReloginAnswerSeconds,
        [this] {
          // Tested again because the answer may have landed during the five seconds, and a
          // finished spin must not be refused.
          if (cycle().IsAwaiting()) RefuseResult();
        },
        kReloginAnswer);
    return;
  }
  // No spin is out in this case: a retry is asked for if the cycle was cut short, and otherwise
  // the machine simply stays idle.
  if (cycle().IsIdle() && cycle().CutShort()) cycle().RetryLater();
}

void SlotMachine::CheckBigWin() {
  // Needs `flags.won` final for the spin and has to run before the stages that read the two flags.
  // With the default tiers and a bet of 200, 900 sets neither, 1000 sets `bigWin`, and 2000 sets
  // both.
  const WinTier tier = ClassifyWin(flags.won, stake().Total(), profile_.tiers);
  flags.bigWin = tier != WinTier::None;
  flags.superBigWin = tier == WinTier::SuperBig;
  if (const Ref<WinPopups> popups = node().Get<WinPopups>(); popups && flags.bigWin) popups->Prepare(flags.superBigWin);
}

void SlotMachine::FeatureMusic(bool on, std::string_view music) {
  // An open feature's music wins over all; on closing, `flags.free` decides between the free
  // series' music and the main one.
  screen().PlayMusic(on ? music : flags.free ? sounds().freeSpinMusic : sounds().mainMusic);
}

bool SlotMachine::RestoreBet(int lines, std::int64_t total) {
  BetLadder* ladder = screen().ladder();
  // A machine without a ladder ends in the same warning and the same false as a choice the ladder
  // does not have.
  if (ladder && ladder->Restore(lines, total)) return true;
  Log::Warn("The held {} lines at {} are no choice of the lists: play goes on at the bet shown", lines, total);
  return false;
}

// The bonus round's start.

Task SlotMachine::StartBonus(json::Value request) {
  if (profile_.bonusStart.mode != BonusStart::Request) {
    // `Push` and `None` count as opened at once, so the stage goes straight on and `BonusRefused`
    // is false.
    bonusWait_ = BonusWait::Opened;
    co_return;
  }
  // Set before sending, because `OnBonusStart` drops an answer that finds any other state.
  bonusWait_ = BonusWait::Asking;
  session().Send(profile_.bonusStart.cmd, request);
  session().WatchAnswer();
  // Two places end this wait: the answer in `OnBonusStart` sets `Opened`, and the error handler in
  // `Setup` sets `Refused`. The caller tells them apart with `BonusRefused`.
  co_await Until([this] { return bonusWait_ != BonusWait::Asking; });
  if (bonusWait_ == BonusWait::Refused) Log::Warn("The start of the bonus round was refused: the spin goes on");
}

// The standard stages.

SpinStage SlotMachine::BigWinStage(double after) {
  // The condition is a function, so it is judged when called and not when the stage list is built.
  // The captures of a coroutine lambda live in the lambda and not in the coroutine's frame, so a
  // stage must be kept until its task has finished.
  return {"big win", [this] { return flags.bigWin; },
          [this, after]() -> Task {
            co_await node().Need<WinPopups>().Show(flags.won, flags.superBigWin);
            co_await Seconds(after);
          }};
}

SpinStage SlotMachine::WinLabelStage() {
  return {"win", [this] { return flags.won >= 1; },
          [this]() -> Task {
            ShowWinAmount();
            co_return;
          }};
}

void SlotMachine::ShowWinAmount() {
  // The plain count is used unless the machine pairs the label with the popup, the win is big and
  // no free series is on. This relies on `CheckBigWin` having run for the same win.
  if (!profile_.winCountsWithPopup || !flags.bigWin || flags.free) return screen().UpdateWiningAmount();
  screen().UpdateWiningAmount(
      PopupTimingOf(flags.won, stake().Total(), flags.superBigWin, profile_.features.popups).count);
}

SpinStage SlotMachine::CoinsStage() {
  // During a free series the hold stays on from spin to spin, and the coins are shown by a run of
  // this stage after `flags.free` has fallen.
  return {"coins", [this] { return flags.coinsHeld && !flags.free; },
          [this]() -> Task {
            flags.coinsHeld = false;
            screen().UpdateGUI();
            co_return;
          }};
}

SpinStage SlotMachine::JackpotStage(double before) {
  return {"jackpot", [this] { return flags.jackpot; },
          [this, before]() -> Task {
            co_await Seconds(before);
            co_await node().Need<JackpotBoard>().ShowWon(flags.jackpotWon);
            // Lowered after the dialog has finished, so the flag stays readable for as long as the
            // jackpot is on show.
            flags.jackpot = false;
            screen().UpdateWiningAmount();
          }};
}

SpinStage SlotMachine::FreeEndStage() {
  // `flags.free` is still true at this point, with no spins left; the `ended` callback from
  // `SetUpFeatures` is what clears it.
  return {"free end", [this] { return flags.free && flags.freeLeft < 1; },
          [this]() -> Task { co_await node().Need<FreeSpinSeries>().End(); }};
}

bool SlotMachine::RetriesAfterFault() {
  // Over a lost connection there is nothing to spin on; its popup leads out.
  if (screen().IsShown(PopupRole::Disconnect)) return false;
  // `InFreeSeries` is asked rather than `flags.free`, so a machine that overrides it decides here
  // as well.
  return screen().IsAutoSpin() || InFreeSeries();
}

void SlotMachine::BeforeRetry() {
  if (screen().IsShown(PopupRole::Error)) screen().popups().Close();
}

std::optional<double> SlotMachine::NextSpinAfter() {
  // A free series has its say before auto play: with 3 spins left the next one follows after the
  // profile's pause, and with none left nothing follows, even with auto play on.
  if (flags.free) return flags.freeLeft >= 1 ? std::optional(profile_.nextSpinSeconds) : std::nullopt;
  if (!screen().IsAutoSpin()) return std::nullopt;
  // The bet opens for the moment before the automatic spin, as auto play keeps it.
  screen().SetBetButtonState(true);
  return profile_.nextSpinSeconds;
}

// A feature left behind.

void SlotMachine::OnDestroyed() {
  settings_.Save(profile_.keepsSound);
  // The back key, or any other way out, with a feature open: the server plays it out at the leave.
  LeaveFeatureHere();
}

void SlotMachine::LeaveFeatureHere() {
  // Nothing is noted when the machine holds no feature, which is the default, or when no coins
  // above 0 are known to compare with later.
  if (HoldsFeature() && lastCoins_ > 0) LeaveFeature(FeatureKey(), lastCoins_);
}

// Gives the name of the machine's own derived class, because `*this` is polymorphic; machines of
// one class therefore share a key.
std::string SlotMachine::FeatureKey() const { return typeid(*this).name(); }

void SlotMachine::TellFeaturePaid(std::int64_t coins) {
  // An empty result means there is nothing to tell, and no notice appears.
  if (const std::optional<std::int64_t> paid = TakeFeaturePaid(FeatureKey(), coins)) {
    screen().notices().Show(Tr(kFeaturePaidKey, screen().Amount(*paid)), kFeaturePaidSeconds);
  }
}

}  // namespace ZUVI::SLOTS
