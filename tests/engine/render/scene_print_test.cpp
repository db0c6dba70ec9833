// A frame whose screen would be drawn as the last one is that one again, not built; any change to what it draws from
// builds it.
#include "engine/render/scene_print.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/ripple.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/render/rounding.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

Picture Plain(const Color& color) { return Picture::FromBitmap(Bitmap::Filled(4, 4, color)); }

/// A screen of a plate, a marker over it and an amount, as the machines at rest show them.
class AtRest : public testing::Test {
 protected:
  AtRest() {
    canvas_.Add<Canvas>();
    plate_.node().SetPosition({640, 360, 0});
    plate_.node().Need<UiRect>().SetSize({300, 120});
    marker_.node().Need<UiRect>().SetSize({200, 80});
    amount_.node().Need<UiRect>().SetSize({200, 40});
    amount_.SetText("1,250,000");
  }

  /// Whether the painter built the frame, rather than handing the last one back.
  bool Built(float pixelScale = 1) {
    const std::uint64_t last = number_;
    number_ = painter_.Build(world_, pixelScale).number();
    return number_ != last;
  }

  World world_;
  Node& canvas_ = world_.scene().AddChild("canvas");
  Image& plate_ = canvas_.AddChild("plate").Add<Image>(Plain(kWhite));
  Image& marker_ = plate_.node().AddChild("marker").Add<Image>(Plain({1, 0.8f, 0.2f}));
  Text& amount_ = plate_.node().AddChild("amount").Add<Text>();
  ScenePainter painter_;
  std::uint64_t number_ = 0;
};

TEST_F(AtRest, AFrameIsBuiltAgainOnlyWhereSomethingThatItDrawsFromChanged) {
  const Picture other = Plain(kWhite);
  const auto texture = std::make_shared<Texture>("page", Bitmap::Filled(8, 8, kWhite));
  const Picture page({.name = "page", .texture = texture, .width = 8, .height = 8, .size = Vec2(8)});
  // Each change, and the frames built after it before the frames are the last one again.
  const struct {
    const char* change;
    std::function<void()> make;
    int built = 1;
  } changes[] = {
      {"nothing", [] {}, 0},
      {"the marker moved", [&] { marker_.node().SetPosition({0.25f, 0, 0}); }},
      {"the plate moved, and the marker with it", [&] { plate_.node().SetPosition({641, 360, 0}); }},
      {"the plate turned", [&] { plate_.node().SetAngle(0.001f); }},
      {"the marker faded by a thousandth", [&] { marker_.node().SetOpacity(0.999f); }},
      {"the canvas faded", [&] { canvas_.SetOpacity(0.5f); }},
      {"the marker's colour", [&] { marker_.SetAlpha(0.75f); }},
      {"the marker's shade", [&] { marker_.SetShade(0.9f); }},
      {"the marker greyed", [&] { marker_.SetGrey(true); }},
      {"the marker's picture, alike but another", [&] { marker_.SetPicture(other); }},
      {"the marker's picture, of another size", [&] { marker_.SetPicture(page); }},
      {"the picture's texture written into", [&] { texture->Write(0, 0, Bitmap::Filled(2, 2, kBlack)); }},
      {"the marker's rectangle", [&] { marker_.node().Need<UiRect>().SetSize({200, 81}); }},
      {"the marker's fill", [&] { marker_.SetFillAmount(0.5f); }},
      {"the marker flipped", [&] { marker_.SetFlip(true, false); }},
      {"the marker's gradient", [&] { marker_.SetGradient(kWhite, kBlack); }},
      {"the amount's digits", [&] { amount_.SetText("1,250,001"); }},
      {"the amount's style", [&] { amount_.SetFontSize(30); }},
      {"the marker switched off", [&] { marker_.SetEnabled(false); }},
      {"the amount's node hidden", [&] { amount_.node().SetActive(false); }},
      {"a node added", [&] { plate_.node().AddChild("badge").Add<Image>(Plain(kBlack)); }},
      {"the plate's children reordered", [&] { marker_.node().MoveToFront(); }},
      {"the canvas's order", [&] { canvas_.Need<Canvas>().SetOrder(3); }},
      {"a camera came", [&] { world_.scene().AddChild("camera").Add<Camera>().background = kBlack; }},
      // Moving, it drew its backdrop's layers with the frame; at rest it lays them again.
      {"the camera moved", [&] { world_.scene().At("camera").SetPosition({0, 0.01f, 0}); }, 2},
      {"the camera's background", [&] { world_.scene().At("camera").Need<Camera>().background = kWhite; }},
      {"the canvas switched off", [&] { canvas_.Need<Canvas>().SetEnabled(false); }},
  };
  EXPECT_TRUE(Built());
  for (const auto& [change, make, built] : changes) {
    make();
    for (int frame = 0; frame < built; ++frame) EXPECT_TRUE(Built()) << change << ", frame " << frame;
    EXPECT_FALSE(Built()) << "again after " << change;
  }
  EXPECT_TRUE(Built(2)) << "another pixel scale";
}

TEST_F(AtRest, WhatCannotSayWhatItDrawsFromIsBuiltInEveryFrame) {
  Built();
  plate_.node().AddChild("sparkle").Add<Sprite>(Plain(kWhite));
  EXPECT_TRUE(Built());
  EXPECT_TRUE(Built());
  plate_.node().FindNamed("sparkle")->Destroy();
  world_.Step(0.02);
  Built();
  EXPECT_FALSE(Built());
  // Coins that fly move with the time; with none in flight the emitter draws nothing.
  ParticleEmitter& coins =
      plate_.node().AddChild("coins").Add<ParticleEmitter>(ParticleSettings{.playOnEnable = false});
  EXPECT_TRUE(Built());
  EXPECT_FALSE(Built());
  coins.Emit(3);
  EXPECT_TRUE(Built());
  EXPECT_TRUE(Built());
  coins.Clear();
  EXPECT_TRUE(Built());
  EXPECT_FALSE(Built());
  // A ripple's rings spread with the time alone.
  Ripple& ripple = world_.scene().AddChild("camera").Add<Camera>().node().Add<Ripple>();
  Built();
  EXPECT_FALSE(Built());
  ripple.Drop({0.5f, 0.5f});
  EXPECT_TRUE(Built());
  EXPECT_TRUE(Built());
}

TEST_F(AtRest, FramesKeptAndBuiltShowWhatAFreshWindowShows) {
  LoggedErrors errors;
  Window window({.offscreen = true});
  const auto same = [&](const char* when) {
    const Bitmap shown = window.Capture(world_);
    const Bitmap fresh = Window({.offscreen = true}).Capture(world_);
    EXPECT_LE(MostApart(shown, fresh), kPartRounding) << when;
  };
  same("at first");
  // A slow fade, a level of 255 at most in each frame and often less, with frames between in which nothing moves.
  for (int frame = 1; frame <= 12; ++frame) {
    if (frame % 3 != 0) marker_.node().SetOpacity(1 - static_cast<float>(frame) * 0.0015f);
    window.Capture(world_);
    EXPECT_EQ(window.stats().kept, frame % 3 == 0 ? 1 : 0) << frame;
    same("in the fade");
  }
  amount_.SetText("1,250,002");
  same("as the amount counts");
  EXPECT_EQ(errors.lines, std::vector<std::string>());
}

}  // namespace
}  // namespace ZUVI
