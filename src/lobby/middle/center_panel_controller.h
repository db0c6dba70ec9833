// The middle panel's actions: the fish-room list, and the road from a room's tap to a seat in the loaded room.
#pragma once

#include <string>

#include "framework/notify/controller.h"
#include "net/wire/records/room.h"

namespace ZUVI {

class CenterPanelView;
struct OneRoomGillrunDatal;

class CenterPanelController : public Controller {
 public:
  CenterPanelController();

  Ref<CenterPanelView> centerPanelView;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTapButtonOpenListRoomGillrun();
  void OnTapRoomGillrun(std::optional<int> index);
  void OpenRoom(const OneRoomGillrunDatal& room);
  void OnRoomBundlesReady(int index, const std::string& error);
  void OnListRoomGillrunBackMenu();
  void OpenFishingTutorialRoom();
  void onGetListRoomCallback(bool success);
  void onGameLogonCallback(bool success, int handleCode, const std::string& messageKey);
  void onGameUserSitCallback(const MSG_GR_R_UserSit& sit, const UserInfoStruct& user);
  void DeskSit(bool success, std::int32_t userId, bool tutorial);
  void ConnectGameServer(const std::string& ip, int port);
  void ShowWaitingForRoom();
};

}  // namespace ZUVI
