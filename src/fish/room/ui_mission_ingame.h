// The daily mission's cards in the fish room: a card with the fish and the count slides in for each kind that
// progresses, fades in, stays a moment and goes; at most three are on screen.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "framework/singleton.h"
#include "net/wire/records/equipment.h"

namespace ZUVI {

class UIMemMissionInGame;

class UIMissionInGameManager : public SingletonBehaviour<UIMissionInGameManager> {
 public:
  static constexpr int MAX_SHOW = 3;
  static constexpr float kSlide = 0.5f;

  static UIMissionInGameManager* Instance();

  void AddItem(const CMD_S_UpdateDailyMissionInfo& record);
  void ReAnchor();
  std::size_t shown() const { return listManager.size(); }

 private:
  void OnInstanceCreated() override;
  Vec3 Slot(std::size_t index) const;

  std::vector<Ref<UIMemMissionInGame>> listManager;
};

class UIMemMissionInGame : public Component {
 public:
  static constexpr float kHold = 1;

  void SetData(UIMissionInGameManager& manager, const CMD_S_UpdateDailyMissionInfo& record);
  void DestroyOrDisablle();
  bool isLive = false;
  CMD_S_UpdateDailyMissionInfo data{};

 private:
  void OnDisabled() override;
  Ref<UIMissionInGameManager> manager_;
};

}  // namespace ZUVI
