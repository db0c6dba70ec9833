/*
 * Fills the four fish rooms with fixed settings, while coin limits and gun coins are read from the
 * server configuration at each call and so follow later changes to it.
 */
#include "lobby/middle/config_room_gillrun_model.h"

#include "boot/get_config_model.h"

namespace ZUVI {

// Each index equals its array position, which also selects the room's entry in kRoomLabels; odd
// positions are the rich rooms.
ConfigRoomGillrunModel::ConfigRoomGillrunModel() {
  config[0] = {.index = 0, .isDaiGia = false, .viewMode = EnumViewMode::ViewCC2D, .nameNextScene = "TestScene_kpd_CC"};
  config[1] = {.index = 1, .isDaiGia = true, .viewMode = EnumViewMode::ViewCC2D, .nameNextScene = "TestScene_kpd_CC"};
  config[2] = {.index = 2, .isDaiGia = false, .viewMode = EnumViewMode::View3D, .nameNextScene = "TestScene"};
  config[3] = {.index = 3, .isDaiGia = true, .viewMode = EnumViewMode::View3D, .nameNextScene = "TestScene"};
}

int OneRoomGillrunDatal::minCoin() const {
  const GetConfigModel& config = GetConfigModel::Instance();
  return isDaiGia ? config.minCoinRoomVip : config.minCoinRoomNormal;
}

std::vector<int> OneRoomGillrunDatal::ListCoin() const {
  const GetConfigModel& config = GetConfigModel::Instance();
  return isDaiGia ? config.ListCoinGunVip : config.ListCoinGunNormal;
}

}  // namespace ZUVI
