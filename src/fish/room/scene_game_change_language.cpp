#include "fish/room/scene_game_change_language.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace ZUVI {

void SceneGameChangeLanguage::OnCreated() {
  // A keyed text looks itself up again on every change of language.
  for (const std::string_view key : kKeys) {
    const Ref<Node> found = node().FindNamed(key);
    if (Text* text = found ? found->Peek<Text>() : nullptr) text->SetKey(key);
  }
}

ZUVI_SCRIPT(SceneGameChangeLanguage)

}  // namespace ZUVI
