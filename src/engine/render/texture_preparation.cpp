/*
 * Gathers textures in one list for the whole process, guarded by a mutex, until
 * `TakeTexturesToMakeReady` empties it. The functions that take a node walk its tree and list each
 * texture they find, with flags that tell the device how to treat it. A texture listed again
 * before the list is taken keeps a single entry with the flags of both requests.
 */
#include "engine/render/texture_preparation.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace ZUVI {
namespace {

std::mutex listed_mutex;
std::vector<TextureToMakeReady> listed;
/// Where no device takes the list, it keeps only the pages still there once it is this long.
constexpr std::size_t kMostListed = 64;

template <typename Each>
void ForEachTexture(Node& root, const Each& each) {
  const auto visit = [&](const Picture& picture) {
    if (const Texture* texture = picture.texture()) each(*texture);
  };
  root.Walk([&](Node& node) {
    for (const std::unique_ptr<Component>& component : node.components()) {
      if (const auto* sprite = dynamic_cast<const Sprite*>(component.get())) visit(sprite->picture());
      if (auto* particles = dynamic_cast<ParticleEmitter*>(component.get())) {
        for (const Picture& picture : particles->settings().pictures) visit(picture);
      }
    }
  });
}

void List(const Texture& texture, bool growsFromSmall, bool evenHeld, bool drawnSmallSoon = false,
          bool toDevice = true) {
  const std::lock_guard lock(listed_mutex);
  // Only entries whose texture is gone are dropped, so the list can still grow past the limit
  // while its textures live.
  if (listed.size() >= kMostListed) std::erase_if(listed, [](const auto& each) { return each.texture.expired(); });
  // An effect's pictures share a few pages: each is listed once until the device takes the list.
  const auto same = std::ranges::find_if(
      listed, [&texture](const TextureToMakeReady& each) { return each.texture.lock().get() == &texture; });
  if (same == listed.end()) {
    listed.push_back({texture.weak_from_this(), growsFromSmall, evenHeld, drawnSmallSoon, toDevice});
  } else {
    // Flags are only ever switched on, so the order of requests does not matter: a page from
    // `PrepareGrownCopy`, then from `PrepareTexture`, ends with both `drawnSmallSoon` and
    // `toDevice` true.
    same->growsFromSmall |= growsFromSmall;
    same->evenHeld |= evenHeld;
    same->drawnSmallSoon |= drawnSmallSoon;
    same->toDevice |= toDevice;
  }
}

}  // namespace

void PrepareTextures(Node& root, bool growFromSmall) {
  ForEachTexture(root, [growFromSmall](const Texture& texture) {
    // Runs for each picture, even where several share a page, and outside the list's lock.
    texture.Prepare();
    List(texture, growFromSmall, growFromSmall);
  });
}

void PrepareTexture(const Texture& texture) {
  texture.Prepare();
  List(texture, false, false);
}

void PrepareSmallerCopies(Node& root) {
  ForEachTexture(root, [](const Texture& texture) { List(texture, true, true); });
}

void PrepareSmallerCopiesOnArrival(Node& root) {
  ForEachTexture(root, [](const Texture& texture) { List(texture, true, false); });
}

void PrepareGrownCopy(const Texture& texture) { List(texture, false, false, true, false); }

std::vector<TextureToMakeReady> TakeTexturesToMakeReady() {
  const std::lock_guard lock(listed_mutex);
  // Emptied under the same lock, so a page listed meanwhile from another thread falls into this
  // batch or the next.
  return std::exchange(listed, {});
}

}  // namespace ZUVI
