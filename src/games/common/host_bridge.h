// A game's way back to the host: leaving, running out of money, the sound switch and a lost connection.
#pragma once

#include <functional>

namespace ZUVI::GAMES {

/// Who keeps the sound switch: some games write the store themselves, others leave it to the host.
enum class SoundOwner { Store, Host };

/// Each call raises the matching `XarnApp` signal; nothing happens where the host listens to none.
struct HostBridge {
  static void CallBackDuvEz();
  static void CallRunOutMoneyHandle();
  static void CallSoundHandle(bool status);
  static void CallDisconecHandle();
  /// Runs `onDisconnect` at once when the adapter is not connected: a request sent just before was dropped.
  static void SetTimerCallDisConnect(const std::function<void()>& onDisconnect);

  /// Logs out when connected, so that the answer leads back to the host; otherwise leaves at once as disconnected.
  static void LeaveGame();
  /// Offers a top-up, then leaves.
  static void LeaveForTopUp();

  /// The stored switch: 1 on, anything else off.
  static bool SoundOn();
  /// Keeps the switch where `owner` says it is kept.
  static void SetSound(bool on, SoundOwner owner);
};

}  // namespace ZUVI::GAMES
