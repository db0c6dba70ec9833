/*
 * Walks the nodes from `root` and passes each image's texture to `PrepareGrownCopy`, skipping
 * images whose picture has none.
 */
#include "engine/ui/grown_copies.h"

#include "engine/render/texture_preparation.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace ZUVI {

void PrepareGrownCopies(Node& root) {
  root.Walk([](Node& node) {
    const Ref<Image> image = node.Get<Image>();
    if (const Texture* page = image ? image->GetPicture().texture() : nullptr) PrepareGrownCopy(*page);
  });
}

}  // namespace ZUVI
