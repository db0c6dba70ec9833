// The gold text of a boss's prize: it lands small while its auras grow, glows on real time, flies to the winner's
// cannon and is gone four and a half seconds after it came.
#include <gtest/gtest.h>

#include "engine/render/solid_text.h"
#include "engine/scene/node.h"
#include "fish/bosses/text3d_gold_effect.h"
#include "fish/room/pos_converter.h"
#include "tests/fish/cc_room_fixture.h"

namespace ZUVI {
namespace {

// Follows one prize text from its creation to its end, reading scale and position at times that
// add up from the first step. At 0.5 s the text has its size and the auras begin, at 1 s they are
// grown, at 4 s the text is at its target, and by 4.6 s text and aura are gone. Two further tests
// take the glow as a plain function of time, and a node without letters.
struct GoldText : CCRoom {
  GoldText() : CCRoom(1001) {}
};

TEST_F(GoldText, ShrinksToItsSizeWhileTheAurasGrowThenFliesToItsPointAndGoes) {
  Ref<Node> text = ShowGoldText("4000", {640, 360}, {400, 40});
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetBelow<SolidText>()->text(), "4000");
  world.Step();
  const Ref<Text3DGoldEffect> effect = text->Get<Text3DGoldEffect>();
  ASSERT_TRUE(effect->aura1 && effect->aura2);
  const Ref<Node> aura = effect->aura1;
  EXPECT_LT(aura->WorldPosition().y, text->WorldPosition().y) << "a little below the text";

  world.Run(0.5);
  EXPECT_NEAR(text->scale().x, Text3DGoldEffect::kTextScale, 0.01f);
  EXPECT_NEAR(aura->scale().x, 0, 0.05f) << "the auras only begin to grow now";
  world.Run(0.5);
  EXPECT_NEAR(aura->scale().x, Text3DGoldEffect::kAuraScale, 0.05f);

  world.Run(3.0);
  const Vec3 target = effect->moveToWorldPos;
  EXPECT_NEAR(text->WorldPosition().x, target.x, 1);
  EXPECT_NEAR(text->WorldPosition().y, target.y, 1);
  world.Run(0.6);
  EXPECT_FALSE(text);
  EXPECT_FALSE(aura);
}

TEST_F(GoldText, GlowsFromOneAndAHalfToSixAndBackOnRealTime) {
  Text3DGoldEffect effect;
  // The sRGB curve, applied after the blend and not before: 0.225 s is half of the 0.45 s rise, so
  // the expected value is gamma(3.75), with 3.75 midway between 1.5 and 6.
  const auto gamma = [](float v) { return 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; };
  EXPECT_NEAR(effect.Glow(0), gamma(1.5f), 1e-4f);
  EXPECT_NEAR(effect.Glow(0.45), gamma(6), 1e-4f);
  EXPECT_NEAR(effect.Glow(0.9), gamma(1.5f), 1e-4f);
  EXPECT_NEAR(effect.Glow(0.225), gamma(3.75f), 1e-3f);
}

TEST_F(GoldText, ATemplateWithoutLettersGoesAtOnceAndMakesNoAuras) {
  Node& bare = EffectLayer().AddChild("bare");
  Text3DGoldEffect& effect = bare.Add<Text3DGoldEffect>();
  effect.aura1Template = "GoldTextHalo";
  const Ref<Node> made = &bare;
  world.Step();
  world.Step();
  EXPECT_FALSE(made);
}

}  // namespace
}  // namespace ZUVI
