// A machine's screen, driven by its profile: the bet bar and its controls, the coin checks before a choice and a spin,
// stepping the bet down to what the coins allow, auto spin, the coin, win, bet, total and line labels, the popups by
// their role, the sound switch, the back key and the back button (by the profile: straight to the host, asking first,
// or logging out), and what the session reports (coins, chat, news,
// jackpots, errors, a lost connection, a login elsewhere). What a machine adds is its features and its art.
//
// Its node holds `ScreenProfile::popups` (a `GamePopupLayer`), `notices` (`SlotNotices`), the labels and controls the
// profile names, an `AudioSource` "Music", and for a machine with a ladder of lines and bets a `BetDropUp`. It binds
// the taps "OnLinePlus", "OnLineMinus", "OnBetPlus", "OnBetMinus", "OnMax", "OnDropUp", "OnAutoSpin", "OnSpin",
// "OnSound", "OnBack", and those of the popups: "OnPopupClose", "OnDisconnectOk", "OnBackToDuvEzOk",
// "OnOtherSessionOk" and "OnNapXuAccept".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"

namespace ZUVI::GAMES {
class GamePopupLayer;
}

namespace ZUVI::SLOTS {

class BetDropUp;
class SlotNotices;
class SlotSession;
class SpinCycle;

/// The popups that every machine has, by what they are for.
enum class PopupRole { Error, TopUp, AskTopUp, OtherSession, Disconnect, Leave, MinimumCoins };
inline constexpr int kPopupRoles = 7;

struct ScreenLabels {
  std::string coins = "Bottom/Coins/Value";
  std::string win = "Bottom/Win/Value";
  std::string bet = "Bottom/Bet/Value";
  std::string betPrefix;  ///< Before the bet, such as "X" where the bet reads as a multiplier.
  std::string total = "Bottom/Total/Value";
  std::string lines = "Bottom/Lines/Value";  ///< Empty for a machine without a line count.
  std::string autoOn = "Bottom/Auto/On";
  std::string soundOff = "Top/Sound/Off";
  std::string matchId = "Top/MatchId";
};

/// The kit's popup over a spin's result that could not be read, the same at every machine.
inline constexpr char kBadResultKey[] = "key_slot_badResult";
/// A feature left by a dropped link or the back key, which the server has played out: what it paid.
inline constexpr char kFeaturePaidKey[] = "key_slot_featurePaid";

/// The language key of each text the screen shows by itself. Machines name their keys differently.
struct ScreenKeys {
  std::string autoOn, autoOff, stepDown, notEnoughToPlay, notEnoughToBet, minimumCoins;
};

/// The keys of a machine whose language file names them after the game, such as "key_slot_<game>_start_auto_spin"
/// (with the family's spelling "enaugh"); no step-down notice.
ScreenKeys FamilyKeys(std::string_view game);

/// What the on-screen back button does.
enum class BackButton {
  ToHost,  ///< The host takes the player back at once, with the loading panel over the screen.
  Ask,     ///< The leave popup first, whose OK logs out.
  LogOut   ///< Logs out at once; the logout's answer leads back (offline, the session's host policy does).
};

/// What Max does when the coins do not cover the top bet.
enum class MaxBet {
  OfferTopUp,      ///< Nothing changes, and the top-up is offered.
  CoveredBet,      ///< The top bet, stepped down to the highest the coins cover, with a notice for each step.
  Unchanged,       ///< Nothing changes, and nothing is said.
  HighestCovered,  ///< The highest bet that the coins may choose, and nothing said; nothing changes when none is.
  TopBet           ///< The top bet whatever the coins: the spin lowers it.
};

/// What a step of the bet's plus or minus does when the coins do not cover it.
enum class BetStepRefused {
  OfferTopUp,  ///< Nothing changes, and the top-up is offered.
  ClickOnly,   ///< Nothing changes but the click.
  /// The plus goes round to the first bet, the minus to the highest that the coins cover; nothing changes when that
  /// is not covered either.
  FallBack
};

struct ScreenProfile {
  ScreenLabels labels;
  ScreenKeys keys;
  /// The popup of each role in the popup layer, by `PopupRole`; an empty name falls back to the error popup.
  std::array<std::string, kPopupRoles> popupNames{"Error",      "NapXu",       "NapXu",           "LoginOtherSession",
                                                  "Disconnect", "ReturnDuvEz", "CheckEnoughMoney"};
  std::vector<std::string> controls;     ///< Locked while a spin is out.
  std::vector<std::string> betControls;  ///< Among them, those of the bet.
  /// Bet controls that auto spin leaves as they are when it unlocks the others before each automatic spin.
  std::vector<int> keptInAuto;
  std::string popups = "Popups";
  std::string notices = "Notices";
  NoticeProfile noticeStyle;      ///< How many notices stand at once, how long, and how a countdown reads.
  std::string dropUp = "DropUp";  ///< Empty for a machine without one.
  std::string loading = "Loading";
  double amountSeconds = 0.75;
  /// The total bet's, the coins' and the win's counts, each when it differs from the other amounts'.
  std::optional<double> totalSeconds, coinsSeconds, winSeconds;
  bool winFromHalf = false;        ///< The win label counts up from half the win rather than from what it shows.
  float countTick = kCountTick;    ///< Seconds between two steps of a count, the features' counts too.
  float countPunch = 0;            ///< How much a label swells when its count lands; 0 for not at all.
  int rate = 1;                    ///< Every amount shown is the stored one times this.
  std::int64_t leastCoins = 1000;  ///< Below this the intro warns, and nothing is spun.
  bool stepsDown = true;        ///< A spin that the coins do not cover lowers the bet; otherwise it asks for a top-up.
  bool noticeEachStep = false;  ///< That lowering tells each step down in a notice of its own, not once.
  bool spinsAfterStepDown = false;  ///< A spin by hand goes out at the lowered bet, as auto spin's does.
  BackButton back = BackButton::ToHost;
  std::vector<PopupRole> dropsIn;  ///< Popups that drop in from above, rather than open as the others do.
  MaxBet max = MaxBet::OfferTopUp;
  BetStepRefused refusedStep = BetStepRefused::OfferTopUp;
  std::string tapSound;
};

/// What the screen asks of its machine.
struct ScreenHooks {
  std::function<void()> betChanged;    ///< The jackpot tier, the lines on the reels.
  std::function<void()> clearWins;     ///< The won lines go out when the bet changes.
  std::function<bool()> featureOn;     ///< A feature holds the controls locked after a spin.
  std::function<bool()> coinsHeld;     ///< The coins label waits for a win's presentation to end.
  std::function<void()> floorReached;  ///< Auto spin has gone off for want of coins.
  std::function<void(std::int64_t)> jackpotWon;
  std::function<void()> refused;                    ///< The spin that was out was refused: the reels stand again.
  std::function<std::string(std::int64_t)> amount;  ///< How an amount reads; grouped by dots unless set.
  std::function<std::int64_t()> won;                ///< What the win label shows, where the machine keeps it.
  bool* soundOn = nullptr;                          ///< The machine's own sound switch, which it keeps.
  std::function<void()> saveSettings;
};

class SlotScreen : public Component {
 public:
  void Setup(ScreenProfile profile, ScreenHooks hooks, Stake& stake, SlotSession& session, SpinCycle& cycle);
  /// A screen with no reels and no stake, such as a pick game's: the popups by role, the back key, the sound and the
  /// ways out. It has no bar: the labels, the coin checks, auto spin and the spin tap do nothing.
  void Setup(ScreenProfile profile, ScreenHooks hooks, SlotSession& session);
  bool HasBar() const { return stake_ != nullptr; }
  const ScreenProfile& profile() const { return profile_; }
  /// How the machine's amounts count.
  GAMES::CountStyle CountStyle() const { return {.tick = profile_.countTick, .punch = profile_.countPunch}; }
  /// Only on a screen with a bar.
  Stake& stake() const { return *stake_; }
  /// The stake as a ladder of lines and bets, where it is one: the bar's steppers and the drop-up act on it.
  BetLadder* ladder() const { return ladder_; }
  std::int64_t Coins() const;

  // The bet bar.
  /// A choice of the ladder: made when the coins allow it, otherwise the top-up is offered.
  void ChangeBet(int lineIndex, int betIndex);
  void OnLinePlus();
  void OnLineMinus();
  void OnBetPlus();
  void OnBetMinus();
  void OnMax();
  void ToggleDropUp();
  void OnAutoSpin();
  /// Auto spin on or off as the machine's own pause of it, with no tap and no notice; off, the bet unlocks as by the
  /// button.
  void SetAutoSpin(bool on);
  bool IsAutoSpin() const { return autoSpin_; }

  /// Whether the coins allow the stake; otherwise the bet is stepped down, and with no bet left the top-up is
  /// offered. During auto spin a stake stepped down to fit is spun at once.
  bool CheckCoinsForSpin();
  /// Locks or unlocks the controls around a spin.
  void SetGuiButtonState(bool enable);
  void SetBetButtonState(bool enable);
  bool IsGuiEnabled() const { return guiEnabled_; }
  /// The spin is over: the controls unlock unless a feature holds them, or auto spin does after a spin that was not
  /// cut short.
  void OnSpinComplete();

  // The labels.
  void UpdateGUI();
  void UpdateCoinAndLineUI();
  void SetWin(std::int64_t won) { won_ = won; }
  std::int64_t won() const { return hooks_.won ? hooks_.won() : won_; }
  /// The win label counts to the win in `seconds`, the label's own time unless told, or shows it at once for 0.
  void UpdateWiningAmount(std::optional<double> seconds = std::nullopt);
  std::string Amount(std::int64_t coins) const;

  // Popups, notices and the ways out.
  /// A popup of fixed text shows what its scene says; one given a text shows that.
  void Show(PopupRole role, std::optional<std::string> text = std::nullopt);
  bool IsShown(PopupRole role) const;
  void ShowNotification(const std::string& text);
  void ShowTimeCountdownNotification(const std::string& text, double seconds);
  void ClearAllNotifications();
  /// The on-screen back button, as the profile's `back` says.
  void BackButtonClicked();
  /// What the OK of the lost connection and of the login elsewhere do; the back key does the same.
  void LeaveDisconnected();
  void LeaveForOtherSession();
  SlotNotices& notices() const;
  GAMES::GamePopupLayer& popups() const;

  // Sound.
  void Play(std::string_view sound) const;
  void PlayTap() const;
  void PlayMusic(std::string_view music);
  const std::string& music() const { return music_; }
  void ApplySound();
  void CheckVolumeFirst();
  void OnButtonSoundPressed();
  bool SoundOn() const { return !hooks_.soundOn || *hooks_.soundOn; }

 private:
  void OnUpdate() override;
  void Bind();
  void Connect(SlotSession& session);
  void TryDecreaseBetMoney();
  /// The top of the ladder, lowered one step at a time to what the coins cover.
  void MaxCoveredByCoins();
  void DropIn(Node& popup);
  void StepBet(int betIndex, bool up);
  /// The choice, made with no test of the coins.
  void ApplyBet(int lineIndex, int betIndex);
  void FloorStep();
  BetDropUp* dropUp() const;

  ScreenProfile profile_;
  ScreenHooks hooks_;
  Stake* stake_ = nullptr;
  BetLadder* ladder_ = nullptr;
  SlotSession* session_ = nullptr;
  SpinCycle* cycle_ = nullptr;
  std::int64_t won_ = 0;
  bool autoSpin_ = false;
  bool guiEnabled_ = true;
  std::string music_;
  std::map<std::string, Vec3, std::less<>> dropRests_;
};

}  // namespace ZUVI::SLOTS
