/*
 * Changes the row's height frame by frame in named tasks, so that closing can stop an opening
 * still under way.
 */
#include "lobby/commerce/achievements/tab_list_sub_type_achievement.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {

void TabListSubTypeAchievement::Grow() {
  Start(
      [this]() -> Task {
        const Ref<UiRect> rect = node().Get<UiRect>();
        if (!rect) co_return;
        float offset = 0;
        rect->SetHeight(0);
        // With the default height of 73 the row is 20, 40, 60 and then 73 high; min cuts the last
        // step.
        while (offset < height) {
          co_await NextFrame();
          offset += kStep;
          rect->SetHeight(std::min(height, offset));
        }
      },
      "grow");
}

void TabListSubTypeAchievement::DestroyObject() {
  // Only the first call starts the shrinking; repeated ones return here.
  if (std::exchange(going_, true)) return;
  Stop("grow");
  Start(
      [this]() -> Task {
        const Ref<UiRect> rect = node().Get<UiRect>();
        float offset = height;
        while (offset > 0) {
          co_await NextFrame();
          offset -= kStep;
          if (rect) rect->SetHeight(std::max(0.0f, offset));
        }
        node().Destroy();
      },
      "shrink");
}

}  // namespace ZUVI
