// The full-screen reward panels of the fish room: the rewards in rows of six under a turning aura and stars, collected
// by a tap, when they fly to the own cannon; the level-up panel adds the new level.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "framework/widgets/reward_grid.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/connection.h"

namespace ZUVI {

/// One reward: `Type` 0 or -4 coins, 1 experience, 2 an item, 3 an unlock, 4 lucky-wheel turns, 5 VIP points.
struct JSONEventReachLevelReceiveNode {
  int Type = 0;
  float Value = 0;
  int ItemID = 0;
  std::string Image{};
  std::string CheckSum{};
  std::string Title{};
};
BOOST_DESCRIBE_STRUCT(JSONEventReachLevelReceiveNode, (), (Type, Value, ItemID, Image, CheckSum, Title))

class PanelShowGetRewardEvent : public Component {
 public:
  static constexpr int MAX_COL = kRewardColumns;

  virtual void Show(std::vector<JSONEventReachLevelReceiveNode> data, Node& parent, bool fromApi);
  void SetCalbackOntapGet(std::function<void()> callback) { onTapGetReward.push_back(std::move(callback)); }
  virtual void GetReward();

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  virtual void OnShown();
  void PlayEffect();

  std::vector<std::function<void()>> onTapGetReward;
  std::vector<JSONEventReachLevelReceiveNode> data_;
  std::vector<Ref<Node>> _listMemItemRewardPanel;
  bool fromApi_ = true;
};

class PanelShowGetRewardLevelUp : public PanelShowGetRewardEvent {
 public:
  void Show(std::vector<JSONEventReachLevelReceiveNode> data, Node& parent, bool fromApi) override;

 protected:
  void OnShown() override;
  void OnUpdate() override;

 private:
  float _timeLastFade = 0;
  bool auraTopBright_ = false;
};

/// Opens the event reward panel, or the level-up one, over the room; collecting closes it.
void ShowRewardNotLevelUp(std::vector<JSONEventReachLevelReceiveNode> list, bool fromApi);
void ShowReward(std::vector<JSONEventReachLevelReceiveNode> list, bool fromApi);
/// The own seat's new level: its award on the level-up panel, and the money after it.
void dealLevelUpAward(const CMD_S_LevelUp& info);
/// The room's award notice as reward entries: an entry per award, its type one less, its item id its place from 1.
std::vector<JSONEventReachLevelReceiveNode> RewardsOfAwards(std::span<const AwardElement> awards);

/// The pictures of a reward by its type.
std::string RewardPicture(int type);
/// The count a reward tile shows: coins and experience with their unit, the VIP room by name, items from the web
/// service as "x" and the count, one item of the room's award as "1". Empty where the tile keeps the text it was made
/// with.
std::string RewardCount(int type, std::int64_t value, bool fromApi);
/// The bag's picture of an item reward: its item id is the entry's from the web service, its value in the room's
/// award. None when the bag holds no such item.
std::optional<std::string> RewardItemPicture(const JSONEventReachLevelReceiveNode& entry, bool fromApi);

}  // namespace ZUVI
