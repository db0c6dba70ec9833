/*
 * Keeps picture names by kind and publishes the component through a file-wide reference, so that
 * callers can reach it without its node and look a picture up on demand.
 */
#include "fish/bosses/cc_effect_stone.h"

#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

Ref<CCEffectStone> current;

}  // namespace

CCEffectStone* CCEffectStone::instance() { return current.get(); }

void CCEffectStone::Read(const Markup& markup) {
  const std::string prefix = markup.String("pictures");
  const int count = markup.Int("count", 0);
  listSpriteStone_.clear();
  for (int kind = 0; kind < count; ++kind) listSpriteStone_.push_back(prefix + std::to_string(kind));
}

std::optional<Picture> CCEffectStone::StoneOf(int kind) const {
  // Kinds are indexes into the list: with count 33, kinds 0 to 32 pass.
  if (kind < 0 || kind >= static_cast<int>(listSpriteStone_.size())) return std::nullopt;
  const auto picture = Service<Resources>().Find<Picture>(listSpriteStone_[kind], "fish");
  if (!picture) return std::nullopt;
  return *picture;
}

void CCEffectStone::OnCreated() { current = this; }

void CCEffectStone::OnDestroyed() {
  // A newer registry may have taken the place already; the older one's end must not clear it.
  if (current.get() == this) current = nullptr;
}

ZUVI_SCRIPT(CCEffectStone)

}  // namespace ZUVI
