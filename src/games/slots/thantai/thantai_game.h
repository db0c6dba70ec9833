// ThanTai's settings that outlive its scene, the pace of its machine, the texts its notices say and its sounds.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI::XARN::THANTAI {

/// The reels' pace, in seconds.
inline constexpr double kFirstStop = 2.0;  ///< A reel keeps turning this long once the result is known.
inline constexpr double kStopStep = 0.3;   ///< From one reel's stop to the next.
inline constexpr double kSpinEnd = 0.75;   ///< From the landing to the look at what landed.
inline constexpr double kLinesShown = 1;   ///< The lines of a win, before the reels shift for the re-spin.
inline constexpr double kShiftDelay = 0.5;
inline constexpr float kShiftSeconds = 0.25f;
inline constexpr double kNextSpin = 3;  ///< After a feature, auto play and free spins go on after this.
inline constexpr double kAutoPause = 1;
inline constexpr double kNoticeCountdown = 3;  ///< The tower's closing and auto-play notices.
/// Below this many coins nothing is spun, whatever the configuration says.
inline constexpr std::int64_t kLeastCoinsToSpin = 1000;

class ThanTaiGame : public Component {
 public:
  static void LoadGameSettings();
  static void SaveGameSettings();
  /// What the player has staked on the machine on this device, never past the store's range.
  static void AddSpending(std::int64_t total);

  static inline bool isFirstTimePlayBonusGame = true;
  /// Every amount shown is the stored one times this.
  static inline int FLAG_RATE_X10 = 1;

 private:
  void OnStarted() override { LoadGameSettings(); }
  void OnDestroyed() override { SaveGameSettings(); }
};

/// The language keys of the machine's notices.
namespace MessageNotify {
inline constexpr char NotifyOnAutoSpin[] = "key_slot_thantai_message_notify_on_auto_spin";
inline constexpr char NotifyOffAutoSpin[] = "key_slot_thantai_message_notify_off_auto_spin";
inline constexpr char NotifyAutoFreeSpin[] = "key_slot_thantai_message_notify_auto_free_spin";
inline constexpr char NotifyAutoOffBigWin[] = "key_slot_thantai_message_notify_auto_off_effect";
inline constexpr char NotifyAutoOffMiniGame[] = "key_slot_thantai_message_notify_auto_off_mini_game";
inline constexpr char NotifyAutoPlayMiniGame[] = "key_slot_thantai_message_notify_auto_play_mini_game";
inline constexpr char NotifyDecreaseBetMoney[] = "key_slot_thantai_message_notify_decrease_bet_money";
inline constexpr char NotifyMinXuPlayGame[] = "key_slot_thantai_message_not_enough_minimum_money";
inline constexpr char MessageNotEnoughMoneyToPlay[] = "key_slot_thantai_message_not_enough_money_to_play";
inline constexpr char MessageNotEnoughMoneyToBet[] = "key_slot_thantai_message_not_enough_money_to_bet";
inline constexpr char MessageLoginOtherSession[] = "key_slot_thantai_message_login_other_session";
}  // namespace MessageNotify

namespace ThanTaiSound {
inline constexpr char musicBackgroundMiniGame[] = "tt_music_tower";
inline constexpr char musicBackgroundMainGame[] = "tt_music_main";
inline constexpr char musicBackgroundFreeSpin[] = "tt_music_free";
inline constexpr char musicBigWin[] = "tt_music_big_win";
inline constexpr char musicNormalWin[] = "tt_music_win";
inline constexpr char musicWinJackpot[] = "tt_music_jackpot";
inline constexpr char soundTap[] = "tt_tap";
inline constexpr char soundSpin[] = "tt_spin";
inline constexpr char soundScrollEnd[] = "tt_reel_stop";
inline constexpr char soundCollectMiniGame[] = "tt_peach_open";
inline constexpr char soundBonusGameStart[] = "tt_tower_start";
inline constexpr char soundBonusGameEnd[] = "tt_tower_end";
inline constexpr char soundWinLine[] = "tt_win_line";
inline constexpr char soundShowThanTai[] = "tt_god";
inline constexpr char soundEndRoundMiniGame[] = "tt_floor_end";
inline constexpr char soundPushColumn[] = "tt_push";
inline constexpr char soundFreeSpinBegin[] = "tt_free_begin";
inline constexpr char soundFreeSpinOpenDoor[] = "tt_doors";
inline constexpr char soundOpenJackpotBowl[] = "tt_jackpot_bowl";
}  // namespace ThanTaiSound

}  // namespace ZUVI::XARN::THANTAI
