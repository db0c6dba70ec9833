// The card table's entry: its command handlers and the adapter's events while the scene is enabled. Every handler
// only reads and forwards; the model and the table act. It lives and ends with the scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "games/table/kit/table_session.h"

namespace ZUVI::XARN::Baccarat {

class BaccaratSlotGameLogin : public Component, public TABLE::TableEvents {
 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void OnLoginSuccess() override;
  void OnJoinRequested(int roomId) override;
  void OnJoinRoomSuccessMe(std::int64_t userId) override;
  void OnUserJoined(std::int64_t userId, std::int64_t matchId) override;
  void OnUserEnterRoom(std::int64_t userId, bool playRoom) override;
  void OnUserLeaveRoom(std::int64_t userId, bool playRoom) override;
  void OnUserLost(std::int64_t userId, bool playRoom) override;
  void OnGameError(int code, const std::string& text) override;
  void OnLoginOtherSession() override;
  void OnGameData(const XarnGameDataContent& data) override;
  void OnEndResult(const XarnMathResultInfoContent& result) override;
  void OnDisconnect() override;

  int joiningRoom_ = -1;
};

}  // namespace ZUVI::XARN::Baccarat
