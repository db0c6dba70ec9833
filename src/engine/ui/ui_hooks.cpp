/*
 * When the language changes, has the texts below the scene and persistent roots look up their keys
 * again.
 */
#include "engine/ui/ui_hooks.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace ZUVI {

UiHooks::UiHooks() {
  languageChanged.Connect(this, [] {
    for (Node* root : {&World::Current().scene(), &World::Current().persistent()}) {
      for (const Ref<Text>& text : root->GetAllBelow<Text>()) text->Retranslate();
    }
  });
}

}  // namespace ZUVI
