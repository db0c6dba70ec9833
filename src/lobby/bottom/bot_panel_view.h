// The lobby's bottom bar: it builds the bar from its prefab and gives each button its component.
#pragma once

#include <string>

#include "framework/notify/element.h"

namespace ZUVI {

class BotPanelButton;
class BotPanelView_Chat;
class BotPanelView_GetReward;
class BotPanelView_Leaderboard;
class BotPanelView_Mission;
class BotPanelView_Profile;
class BotPanelView_Switchable;
class BotPanelView_VIP;

class BotPanelView : public Element {
 public:
  Ref<BotPanelView_Chat> chatView;
  Ref<BotPanelView_Mission> missionView;
  Ref<BotPanelButton> transferView;
  Ref<BotPanelView_Switchable> forumView;
  Ref<BotPanelView_Switchable> guildView;
  Ref<BotPanelButton> inventoryView;
  Ref<BotPanelView_Leaderboard> leaderBoardView;
  Ref<BotPanelButton> shopView;
  Ref<BotPanelView_VIP> vipView;
  Ref<BotPanelButton> commingSoonView;
  Ref<BotPanelButton> events;
  Ref<BotPanelButton> social;
  Ref<BotPanelView_GetReward> reward;
  /// The bar has no profile block of its own; the top bar carries it.
  Ref<BotPanelView_Profile> profileView;

  void BotPanel_Init();
  void HideOnLoading() {}
  void RenderNotLogin();
  void RenderAlreadyLogin(const std::string& userName, int userID, const std::string& linkAvatar,
                          const std::string& checksum);
  void DisableForum();
  void DisableGuild();

 private:
  void Build(Node& bar);
};

}  // namespace ZUVI
