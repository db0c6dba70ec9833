// The logged-in user, and the users of the current fish room.
#pragma once

#include <vector>

#include "net/wire/records/account.h"
#include "net/wire/records/room.h"

namespace ZUVI {

class GamerManager {
 public:
  static GamerManager& Instance();

  /// From the last master-server login; it outlives a logout. The id is -1 before the first.
  MSG_GP_UserInfo UserInfo{.dwUserID = -1};
  /// From the last room logon.
  MSG_GR_R_LogonResult LoginResult;
  MSG_GR_DeskStation DeskStation;

  /// In the order they came.
  const std::vector<UserInfoStruct>& Gamers() const { return gamers_; }
  bool Exist(std::int32_t userId) const;
  /// All zero when there is none.
  UserInfoStruct GetGamerViaId(std::int32_t userId) const;
  UserInfoStruct GetGamerViaSeatNo(std::uint8_t seatNo) const;
  /// Adds the user, or replaces them in their place.
  void UpdateGamer(const UserInfoStruct& user);
  bool RemoveGamer(std::int32_t userId);
  void RemoveAllGamers() { gamers_.clear(); }

 private:
  std::vector<UserInfoStruct> gamers_;
};

}  // namespace ZUVI
