// The dice table's entry: it registers the game's commands, follows the adapter's events, and keeps the scene's
// settings.
#pragma once

#include "engine/scene/component.h"
#include "games/table/kit/table_screen.h"
#include "games/table/kit/table_session.h"

namespace ZUVI::XARN::TaiXiu {

// One object takes both the component's creation call and the table's events. The overrides are
// private, so they run through the base classes' virtual calls and not by name on this type.
class TaiXiuSlotGameLogin : public Component, public TABLE::TableEvents {
 public:
  // Public and constexpr because others read it too: TaiXiuUIManager passes kProfile.host to its
  // exit buttons, so a change to the host part here also changes what those buttons are given.
  static constexpr TABLE::TableProfile kProfile{.join = TABLE::JoinPolicy::EveryPlayRoom,
                                                .stopWatchdogOnDrop = true,
                                                .host = {.sound = GAMES::SoundOwner::Host,
                                                         .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                                                         .offline = GAMES::OfflineLeave::CallBack}};

 private:
  void OnCreated() override;

  void OnLoginSuccess() override;
  void OnJoinRequested(int roomId) override;
  void OnJoinRoomSuccessMe(std::int64_t userId) override;
  void OnUserJoined(std::int64_t userId, std::int64_t matchId) override;
  void OnUserEnterRoom(std::int64_t userId, bool playRoom) override;
  void OnUserLeaveRoom(std::int64_t userId, bool playRoom) override;
  void OnUserLost(std::int64_t userId, bool playRoom) override;
  void OnPublicMessage(const std::string& sender, const std::string& text) override;
  void OnMyVariables() override;
  void OnGameError(int code, const std::string& text) override;
  void OnLoginOtherSession() override;
  void OnGameData(const XarnGameDataContent& data) override;
  void OnEndResult(const XarnMathResultInfoContent& result) override;
  void OnMatchId(std::int64_t matchId) override;
  void OnDisconnect() override;
};

/// The scene's two flags, kept in the store, on the table's screen.
class TaiXiuGame : public TABLE::TableScreen {
 public:
  // Both flags are static, so there is one value for the whole program. It can be read without a
  // TaiXiuGame and outlives any one screen. Until something sets them, both are true.
  static inline bool isMusicEnabled = true;
  static inline bool isFirstTimePlayBonusGame = true;

 private:
  void OnStarted() override;
  void OnDestroyed() override;
};

}  // namespace ZUVI::XARN::TaiXiu
