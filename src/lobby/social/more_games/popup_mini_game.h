// The more-games popup: an icon for each extra link type but 5, whose tap asks the web service for that game's link
// and opens it in the browser. Its table of icons also feeds the top bar's row.
#pragma once

#include <map>

#include "framework/popups/popup_controller.h"
#include "lobby/social/more_games/mini_game_icons.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

class PopupMiniGameModel {
 public:
  bool isShowing = false;
  /// Good icon answers so far: the place of a new entry.
  int count = 0;
  std::map<int, ImgsIcon> mapImgsIcon;
  JSONMiniGameIconDetail dataFromServer;
  Ref<Node> ButtonIAP;
  /// Enough normal pictures have come: the table is not asked for again.
  bool _hasGetDataOK = false;
};

class PopupMiniGameView : public PopupView {
 public:
  PopupMiniGameView();

  void UpdateData(const std::map<int, ImgsIcon>& icons);
  /// Puts the purchase button in the place of type 0's icon, and each icon in the place of the next.
  void ReplaceIAP(Node& button);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Node> mainContent;
  Ref<Node> template_;
  std::map<int, Ref<Node>> mapCreated;
};

class PopupMiniGameController : public PopupController<PopupMiniGameView> {
 public:
  PopupMiniGameController();

  bool isShow() const override { return model_.isShowing; }
  const PopupMiniGameModel& model() const { return model_; }

 protected:
  void OnStarted() override;

 private:
  void onGetMiniGameIcon(int type, const std::optional<JSONMiniGameIconDetail>& data);
  void CheckDataDownloaded();

  PopupMiniGameModel model_;
  ScreenRequests requests_;
  /// Normal pictures that have come, never reset: pictures of later requests add to it.
  int countIconInfoGot = 0;
};

}  // namespace ZUVI
