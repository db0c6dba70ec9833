// The first scene's component: after a moment it moves on to the next scene of the build, start-up's loading scene.
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace ZUVI {

class SliptApk : public Component {
  static constexpr double kWaitSeconds = 1;

  void OnStarted() override {
    Start([]() -> Task {
      co_await Seconds(kWaitSeconds);
      Scenes& scenes = Service<Scenes>();
      scenes.Load(scenes.current_index() + 1);
    });
  }
};

ZUVI_SCRIPT(SliptApk)

}  // namespace ZUVI
