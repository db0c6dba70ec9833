// The lobby reward popup: what the server has just credited (VIP points and their rewards, a tutorial's reward),
// claimed with one button, after which the rewards fly to the player's picture.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/popups/popup_controller.h"
#include "lobby/reward_records.h"

namespace ZUVI {

struct NewLevelVipInfo {
  std::string Title{};
  std::string Value{};
};
BOOST_DESCRIBE_STRUCT(NewLevelVipInfo, (), (Title, Value))

struct NewLevelVipDetail {
  int VipLevel = 0;
  std::string VipName{};
  std::vector<NewLevelVipInfo> Info{};
};
BOOST_DESCRIBE_STRUCT(NewLevelVipDetail, (), (VipLevel, VipName, Info))

struct VipInfoDetail {
  std::string VipName{};
  int VipPoint = 0;
  std::string Image{};
  std::string CheckSum{};
  int VipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(VipInfoDetail, (), (VipName, VipPoint, Image, CheckSum, VipLevel))

/// One announcement of the "EventLobby" answer.
struct EventVipObtained {
  std::vector<VipObtainAwardItemDetail> Award{};
  NewLevelVipDetail NewLevelVip{};
  int CurrentVipPoint = 0;
  int VipPoint = 0;
  VipInfoDetail CurrentVip{};
  VipInfoDetail NextVip{};
};
BOOST_DESCRIBE_STRUCT(EventVipObtained, (), (Award, NewLevelVip, CurrentVipPoint, VipPoint, CurrentVip, NextVip))

struct JsonVipObtained_Wrapper {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  std::vector<EventVipObtained> Data{};
};
BOOST_DESCRIBE_STRUCT(JsonVipObtained_Wrapper, (), (Result, Code, Message, Data))

/// Adds a reward that the first-run tutorial paid to the server's answer, as the popup shows them together.
/// False when there is nothing to show.
bool MergeTutorialReward(JsonVipObtained_Wrapper& answer, const std::vector<VipObtainAwardItemDetail>& tutorial,
                         const std::string& tutorialMessage);

/// Holds what the popup shows to at most `kMostRewardAnnouncements` announcements and `kMostRewardTiles` awards in all,
/// logging a cut. The coins are the wallet's either way: the tiles only show what was credited.
void BoundRewards(JsonVipObtained_Wrapper& answer);
inline constexpr std::size_t kMostRewardAnnouncements = 20;
inline constexpr std::size_t kMostRewardTiles = 20;

class EventLobbyView : public PopupView {
 public:
  EventLobbyView() : PopupView("QZ_EventLobby") {}
  void Fill(const JsonVipObtained_Wrapper& record);
  /// Flies the tiles to `target`; false when there were none.
  int FlyTiles(Vec3 target);

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::EventLobby_ShowResult, true); }
  void OnHidden() override;

  std::vector<Ref<Node>> tiles_;
};

class EventLobbyController : public PopupController<EventLobbyView> {
 public:
  EventLobbyController();
  bool isShow() const override { return isShowing_; }

 private:
  void CallAPI();
  void MarkDone();
  /// The reward popup has left the screen, or never reached it.
  void PopupGone();
  void Report() const;
  Task EndClaim(float seconds);
  /// After a pause, the reward panel of the next announcement from `countAward_` on that brings a VIP level.
  Task ContinueShowEventLobby(bool showLevelUp);

  JsonVipObtained_Wrapper obtainData_{};
  std::string message_;
  bool isShowing_ = false;
  Ref<class PopupVIPLevelUpView> levelUp_;
  int countAward_ = 0;
};

}  // namespace ZUVI
