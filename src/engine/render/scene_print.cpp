/*
 * Hashes what a frame is drawn from into one number, so that ScenePainter::Build can hand back its
 * last frame when the number repeats. ScenePrint adds the pixel scale, each live camera with the
 * current light, and then the two node trees. Any part that cannot be told makes the whole print
 * 0, which Build never reuses. State that affects drawing but is not added here would leave an old
 * frame on the screen.
 */
#include "engine/render/scene_print.h"

#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/damage.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"
#include "engine/render/picture_font.h"
#include "engine/render/ripple.h"
#include "engine/render/text_block.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// Follows the tree as `DrawOrder` and `ScenePainter` do; false where the frame cannot be told from the print.
bool AddTree(const Node& node, FrameHash& print) {
  // For an inactive node only this flag counts, so changes beneath it do not cause a new frame.
  print.Add(node.active());
  if (!node.active()) return true;
  print.Add(node.opacity());
  print.Add(node.layer());
  print.Add(node.WorldMatrix());
  const NodeScopes scopes(node);
  // A single active node with a cached layer makes the whole print 0, and the frame is then built
  // on every call.
  if (scopes.layer) return false;
  if (scopes.canvas) {
    print.Add(scopes.canvas->enabled());
    print.Add(scopes.canvas->space());
    print.Add(scopes.canvas->order());
    print.Add(scopes.canvas->overrides_sorting());
  }
  if (scopes.clipper) print.Add(scopes.clipper->ClipRect());
  // A backdrop or a veil is a component of the node, and the visuals are among them.
  print.Add(node.components().size());
  for (const auto& owned : node.components()) {
    const Component& component = *owned;
    // The type's address tells components of different kinds apart, so swapping one for another
    // changes the print even when the count stays the same.
    print.Add(&typeid(component));
    print.Add(component.enabled());
  }
  for (const Visual* const visual : node.visuals()) {
    // The state of a disabled visual is left out, as it is not drawn; its enabled flag is already
    // in the print.
    if (visual->enabled() && !visual->AddDrawnState(print)) return false;
  }
  // The count marks where a list of children ends, so moving a node to another parent shows in the
  // print.
  print.Add(node.children().size());
  for (const auto& child : node.children()) {
    if (!AddTree(*child, print)) return false;
  }
  return true;
}

/// What a camera's pass is drawn with; false where it cannot be told.
bool AddCamera(const Camera& camera, FrameHash& print) {
  // A ripple's rings spread with the time, which the print does not hold.
  if (const Ripple* ripple = camera.node().Peek<Ripple>(); ripple && ripple->enabled() && ripple->IsSpreading()) {
    // Once the ring is gone the print is no longer 0, which differs from the last one, so one more
    // frame is built without the ring.
    return false;
  }
  print.Add(camera.order);
  print.Add(camera.layers);
  print.Add(camera.projection);
  print.Add(camera.ViewProjection());
  print.Add(camera.node().WorldRotation());
  print.Add(camera.node().WorldPosition());
  // Added apart from the colour, so that no background differs from a clear one.
  print.Add(camera.background.has_value());
  print.Add(camera.background.value_or(kClear));
  const Lighting& light = Light::Current();
  print.Add(light.direction);
  print.Add(light.color);
  print.Add(light.ambient);
  print.Add(light.patternSize);
  print.Add(light.patternByTexel);
  AddPictureState(print, light.pattern);
  return true;
}

}  // namespace

void AddPictureState(FrameHash& print, const Picture& picture) {
  print.Add(static_cast<bool>(picture));
  if (!picture) return;
  // A picture without a texture adds 0 in place of a stamp.
  print.Add(picture.texture() ? TextureCache::Stamp(*picture.texture()) : 0);
  print.Add(picture.uv());
  print.Add(picture.size());
  print.Add(picture.pivot());
  print.Add(picture.slice());
}

void AddTextStyleState(FrameHash& print, const TextStyle& style) {
  print.Add(style.size);
  print.Add(style.typeface);
  print.Add(style.bold);
  print.Add(style.italic);
  print.Add(style.rich);
  print.Add(style.wrap);
  print.Add(style.fit);
  print.Add(style.minSize);
  print.Add(style.lineSpacing);
  print.Add(style.align);
  print.Add(style.top);
  print.Add(style.bottom);
  print.Add(style.outline);
  print.Add(style.outlineColor);
  print.Add(style.shadow);
  print.Add(style.shadowColor);
  // The pointer alone would miss a font changed in place, so its contents follow.
  print.Add(style.pictureFont.get());
  if (!style.pictureFont) return;
  print.Add(style.pictureFont->height);
  print.Add(style.pictureFont->spacing);
  print.Add(style.pictureFont->glyphs.size());
  // The map's order holds while the map is unchanged; another order would only cost one more
  // build.
  for (const auto& [character, picture] : style.pictureFont->glyphs) AddPictureState(print, picture);
}

std::uint64_t ScenePrint(World& world, float pixelScale) {
  FrameHash print;
  print.Add(pixelScale);
  const auto& cameras = world.Service<LiveList<Camera>>().all;
  print.Add(cameras.size());
  for (const Camera* camera : cameras) {
    if (!AddCamera(*camera, print)) return 0;
  }
  // Both roots are drawn, so a failure in either gives 0.
  if (!AddTree(world.scene(), print) || !AddTree(world.persistent(), print)) return 0;
  return print.value();
}

}  // namespace ZUVI
