/*
 * Shows one sea background out of a list of prefabs, tints its sprites between light and dark, and
 * swaps it for another while it is dark. BackgrounDynamic2D owns the choice and passes brightness
 * calls on to the MemBackgrounDynamic2D of the background that it made. There a fade, a flicker
 * and the bubbles run as separate tasks; the flicker leaves the sprites alone while `fading_` is
 * set. The colour reached by the fades is shared by all backgrounds, so a new one carries on from
 * where the old one stopped.
 */
#include "fish/weapons/background_dynamic_2d.h"

#include <chrono>

#include "engine/content/markup.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

Color Toward(const Color& from, const Color& to, float t) {
  // A long frame can give a t above 1; clamped, it lands on `to` rather than beyond it.
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Alpha is left out, so a fade judges its arrival by red, green and blue alone.
float Distance(const Color& a, const Color& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

}  // namespace

// Empty until the first fade takes it from the first sprite; after a swap it is still dark, which
// is where the new background's brightening starts.
std::optional<Color> MemBackgrounDynamic2D::colorCurent;

void MemBackgrounDynamic2D::Read(const Markup& markup) {
  colorLight = markup.Colour("light", colorLight);
  colorHalfDark = markup.Colour("half-dark", colorHalfDark);
  colorDark = markup.Colour("dark", colorDark);
  alphaLightEffectLoop = markup.Colour("loop-light", alphaLightEffectLoop);
  alphaDarkEffectLoop = markup.Colour("loop-dark", alphaDarkEffectLoop);
  rateLoopEffect = markup.Float("rate", rateLoopEffect);
  bubbleTemplate = markup.String("bubble");
}

void MemBackgrounDynamic2D::OnCreated() {
  for (const std::unique_ptr<Node>& child : node().children()) {
    if (child->name().starts_with("BubblePoint")) bubblePoints_.emplace_back(child.get());
  }
  // The sprites are gathered once, here; the bubbles that are made later stay out of the list and
  // keep their own colour.
  node().Walk([this](Node& each) {
    if (Sprite* sprite = each.Peek<Sprite>()) listObjectLerp_.emplace_back(sprite);
  });
}

void MemBackgrounDynamic2D::OnStarted() {
  Start(Bubbles(), "bubbles");
  // One flicker for the background's life, idle while switched off or fading, so that a boss's darkness coming and
  // going starts no new task.
  Start(Flicker(), "loop");
}

void MemBackgrounDynamic2D::OnDisabled() { StopAllTasks(); }

// A new fade replaces the running one, and the callback of a fade cut short is dropped without
// being called.
void MemBackgrounDynamic2D::TweenBright(ModeSpeedBrightChange speed, ModeBright mode, std::function<void()> done) {
  Reset();
  const Color target = mode == ModeBright::Light_Full  ? colorLight
                       : mode == ModeBright::Dark_Half ? colorHalfDark
                                                       : colorDark;
  oncompleted_ = std::move(done);
  fading_ = true;
  Start(Fade(target, speed == ModeSpeedBrightChange::Fast ? SPEED_FAST : SPEED_SLOW), "fade");
}

void MemBackgrounDynamic2D::SetAutoLoopEffectLight2Dark(bool on) { isChanageLight2DarkLoop = on; }

void MemBackgrounDynamic2D::Reset() {
  Stop("fade");
  fading_ = false;
}

void MemBackgrounDynamic2D::Paint(const Color& colour) {
  for (const Ref<Sprite>& sprite : listObjectLerp_) {
    if (sprite) sprite->SetColor(colour);
  }
}

// Each frame covers a share of what is left, so the fade slows as it nears the target. At rate 1
// and a frame of 0.02 seconds it moves 2% of the way, and stops once the distance is 0.04 or less,
// close to the target rather than exactly on it.
Task MemBackgrounDynamic2D::Fade(Color target, float rate) {
  co_await NextFrame();
  if (listObjectLerp_.empty() || !listObjectLerp_.front()) co_return;
  if (!colorCurent) colorCurent = listObjectLerp_.front()->color();
  for (bool first = true;; first = false) {
    const float step = TheClock().real_delta();
    // The first pass paints even when the shared colour is already at the target, since a new
    // background's sprites still have the colour of their prefab.
    if (!first && Distance(*colorCurent, target) <= 2 * rate * step) break;
    colorCurent = Toward(*colorCurent, target, rate * step);
    Paint(*colorCurent);
    co_await NextFrame();
  }
  co_await NextFrame();
  // The callback may start another fade, which sets `oncompleted_` and `fading_` anew: both are
  // dealt with before the call, so that the new fade's values are not wiped.
  std::function<void()> done = std::move(oncompleted_);
  fading_ = false;
  if (!IsRunning("loop")) Start(Flicker(), "loop");
  if (done) done();
}

Task MemBackgrounDynamic2D::Flicker() {
  if (rateLoopEffect <= 0 || listObjectLerp_.empty()) co_return;
  Color goal = alphaLightEffectLoop;
  // A goal lasts between half the rate and the whole of it: with a rate of 4, from 2 to 4 seconds.
  // The goals go on changing while the flicker is idle.
  double turn = GameTime() + Rng().Real(rateLoopEffect / 2, rateLoopEffect);
  for (;;) {
    const float step = TheClock().real_delta();
    if (isChanageLight2DarkLoop && !fading_) {
      for (const Ref<Sprite>& sprite : listObjectLerp_) {
        // Starts from the sprite's own colour and leaves `colorCurent` alone, so the next fade
        // sets out from the last faded colour, not from a flicker.
        if (sprite) sprite->SetColor(Toward(sprite->color(), goal, step));
      }
    }
    if (GameTime() > turn) {
      goal = goal == alphaLightEffectLoop ? alphaDarkEffectLoop : alphaLightEffectLoop;
      turn = GameTime() + Rng().Real(rateLoopEffect / 2, rateLoopEffect);
    }
    co_await NextFrame();
  }
}

Task MemBackgrounDynamic2D::Bubbles() {
  if (bubblePoints_.empty() || bubbleTemplate.empty()) co_return;
  const std::shared_ptr<const Prefab> bubble = Service<Resources>().Get<Prefab>(bubbleTemplate);
  // Each vent's bubble is made now, hidden, so that play need not make it.
  for (const Ref<Node>& point : bubblePoints_) {
    if (!point) continue;
    Ref<Node>& alive = mapCloneBubble_[point.get()];
    if (!alive) alive = &bubble->Instantiate(*point);
    alive->SetActive(false);
  }
  for (;;) {
    co_await Seconds(Rng().Real(3.0f, 7.0f));
    for (const Ref<Node>& point : bubblePoints_) {
      if (!point) continue;
      // Each vent keeps its bubble, shown or hidden, rather than making one each time it comes back.
      Ref<Node>& alive = mapCloneBubble_[point.get()];
      if (!alive) alive = &bubble->Instantiate(*point);
      // Drawn for each vent by itself, so some may bubble while others rest until the next round.
      alive->SetActive(Rng().Int(0, 10) < 5);
    }
  }
}

// The clock picks the template, and a pick equal to the current one moves on by one. With 5
// templates, second 37 gives 2, or 3 if 2 is showing; second 39 gives 4, or 0 if 4 is showing.
int BackgrounDynamic2D::NextIndex(int second, int current, int templates) {
  if (templates <= 0) return 0;
  const int i = second % templates;
  if (i != current) return i;
  return i + 1 < templates ? i + 1 : 0;
}

void BackgrounDynamic2D::Read(const Markup& markup) { templatesBackground = markup.Words("templates"); }

int BackgrounDynamic2D::ClockSecond() const {
  const auto now = TheClock().wall_time();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() % 60);
}

void BackgrounDynamic2D::OnEnabled() {
  if (const Ref<Node> demo = node().Find("BackDemo")) demo->Destroy();
  // Enabling again keeps the background that is there; with fewer than two templates none is made.
  if (templatesBackground.size() < 2 || curentBackground) return;
  indexNow = IndexAt(ClockSecond(), static_cast<int>(templatesBackground.size()));
  Create(indexNow);
}

// The index must lie within `templatesBackground`, as it is not checked here. The old reference is
// cleared before the prefab is looked up, so when none is found the brightness calls do nothing.
void BackgrounDynamic2D::Create(int index) {
  if (curentBackground) curentBackground->node().Destroy();
  curentBackground = {};
  Resources& resources = Service<Resources>();
  const std::shared_ptr<const Prefab> made =
      resources.Find<Prefab>(templatesBackground[static_cast<std::size_t>(index)]);
  if (!made) return;
  Node& background = made->Instantiate(node());
  background.SetPosition(Vec3(0));
  background.SetRotation(kNoRotation);
  background.SetScale(1);
  background.MoveToBack();
  curentBackground = background.Peek<MemBackgrounDynamic2D>();
}

void BackgrounDynamic2D::TweenBright(ModeSpeedBrightChange speed, ModeBright mode, std::function<void()> done) {
  // Without a background `done` is not called either.
  if (curentBackground) curentBackground->TweenBright(speed, mode, std::move(done));
}

void BackgrounDynamic2D::SetAutoLoopEffectLight2Dark(bool on) {
  if (curentBackground) curentBackground->SetAutoLoopEffectLight2Dark(on);
}

void BackgrounDynamic2D::ControlLightShadow(bool on) {
  if (const Ref<Node> light = node().Find("LightShadow")) light->SetActive(on);
}

void BackgrounDynamic2D::NextBackGround() {
  const int count = static_cast<int>(templatesBackground.size());
  if (count < 2 || !curentBackground) return;
  // Chosen when the fade starts, not when it ends; the callback reads it from `indexNow`.
  indexNow = NextIndex(ClockSecond(), indexNow, count);
  const Ref<BackgrounDynamic2D> self(this);
  curentBackground->TweenBright(ModeSpeedBrightChange::Slow, ModeBright::Dark_Full, [self] {
    if (!self) return;
    // The old background's own task is still running this call: it goes at the end of the frame.
    self->Create(self->indexNow);
    // Create may have left no background, so the reference is tested again before the light comes
    // back.
    if (self->curentBackground)
      self->curentBackground->TweenBright(ModeSpeedBrightChange::Slow, ModeBright::Light_Full);
  });
}

ZUVI_SCRIPT(MemBackgrounDynamic2D)
ZUVI_SCRIPT(BackgrounDynamic2D)

}  // namespace ZUVI
