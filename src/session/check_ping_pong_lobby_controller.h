// Pings the master server, and connects it again when the connection is lost.
#pragma once

#include "framework/notify/controller.h"

namespace ZUVI {

class CheckPingPongLobbyController : public Controller {
 public:
  static constexpr double MAX_TIME_WAIT_RESPONSE = 10;

  CheckPingPongLobbyController();

  bool IsReconnecting() const { return reconnecting_.IsRunning(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  void OnFocus(bool focused) override;
  void OnFixedStep() override;

  void StartCheck();
  void OnConnectionLost();
  Task Reconnect();

  bool pinging_ = false;
  double next_ping_ = 0;
  TaskHandle reconnecting_;
};

}  // namespace ZUVI
