// The leaderboard popup: the period tabs, a button for each board of the period, the podium of the first three, a
// table of the others and the player's own row.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/popups/popup_view.h"
#include "lobby/social/boards/top_player_model.h"
#include "lobby/social/vip_icon.h"

namespace ZUVI {

/// One row of the table.
class PopupTopTotalWin_ItemView : public Element {
 public:
  void UpdateInfoItem(const JsonEventBoxTopDetail& data);

 private:
  bool isSetupDone = false;
};

class PopupTopTotalWinView : public PopupView {
 public:
  PopupTopTotalWinView();

  void UpdateDataInfo(const std::vector<JsonEventBoxTopDetail>& data);
  void UpdateButtonTab(bool isActive);
  void UpdateTypeActive(const std::vector<std::string>& listTitle, const std::vector<std::string>& listType);
  void UpdateButtonType(const std::string& type);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  void FillPlace(Node& place, const JsonEventBoxTopDetail& entry);
  void UpdateYourInfo(const JsonEventBoxTopDetail* entry);

  Ref<Node> parentContent;
  Ref<Node> preItem;
  Ref<Node> parentContentType;
  Ref<Node> _buttonType;
  Ref<Node> btnYourInfo;
  std::map<std::string, Ref<Node>> listButtonType;
  bool announced_ = false;
};

}  // namespace ZUVI
