// The fish room's mission panel: the kill-fish mission that the game server gives, its count against the target, the
// claim once it is reached, and the reward's message and amount flying to the cannon.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "fish/room/mission_rules.h"
#include "framework/singleton.h"
#include "net/wire/records/equipment.h"

namespace ZUVI {

class MissionManager : public SingletonBehaviour<MissionManager> {
 public:
  static constexpr int kKillFish = 1;
  static constexpr double kClaimWait = 30;
  static constexpr float kCompleteShown = 4, kMoneyDelay = 1, kMoneyFlight = 1.5f, kMoneyShown = 3;

  static MissionManager* Instance();

  /// Keeps a list that came before the room was ready, for the panel to show when it starts.
  static void SetMissionInfo(std::span<const CMD_S_MissionInfoDetail> entries);
  void ProcessMissionInfo(std::vector<CMD_S_MissionInfoDetail> entries);
  void UpdateMissionInfo(std::int32_t userId, int missionType, std::string_view text);
  void ProcessMissionReward(const CMD_S_MissionRewardInfo& reward);
  void onClickButtonGetReward();
  void SendRequestMissionReward(int missionType);

  void ShowUI();
  void HideUI();
  void ResetData();
  bool IsAllMissionDone() const;
  const KillFishMission& mission() const { return mission_; }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void ProcessKillFishMission(std::string_view text);
  void UpdateKillFishMissionInfo(std::string_view text);
  void ShowProgress();

  int _currentMissionType = 0;
  KillFishMission mission_;
};

}  // namespace ZUVI
