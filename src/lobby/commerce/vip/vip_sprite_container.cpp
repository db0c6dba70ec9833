/*
 * Puts a bundled VIP icon on an image node. The container prefab is loaded asynchronously, built
 * into a temporary tree and searched for the sprite that KeyOf names for the level. The picture
 * found there goes to the target, and the tree is dropped when the callback ends.
 */
#include "lobby/commerce/vip/vip_sprite_container.h"

#include "engine/content/prefab.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"

namespace ZUVI::NembraSpriteContainer {

namespace {
constexpr char kContainer[] = "QZ_SpriteContainer";
constexpr int kLevels = 6;
}  // namespace

// The range check keeps a level such as -1 or 6 from forming a key; the empty result tells the
// caller to skip the search.
std::string KeyOf(int level) { return level >= 0 && level < kLevels ? "icVip" + std::to_string(level) : ""; }

void ShowVipSpriteByVipLevel(Node& image, int level, const Object* owner) {
  Loader::Instance().LoadAsync<Prefab>(kContainer, owner,
                                       [target = Ref<Node>(image), level](std::shared_ptr<const Prefab> container) {
                                         // The load may end after the image node is gone, so the
                                         // node is held through a Ref and tested here. Without the
                                         // container the image stays unchanged.
                                         if (!container || !target) return;
                                         const std::unique_ptr<Node> sprites = container->Build();
                                         // Starts empty and stays so when the key, the sprite or
                                         // its Image is missing, and that empty picture is still
                                         // set below.
                                         Picture picture;
                                         if (const std::string key = KeyOf(level); !key.empty()) {
                                           if (const Ref<Node> sprite = sprites->Find(key))
                                             if (const Image* held = sprite->Peek<Image>())
                                               picture = held->GetPicture();
                                         }
                                         SetPicture(*target, "", picture);
                                       });
}

}  // namespace ZUVI::NembraSpriteContainer
