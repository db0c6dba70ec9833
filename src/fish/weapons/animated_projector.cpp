/*
 * Steps the projected pattern of its node's light through a list of pictures in one task, which
 * gives up at once when the node has no light.
 */
#include "fish/weapons/animated_projector.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"

namespace ZUVI {

void AnimatedProjector::Read(const Markup& markup) {
  for (const std::string& name : markup.Words("frames")) frames.emplace_back(markup.ResourceNamed<Picture>(name));
}

void AnimatedProjector::OnStarted() { Start(Play(), "frames"); }

Task AnimatedProjector::Play() {
  co_await NextFrame();
  Light* projector = node().Peek<Light>();
  if (!projector) co_return;
  for (;;) {
    // A hidden pattern (the sea is dim) stays hidden; the frames go on underneath.
    if (!frames.empty()) {
      if (projector->pattern) projector->pattern = frames[static_cast<std::size_t>(frameIndex)];
      // Wraps round: with eight frames, 7 is followed by 0.
      frameIndex = (frameIndex + 1) % static_cast<int>(frames.size());
    }
    // Outside the check above, so that an empty list still waits here instead of spinning without
    // a pause.
    co_await Seconds(kFrameSeconds);
  }
}

ZUVI_SCRIPT(AnimatedProjector)

}  // namespace ZUVI
