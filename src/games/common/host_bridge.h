// A game's way back to the host: leaving, running out of money, the sound switch, a lost connection and a login
// elsewhere. What the games do differently here is a `HostPolicy`, so that one bridge serves them all:
//
//   constexpr GAMES::HostPolicy kHost{.sound = SoundOwner::Host, .elsewhere = ElsewhereLogout::AtOnce};
//   HostBridge::LeaveGame(kHost);
#pragma once

#include <functional>

namespace ZUVI::GAMES {

/// Who keeps the sound switch: some games write the store themselves, others leave it to the host.
enum class SoundOwner { Store, Host };
/// When a player whose account logged in elsewhere is logged out here: as the notice comes, or once they have read
/// it and tapped its OK.
enum class ElsewhereLogout { AtOnce, OnOk };
/// What leaving does while the adapter is offline: the host's plain way back, or the host's lost connection.
enum class OfflineLeave { CallBack, Disconnect };

struct HostPolicy {
  SoundOwner sound = SoundOwner::Store;
  ElsewhereLogout elsewhere = ElsewhereLogout::OnOk;
  OfflineLeave offline = OfflineLeave::Disconnect;
};

/// Each call raises the matching `XarnApp` signal; nothing happens where the host listens to none.
struct HostBridge {
  static void CallBackDuvEz();
  static void CallRunOutMoneyHandle();
  static void CallSoundHandle(bool status);
  static void CallDisconecHandle();
  /// Runs `onDisconnect` at once when the adapter is not connected: a request sent just before was dropped.
  static void SetTimerCallDisConnect(const std::function<void()>& onDisconnect);

  /// Logs out when connected, so that the answer leads back to the host; otherwise leaves at once, as `policy` says.
  static void LeaveGame(const HostPolicy& policy = {});
  /// Offers a top-up, then leaves; offline, as from a lost connection, since the shop needs the host's session.
  static void LeaveForTopUp();
  /// The account logged in elsewhere: logs out now when `policy` says so. The game tells the player, and the OK of
  /// its notice leaves (`LeaveGame`).
  static void LoggedInElsewhere(const HostPolicy& policy);

  /// The stored switch: 1 on, anything else off.
  static bool SoundOn();
  /// Keeps the switch where `owner` says it is kept.
  static void SetSound(bool on, SoundOwner owner);
  static void SetSound(bool on, const HostPolicy& policy) { SetSound(on, policy.sound); }
};

}  // namespace ZUVI::GAMES
