/*
 * Keeps the room's users in a vector searched from the front. Lookups return copies, so a record
 * already handed out does not follow later updates.
 */
#include "net/gamer_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "net/config/app_config.h"

namespace ZUVI {

GamerManager& GamerManager::Instance() { return Service<GamerManager>(); }

bool GamerManager::Exist(std::int32_t userId) const {
  return std::ranges::count(gamers_, userId, &UserInfoStruct::dwUserID) != 0;
}

UserInfoStruct GamerManager::GetGamerViaId(std::int32_t userId) const {
  const auto found = std::ranges::find(gamers_, userId, &UserInfoStruct::dwUserID);
  return found == gamers_.end() ? UserInfoStruct{} : *found;
}

UserInfoStruct GamerManager::GetGamerViaSeatNo(std::uint8_t seatNo) const {
  const auto found = std::ranges::find(gamers_, seatNo, &UserInfoStruct::bDeskStation);
  // `INVALID_DESKSTATION` finds nobody, even when a user's record holds that value.
  return found == gamers_.end() || seatNo == AppConfig::INVALID_DESKSTATION ? UserInfoStruct{} : *found;
}

// Keeps one record per id. Seats are not compared, so if two users carry the same seat,
// `GetGamerViaSeatNo` returns the one earlier in the list.
void GamerManager::UpdateGamer(const UserInfoStruct& user) {
  const auto found = std::ranges::find(gamers_, user.dwUserID, &UserInfoStruct::dwUserID);
  if (found == gamers_.end()) return gamers_.push_back(user);
  *found = user;
}

bool GamerManager::RemoveGamer(std::int32_t userId) {
  // False means the id was not in the list, which is then unchanged.
  return std::erase_if(gamers_, [&](const UserInfoStruct& user) { return user.dwUserID == userId; }) != 0;
}

}  // namespace ZUVI
