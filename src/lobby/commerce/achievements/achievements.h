// A player's achievements, in the profile popup's tab: categories with a tab for each game, and for the chosen tab
// each achievement with its progress and its award. Also another player's, and inside a fish room.
#pragma once

#include <string>
#include <vector>

#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"
#include "lobby/one_achievements_model.h"

namespace ZUVI {

struct AchieKey {
  std::string ID{};
  std::string NameShow{};
  int GameID = 0;
  int Type = 0;
  int ShowNode = 0;
};

class AchievementModel {
 public:
  /// Reads an answer of "EventAchievementSummary".
  void UpdateTabTypeData(std::string_view text);
  /// Rows are filed under the tab they were asked for, whatever is chosen when they come.
  void UpdateDetailData(const std::string& id, std::string_view text);
  const AchieKey* Find(const std::string& id) const;
  const std::string& Selected() const { return lastTabType.empty() ? lastNodeShow : lastTabType; }
  /// Forgets the rows of every tab.
  void ResetMapDetail();
  /// Forgets the tabs as well.
  void ResetAll();

  std::vector<std::pair<AchieKey, std::vector<AchieKey>>> mapTypeAchivements;
  std::vector<std::pair<std::string, std::vector<OneAchievementsModel>>> mapDetailAchivements;
  std::string lastTabType, lastNodeShow;
  bool isVia = false;
  int viewedid = -1;
};

class AchievementView : public PopupView {
 public:
  AchievementView() : PopupView(PopupStyle{.prefab = "NewLb_Pre_PanelAchievement", .box = "", .animated = false}) {}

  void ShowTabs(const AchievementModel& model, const std::string& open);
  void ShowRows(const std::vector<OneAchievementsModel>* rows);

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::Achievement_CallAPIGetTabType, 0); }

  void FillDetail(Node& row, const OneAchievementsModel& data);

  Ref<Node> tabs_, master_, sub_, rows_, row_;
  /// The category whose games were last opened: they grow into place only when it opens.
  std::string grown_;
  /// The templates of the other kinds: a heading, an overview bar and a list of icons; and an icon, never used.
  Ref<Node> pre_Header, pre_OverView_Slider, pre_ListIcon, pre_Icon;
};

class AchievementController : public Controller {
 public:
  AchievementController();

 private:
  void TapMaster(const Args& args);
  void TapSub(const std::string& id);
  void FetchRows(const AchieKey& tab);
  void ShowRows();

  AchievementModel model_;
  Ref<AchievementView> view_;
  std::string opened_;
};

}  // namespace ZUVI
