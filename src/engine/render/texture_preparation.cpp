#include "engine/render/texture_preparation.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace ZUVI {

void PrepareTextures(Node& root) {
  const auto prepare = [](const Picture& picture) {
    if (const Texture* texture = picture.texture()) texture->Prepare();
  };
  root.Walk([&](Node& node) {
    for (const std::unique_ptr<Component>& component : node.components()) {
      if (const auto* sprite = dynamic_cast<const Sprite*>(component.get())) prepare(sprite->picture());
      if (auto* particles = dynamic_cast<ParticleEmitter*>(component.get())) {
        for (const Picture& picture : particles->settings().pictures) prepare(picture);
      }
    }
  });
}

}  // namespace ZUVI
