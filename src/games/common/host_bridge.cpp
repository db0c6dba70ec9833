/*
 * Turns a game's wish to leave, to top up or to switch the sound into `XarnApp` signals, a logout
 * or a write to the key-value store. The connection decides how leaving goes: through the logout
 * while connected, otherwise through a signal that the policy picks.
 */
#include "games/common/host_bridge.h"

#include "engine/scene/world.h"
#include "framework/sound/sound_manager.h"
#include "platform/key_value_store.h"
#include "xarn/xarn.h"

namespace ZUVI::GAMES {

using XARN::XarnApp;

void HostBridge::CallBackDuvEz() { XarnApp::Instance().onBackHandler.Emit(); }
void HostBridge::CallRunOutMoneyHandle() { XarnApp::Instance().onRunoutMoneyHandler.Emit(); }
void HostBridge::CallSoundHandle(bool status) { XarnApp::Instance().onSoundHandler.Emit(status); }
void HostBridge::CallDisconecHandle() { XarnApp::Instance().onDisconnectHandler.Emit(); }

void HostBridge::SetTimerCallDisConnect(const std::function<void()>& onDisconnect) {
  // Looks at the connection once, during this call; no timer runs.
  if (onDisconnect && !XARN::XarnBaseServer::Instance().IsConnect()) onDisconnect();
}

void HostBridge::LeaveGame(const HostPolicy& policy) {
  if (XARN::XarnBaseServer::Instance().IsConnect()) return XARN::XarnAuthorManager::Instance().Logout();
  policy.offline == OfflineLeave::CallBack ? CallBackDuvEz() : CallDisconecHandle();
}

void HostBridge::LeaveForTopUp() {
  CallRunOutMoneyHandle();
  LeaveGame({.offline = OfflineLeave::Disconnect});
}

void HostBridge::LoggedInElsewhere(const HostPolicy& policy) {
  if (policy.elsewhere == ElsewhereLogout::AtOnce && XARN::XarnBaseServer::Instance().IsConnect()) {
    XARN::XarnAuthorManager::Instance().Logout();
  }
}

// With nothing stored, the default of 1 makes the sound on.
bool HostBridge::SoundOn() { return Service<KeyValueStore>().GetInt(SoundManager::kStoreKey, 1) == 1; }

void HostBridge::SetSound(bool on, SoundOwner owner) {
  // Only the signal is raised here, so `SoundOn` follows only if the stored value is changed
  // elsewhere.
  if (owner == SoundOwner::Host) return CallSoundHandle(on);
  Service<KeyValueStore>().SetInt(SoundManager::kStoreKey, on ? 1 : 0);
}

}  // namespace ZUVI::GAMES
