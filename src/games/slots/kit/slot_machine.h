// The shell of every slot machine, which a machine derives from: the state of the spin in play, the spin request (a
// free series' spin skips the coin check and keeps the series' bet), the result gate and refusal, the amounts reset,
// the big-win check, the standard stages and the next spin after a result; the session's options and command table;
// the screen, the start-up and the resume; the kit's features set up from the server's win settings, with the sounds
// and music they play; and the settings kept on the device.
//
// Its node holds, listed before the machine, `SlotSession`, `SpinCycle`, `SlotStartUp`, `SlotScreen`, and of
// `WinPopups`, `JackpotBoard`, `FreeSpinSeries`, `PickBonus` and `SlotFeeds` those the machine uses: each one present
// is set up from `MachineProfile::features`. The reels are at `MachineProfile::reels`.
//
// A machine, in its `OnInstanceCreated`, registers its commands (`OnResult` for the spin's answer, `session().On` for
// the rest) and calls `Setup`. It writes `Land` and `Stages` (`SpinMachine`), and overrides the hooks below where it
// differs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/pick_bonus.h"
#include "games/slots/kit/rules/records.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/slot_settings.h"
#include "games/slots/kit/slot_sounds.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/kit/spin_cycle.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/kit/win_settings.h"

namespace ZUVI::SLOTS {

class ReelSet;

/// The state of the spin in play, which the stages and the features read and clear.
struct SpinFlags {
  std::int64_t won = 0;  ///< What the spin, or the chain it started, has won: the win label's amount.
  bool bigWin = false;
  bool superBigWin = false;
  bool showLines = false;  ///< Won lines are still to be shown.
  bool jackpot = false;    ///< The server has paid a jackpot on this spin.
  std::int64_t jackpotWon = 0;
  bool bonus = false;      ///< A bonus round is due or open.
  bool free = false;       ///< A free series is due or running.
  int freeLeft = -1;       ///< The series' spins left; below none with no series.
  bool coinsHeld = false;  ///< The coins label waits for the win's presentation (`CoinsStage`).
};

/// The profiles of the kit's features a machine uses; each is set up when its component is on the node.
struct FeatureProfiles {
  WinPopupProfile popups;
  JackpotProfile jackpots;
  FreeSpinProfile freeSpins;
  PickBonusProfile bonus;
  FeedProfile feeds;
};

/// How a bonus round starts on the server.
enum class BonusStart {
  Request,  ///< The machine asks with `BonusStartProfile::cmd` and waits for the answer or a refusal.
  Push,     ///< The server opens it by itself; the machine acknowledges at once with a body whose "p" is null.
  None      ///< It opens with no word to the server.
};

struct BonusStartProfile {
  BonusStart mode = BonusStart::Request;
  int cmd = LineSlotCmd::kBonusStart;  ///< Its request, and the answer's or the push's command.
};

struct MachineProfile {
  SlotSounds sounds{""};
  SlotSessionOptions session;
  StartUpProfile startUp;
  /// From `StandardFeatures`, with the machine's own fields.
  FeatureProfiles features;
  WinTierRule tiers;
  int rate = 1;  ///< Every amount shown is the stored one times this.
  std::string reels = "Frame/Reels";
  int spinCmd = LineSlotCmd::kSpin;
  bool reelsOnRequest = true;    ///< The reels start turning as the request goes, not on its answer.
  double nextSpinSeconds = 1;    ///< Before auto play's or a free series' next spin.
  bool keepsSound = false;       ///< The sound switch is kept on the device as well as by the portal.
  bool countsSpendings = false;  ///< Each spin's total adds to "TotalSpendings".
  bool leastCoinsAtPlay = true;  ///< The intro's Play warns when the coins are below the least.
  /// A free series' spin skips the coin tests; with this, it still needs the least coins to play.
  bool freeSpinsNeedLeast = false;
  /// Outside a free series, the win label counts a big win as long as its popup does, and shows it whole when the
  /// popup closes.
  bool winCountsWithPopup = false;
  /// Language key of the popup over an unreadable result: the reels stand, and the coins are the server's.
  std::string badResult = kBadResultKey;
  BonusStartProfile bonusStart;
  /// A spin of auto play or of a free series that was refused, or whose answer was dropped, is asked for again.
  RetryProfile retry;
};

/// What a spin's request carries: its "p", and the keys beside "c" and "p".
struct SpinRequestBody {
  json::Value parameters;
  json::Object extra;
};

/// The features' profiles from the server's settings of a machine: the tiers, popups, jackpot and free series' end.
FeatureProfiles StandardFeatures(const WinSettings& wins, int rate);

class SlotMachine : public Component, public SpinMachine {
 public:
  SpinFlags flags;

  SlotScreen& screen() const { return node().Need<SlotScreen>(); }
  SlotSession& session() const { return node().Need<SlotSession>(); }
  SpinCycle& cycle() const { return node().Need<SpinCycle>(); }
  ReelSet& reels() const;
  Stake& stake() const { return *stake_; }
  const MachineProfile& profile() const { return profile_; }
  const SlotSounds& sounds() const { return profile_.sounds; }
  SlotSettings& settings() { return settings_; }
  bool IsSpinning() const { return !cycle().IsIdle(); }

  /// The win goes back to nothing, and the labels show it.
  void ResetAmounts();
  /// The spin out is refused: the reels stand as they were, and the player may act.
  void Refuse();
  /// Logged in again after a reconnection: a spin that was out lands if its answer comes on the new login, or is
  /// given up under the notice of a result that cannot be shown; auto play or a series that stood while the link was
  /// down goes on.
  void AfterRelogin();
  /// The big-win flags from what the spin has won.
  void CheckBigWin();
  /// A feature's music when it opens; when it closes, the free series' music while one is on, or the main music.
  void FeatureMusic(bool on, std::string_view music);
  /// The bet of a series or a spin that the server still holds on entry; false, with the bet as it is, when the
  /// lists hold no such choice.
  bool RestoreBet(int lines, std::int64_t total);

  /// The spin's answer: dropped when no spin is out; `read` keeps it, or refuses it by returning false.
  template <class Result, class Read>
  void OnResult(int cmd, Read read) {
    session().On<Result>(
        cmd,
        [this, read](const Result& record) {
          if (!cycle().IsAwaiting()) return Log::Warn("Dropped a spin result that came with no spin out");
          if (!read(record)) return RefuseResult();
          session().StopWatch();
          cycle().Answer();
        },
        [this] {
          if (cycle().IsAwaiting()) RefuseResult();
        });
  }

  /// The bonus round's start as the profile says: `opened` runs with the server's answer or push (which sets
  /// `flags.bonus`); a push is acknowledged first. An answer with no request out is dropped. After `Setup`.
  template <class Answer, class Opened>
  void OnBonusStart(Opened opened) {
    session().On<Answer>(profile_.bonusStart.cmd, [this, opened](const Answer& answer) {
      if (profile_.bonusStart.mode == BonusStart::Push) {
        session().SendBody(json::Value());
        flags.bonus = true;
      } else if (bonusWait_ != BonusWait::Asking) {
        return Log::Warn("Dropped the start of a bonus round that was not asked for");
      } else {
        session().StopWatch();
        bonusWait_ = BonusWait::Opened;
      }
      opened(answer);
    });
  }
  /// Inside a stage: until the bonus round may open. A request goes out with `request` and is watched as a spin's
  /// answer is; a push or a round with no word has nothing to wait for. False when the server refused it.
  Task StartBonus(json::Value request = json::Object{});
  bool BonusRefused() const { return bonusWait_ == BonusWait::Refused; }

  // The standard stages.
  /// The popup of a big win, then `after` seconds.
  SpinStage BigWinStage(double after);
  /// The win label counts to what was won.
  SpinStage WinLabelStage();
  /// The win label, counting a big win with its popup where the machine says so.
  void ShowWinAmount();
  /// The coins label, held while `flags.coinsHeld`, counts the win once the stages before it have shown it.
  SpinStage CoinsStage();
  /// `before` seconds, then the jackpot's dialog.
  SpinStage JackpotStage(double before);
  /// A free series' end panel once no spin is left.
  SpinStage FreeEndStage();

  std::optional<double> NextSpinAfter() override;
  void OnIdle() override { screen().OnSpinComplete(); }
  bool RetriesAfterFault() override;
  /// A free series is due or running, whose spins follow by themselves: one cut short by a fault is asked for again.
  virtual bool InFreeSeries() const { return flags.free; }
  /// Auto play going on puts the fault's error away.
  void BeforeRetry() override;
  bool RequestSpin() override;

 protected:
  /// The shell's set-up, in the machine's `OnInstanceCreated` after its commands. Hooks left unset take the shell's.
  void Setup(MachineProfile profile, ScreenProfile screen, ScreenHooks hooks, Stake& stake);

  /// The request alone, after the coin check (which a free series' spin skips), with the answer watched: for a
  /// re-spin's `RequestFollowUp`. False when nothing was sent.
  bool SendSpin();

  // What a machine adds, where it differs.
  /// The stake's wire form as "bm" and "ddc", unless the machine's server reads its spin otherwise.
  virtual SpinRequestBody SpinRequest() const;
  /// The request went out: the machine's own clearing before the reels turn.
  virtual void PrepareSpin() {}
  /// A refused spin: what the machine started for it stops.
  virtual void OnRefused() {}
  /// The adapter's login: the bet from the settings again.
  virtual void OnLoggedIn() {}
  /// The server's first info, with which a series or a bonus it holds goes on.
  virtual bool HasFirstInfo() const { return false; }
  virtual void Resume() {}
  /// The lines or bet changed: what the reels show of it.
  virtual void BetChanged() {}
  /// The choice of a free series' kind, and a pick of the bonus round, to the server.
  virtual void SendFreeChoice(int type) {}
  virtual void SendPick(int index) {}
  virtual void OnFreeStarted(int spins) {}
  virtual void OnFreeEnded() {}
  virtual void OnBonusClosed() {}
  /// A big win or a jackpot shakes the screen for so many seconds: a machine with a shake of its own shakes it and
  /// says true.
  virtual bool ShakeScreen(double /*seconds*/) { return false; }
  /// A popup closed early: the machine's own shake ends.
  virtual void StillScreen() {}
  /// A feature of the server's is open on screen, which the server plays out and pays if the player leaves it now,
  /// rather than open it again at the next entry.
  virtual bool HoldsFeature() const { return false; }

  void OnDestroyed() override;

 private:
  void RefuseResult();
  /// What a feature left here has paid since, once the coins show it.
  void TellFeaturePaid(std::int64_t coins);
  std::string FeatureKey() const;
  void LeaveFeatureHere();
  void SetUpFeatures();
  void SetUpStartUp();

  enum class BonusWait { Idle, Asking, Opened, Refused };

  MachineProfile profile_;
  Stake* stake_ = nullptr;
  BonusWait bonusWait_ = BonusWait::Idle;
  /// The player's coins as the server last said them here: the session's own are gone once the machine is left.
  std::int64_t lastCoins_ = 0;
  double loggedInAt_ = 0;  ///< Game time of the latest login.
  SlotSettings settings_;
};

}  // namespace ZUVI::SLOTS
