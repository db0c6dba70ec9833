/*
 * Builds a list of numbered picture names from markup and swaps them through the sprite below its
 * node in an endless loop; nothing starts unless both the list and the sprite exist.
 */
#include "fish/bosses/cc_caustic.h"

#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

void CCCaustic::Read(const Markup& markup) {
  const std::string prefix = markup.String("frames");
  const int count = markup.Int("count", 0);
  for (int i = 0; i < count; ++i) listCaustic_.push_back(prefix + std::to_string(i));
}

void CCCaustic::OnStarted() {
  // Without frames there is nothing to play.
  if (listCaustic_.empty() || !node().GetBelow<Sprite>()) return;
  NextFrame();
  Every(kFrameSeconds, kFrameSeconds, [this] { NextFrame(); }, "caustic");
}

void CCCaustic::NextFrame() {
  const Ref<Sprite> sprite = node().GetBelow<Sprite>();
  if (!sprite) return;
  // A picture that can't be found leaves the previous one showing for this step, since the index
  // moves on regardless.
  if (const auto picture = Service<Resources>().Find<Picture>(listCaustic_[frameIndex_], "fish"))
    sprite->SetPicture(*picture);
  frameIndex_ = (frameIndex_ + 1) % static_cast<int>(listCaustic_.size());
}

ZUVI_SCRIPT(CCCaustic)

}  // namespace ZUVI
