// The reward panel of a further VIP level: the level's picture, chosen by its name, between two auras that turn
// against each other, its name, and its benefits as cards in rows of six.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "lobby/commerce/reward/event_lobby.h"

namespace ZUVI {

class PanelShowGetRewardVipLevelUp : public Component {
 public:
  /// The pictures of the named levels, Bronze to Diamond.
  static constexpr std::array<const char*, 6> vipSprites{"vip_1", "vip_2", "vip_3", "vip_4", "vip_5", "vip_6"};

  /// Fills the panel under `parent`; a record without a name closes it at once.
  void Show(const NewLevelVipDetail& currentVip, Node& parent);
  /// The picture of `vipName`, in any case: "BRONZE" 0, "SILVER" 1, "GOLD" 2, "RUBY" 3, "EMERALD" 4, "DIAMOND" 5;
  /// any other name the first.
  static int VipSpriteIndex(std::string_view vipName);
  static void ChangeVipImageFollowVipName(Node& image, std::string_view vipName);
  /// Closes the panel; its close button calls it.
  void DestroyPanel();

  /// Run when the panel closes.
  std::function<void()> onClosed;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void PlayEffect();

  std::vector<Ref<Node>> lines_;
  float _timeLastFade = 0;
  bool auraTopBright_ = true;
};

}  // namespace ZUVI
