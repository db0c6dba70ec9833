// Stands in for the server: it answers a login and slot spins from built-in results, and ignores all else.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "xarn/connection/socket.h"
#include "xarn/offline/spin_results.h"

namespace ZUVI::XARN {

/// The offline player, whose coins are kept in the persistent store.
namespace XarnOfflineUserManager {

inline constexpr int kUserId = XarnAppConfig::DefaultOfflineUserID;
inline constexpr const char* kUserName = "Player";

std::int64_t GetUserCoin();
void UpdateUserCoin(std::int64_t coin);

}  // namespace XarnOfflineUserManager

class XarnOfflineSocket final : public XarnBaseSocket {
 public:
  XarnOfflineSocket();

  void Connect(const std::string& ip, int port) override { opening_ = !open_; }
  bool IsConnect() const override { return open_; }
  void Send(const XarnMessageBase& request) override;

 private:
  void Step();
  void Login();
  void Spin(std::int64_t bet);
  void SendUserVariables();

  SpinResults results_;
  std::deque<std::string> answers_;
  bool opening_ = false;
  bool open_ = false;
};

}  // namespace ZUVI::XARN
