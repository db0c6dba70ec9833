// One game's tile in the slot or the card list: its picture, its download, its jackpot, and the tap that opens it.
#pragma once

#include <optional>

#include "boot/get_config_model.h"
#include "engine/tween/tween.h"
#include "framework/notify/element.h"
#include "lobby/middle/center_slot_model.h"

namespace ZUVI {

/// The jackpot's figure as a tile shows it: thousands apart with dots, "1.200.000".
std::string JackpotText(double value);

class SlotIconlView : public Element {
 public:
  std::optional<OneSlotIconData> data;
  bool canClick = false;

  void Init();
  void UpdateData(const OneSlotIconData& record);
  void FadeShow(bool show);
  void PlayEffect(bool first);
  void UpdatePercentDownload(float percent);
  void ActiveCoverDownload(bool active);
  void UpdateJackpot(const JackpotInfo& info);
  void ShowBarJackpot();
  void HideBarJackpot();
  void ResetAll() { data.reset(); }

 private:
  void CenterSlot_OnTapSlot();

  Ref<Node> imgCoverDownload;
  Ref<Node> imgIconDownload;
  Ref<Node> textPercentDownload;
  Ref<Node> barJackpot;
  Ref<Node> textGrandjackpot;
  Ref<Node> textGrand;
  Ref<Node> barDefaultJackpot;
  Ref<Node> barDragonJackpot;
  Ref<Node> iconWaiting;
  Ref<Node> effect;
  std::optional<Vec3> localScale;
  Tween tweenValueJackpot;
};

}  // namespace ZUVI
