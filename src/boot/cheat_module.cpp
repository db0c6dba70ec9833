// A debugging aid that release builds leave in scenes: it takes its node away as soon as it is made.
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI {

class CheatModule : public Component {
  void OnCreated() override { node().Destroy(); }
};

ZUVI_SCRIPT(CheatModule)

}  // namespace ZUVI
