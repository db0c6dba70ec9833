// A switch for a machine's free-spin panel, for its controls and its series to show and hide it:
//   <node script="PanelFreeSpinScript" panel="Bottom/Spin/Free"/>
// The panel is found from the switch's parent; without one the switch does nothing.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::SLOTS {

class PanelFreeSpinScript : public Component {
 public:
  void Read(const Markup& markup);
  void ActivePanelFreeSpin() { Switch(true); }
  void DeactivePanelFreeSpin() { Switch(false); }

 private:
  void Switch(bool show);

  std::string panel_;
};

}  // namespace ZUVI::SLOTS
