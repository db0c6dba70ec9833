// A world with one screen built from markup, and a finger to work it with.
#pragma once

#include <gmock/gmock.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {

// GoogleTest finds this by argument-dependent lookup when it prints a rectangle in a failure, so
// it must stay in this namespace.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << ',' << rect.min.y << " to " << rect.max.x << ',' << rect.max.y;
}

class ScreenTest : public testing::Test {
 protected:
  // A test that expects an error must take it out of the list before it ends.
  void TearDown() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

  /// `elements` become the children of a screen canvas.
  Node& Show(const std::string& elements) {
    content.Pack(
        {{"test/screen.xml", "<content><prefab name='Screen' as='canvas'>" + elements + "</prefab></content>"}});
    OpenContent(content.options.output);
    screen = Service<Resources>().Get<Prefab>("Screen")->Instantiate(world.scene());
    return *screen;
  }

  Rect Place(std::string_view path) const { return ScreenRectOf(screen->At(path)); }
  Vec2 Centre(std::string_view path) const { return Place(path).centre(); }

  void Settle() {
    // Steps at least once, even when input is already idle.
    do world.Step();
    while (!input.IsIdle());
  }

  void Tap(Vec2 point) {
    input.PointerDown(point);
    input.PointerUp(point);
    Settle();
  }
  void Tap(std::string_view path) { Tap(Centre(path)); }

  /// Six frames from press to release.
  void Drag(Vec2 from, Vec2 by) {
    input.PointerDown(from);
    for (float step = 1; step <= 5; ++step) {
      world.Step();
      // The press gets a frame before the first move, and the last point gets one before the
      // release.
      input.PointerMove(from + by * (step / 5));
    }
    world.Step();
    input.PointerUp(from + by);
    Settle();
  }

  LoggedErrors errors;
  PackedContent content;
  World world;
  // Needs the world above it, so the order of these members matters.
  Input& input = world.Service<Input>();
  Object owner;
  // Becomes empty when the screen is destroyed, which tests check.
  Ref<Node> screen;
};

}  // namespace ZUVI
