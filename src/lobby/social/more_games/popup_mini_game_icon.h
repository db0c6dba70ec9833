// The more-games icons as a menu that a scene carries: a row of up to five animated icons and a panel with all of
// them that slides in and out. It asks for the icons and keeps their pictures as the more-games popup does; its
// table lasts the whole run, for every scene that carries the menu.
#pragma once

#include <map>
#include <vector>

#include "framework/notify/element.h"
#include "lobby/social/more_games/mini_game_icons.h"

namespace ZUVI {

/// What every menu of the run shares.
struct MiniGameMenuTable {
  std::map<int, ImgsIcon> mapImgsIcon;
  JSONMiniGameIconDetail dataFromServer;
  int countmanager = 0;
  bool _hasGetDataOK = false;
};

class PopupMiniGameIcon : public Element {
 public:
  static constexpr int kRowIcons = 5;

  void Init();
  void GetData();
  void ClearData();
  void ShowMore();
  void Close();

 protected:
  void OnStarted() override;
  void OnDisabled() override { StopAllTasks(); }

 private:
  void onGetMiniGameIcon(int type, const std::optional<JSONMiniGameIconDetail>& data);
  void ShowUI();
  static MiniGameMenuTable& Table();

  int count = 0;
  int countIconInfoGot = 1;
  std::vector<int> IconObjectInstance;
  Ref<Node> contentPopup, cover, contentBar, contentScrollView, memMiniGameIcon;
  std::vector<Ref<Node>> listShow, listShowPanel, listStoreObjectTopBar;
  Vec3 _ori{0};
  int panelSlots_ = 0;
};

}  // namespace ZUVI
