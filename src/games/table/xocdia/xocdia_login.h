// The coin bowl's entry: it registers the game's commands and follows the adapter's events through the table
// session, which joins the first play room of the list.
#pragma once

#include "engine/scene/component.h"
#include "games/table/kit/table_session.h"

namespace ZUVI::XARN::XOCDIA {

class XocDiaSlotGameLogin : public Component, public TABLE::TableEvents {
 public:
  /// The table keeps the sound switch in the store itself, logs out as soon as a login elsewhere is told, and leaves
  /// as from a lost connection while offline.
  static constexpr TABLE::TableProfile kProfile{.join = TABLE::JoinPolicy::FirstPlayRoom,
                                                .stopWatchdogOnDrop = true,
                                                .host = {.sound = GAMES::SoundOwner::Store,
                                                         .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                                                         .offline = GAMES::OfflineLeave::Disconnect}};

  void OnDisconnect() override;

 private:
  void OnCreated() override;

  void OnLoginSuccess() override;
  void OnJoinedRoom(int roomId, bool playRoom) override;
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
  void OnBroadcast(const std::vector<XarnBroadCastDataDetails>& notices) override;

  void Seat(std::int64_t userId);
};

}  // namespace ZUVI::XARN::XOCDIA
