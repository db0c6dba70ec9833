// Keeps its node alive across scene loads, for a machine's objects that must outlive its scene:
//   <node name="Plugins" script="PluginPrefabScript"/>
// Coming back to the machine builds the scene again; a kept node of the same name is already there then, so the new
// one goes rather than piling up a copy each visit.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class PluginPrefabScript : public Component {
 private:
  void OnCreated() override;
};

}  // namespace ZUVI::SLOTS
