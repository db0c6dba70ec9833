// The lobby's middle panel: the fish game's tile, the hot game's tile, the sea behind them and the fish-room list.
#pragma once

#include "engine/render/picture.h"
#include "framework/notify/element.h"
#include "lobby/middle/list_room_gillrun.h"

namespace ZUVI {

class ConfigRoomGillrunModel;

class CenterPanel_GillrunButton : public Element {
 protected:
  void OnStarted() override;
};

class CenterPanel_HotGame : public Element {
 public:
  // Set in OnStarted; stays empty when the tile has no such node, and UpdateHotGame then does
  // nothing.
  Ref<Node> mainImage;

  void UpdateHotGame(const Picture& picture);

 protected:
  void OnStarted() override;
};

class CenterPanel_Background : public Element {
 protected:
  void OnStarted() override { ServerConfig(node()); }
};

class CenterPanelView : public Element {
 public:
  // Empty until the panel's prefab has arrived.
  Ref<CenterPanel_GillrunButton> gillrunButtonView;
  // Empty until the list's prefab, requested at the first opening, has arrived.
  Ref<CenterPanel_ListRoomGillrun> listRoomGillrunView;
  Ref<CenterPanel_HotGame> hotGame;
  Ref<CenterPanel_Background> background;
  // The scrolled content node, under which the slot list is attached as well.
  Ref<Node> transContent;

  void OnTapButtonOpenListRoomGillrun(const ConfigRoomGillrunModel& rooms);
  void OnListRoomGillrunBackMenu();
  void CenterPanel_HideAll();
  void HideOnLoading();
  void UpdateHotGame(const Picture& picture);
  // Takes 0 to 100, not a fraction, and does nothing before the list exists.
  void UpdatePercentDownload(RoomGroup group, double percent);
  void ResetAllListRoomHunter();
  void HideButtonBackFromDuvEz();
  void CenterPanel_RestorePosiionContent();
  bool islistRoomGillrunViewActive() const;

 protected:
  void OnStarted() override;

 private:
  void ShowFishAndHotGame(bool show);
  // Needs listRoomGillrunView to be set, as it is used without a test.
  void ShowList(const ConfigRoomGillrunModel& rooms);
};

}  // namespace ZUVI
