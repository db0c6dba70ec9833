// What the top bar learns from the other panels and from the web service.
#pragma once

#include <map>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "framework/notify/notify.h"

namespace ZUVI {

class Text;

class TopPanelModel : public IModel {
 public:
  /// The users-online label, which the bottom bar owns.
  Ref<Text> textCountUserOnline;
  Ref<Node> _PanelMiniIcon;
  std::map<int, Ref<Node>> mapTopMiniGameIcon;
  /// Only an action that nothing registers would set it, so it stays empty.
  Ref<Node> buttonIAP;

  Picture sprCurVip;
  Picture sprNextVip;
  float requireNextVip = 0;
  float percentVip = 0;

  std::string linkChargeOutside;
  bool IsShowWebView = false;
  bool IsShowingOutside = false;

  void ResetAll();
};

}  // namespace ZUVI
