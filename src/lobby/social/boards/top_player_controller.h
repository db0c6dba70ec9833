// The event leaderboards' controller: fetches the boards, fills the bottom bar's strip with the first three places of
// each, and drives the leaderboard popup.
#pragma once

#include <map>

#include "engine/render/picture.h"
#include "framework/notify/controller.h"
#include "framework/popups/popup_controller.h"
#include "lobby/social/boards/sliding_strip.h"
#include "lobby/social/boards/top_player_model.h"
#include "lobby/social/boards/top_total_win_view.h"

namespace ZUVI {

/// The bottom bar's strip: badge, avatar, name and board of one of the first three places at a time.
class TopPlayerView : public SlidingStrip {
 public:
  TopPlayerView();

  void TopPlayer_UpdateData(const std::map<int, DataTopPlayer>* map);

 private:
  void Locate(Node& root, Ref<Node>& window, Ref<Node>& marker) override;
  int Count() const override { return static_cast<int>(mapData.size()); }
  bool Shows(int key) const override;
  void Fill(Node& entry, int key) override;

  std::map<int, DataTopPlayer> mapData;
  std::map<int, Picture> mapSprite;
  Picture _rank1, _rank2, _rank3, _spriteDefaultAvatar;
};

class TopPlayerController : public PopupController<PopupTopTotalWinView> {
 public:
  TopPlayerController();

  const TopPlayerModel& model() const { return model_; }
  bool isShow() const override { return model_.isViewShow; }

 private:
  void CallAPIAndShow();
  void GetDataType(const std::string& type);
  void GetTypeActive(bool active);
  void ClosePopup();

  TopPlayerModel model_;
  Ref<TopPlayerView> view_;
};

}  // namespace ZUVI
