/*
 * Finds a panel by first choosing the canvas it belongs to and then searching under that, so a
 * missing canvas gives an empty result.
 */
#include "framework/scene_panels.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

using namespace KeyResLobby;

// Both the node name searched for and the prefab name instantiated.
constexpr char kPopupCanvas[] = "_popupCanvas";

Ref<Node> FindPopupCanvas() {
  const Ref<Node> tagged = World::Current().FindTagged(TAG_PopupCanvas);
  return tagged ? tagged : SceneRoot().Find(kPopupCanvas);
}

Ref<Node> CanvasOf(std::string_view panel) {
  World& world = World::Current();
  if (panel == NAME_PanelBackground) return world.FindTagged(TAG_MainCanvas);
  if (panel == NAME_PanelMid) return world.FindTagged(TAG_MidCanvas);
  if (panel == NAME_PanelBot) return world.FindTagged(TAG_BotCanvas);
  if (panel == NAME_PanelTop) return world.FindTagged(TAG_TopCanvas);
  // A name other than the four above, known or not, is looked up under the popup canvas.
  return FindPopupCanvas();
}

}  // namespace

Ref<Node> FindScenePanel(std::string_view panel) {
  const Ref<Node> canvas = CanvasOf(panel);
  return canvas ? canvas->Find(panel) : nullptr;
}

void EnsurePopupCanvas() {
  if (!FindPopupCanvas()) Service<Resources>().Get<Prefab>(kPopupCanvas, "framework")->Instantiate(SceneRoot());
}

}  // namespace ZUVI
