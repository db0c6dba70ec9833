// Scripts that work alone on their node and that no code talks to. docs/framework.md lists them.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

/// Gives a button a bounce in place of its plain press.
class ButtonAnim : public Component {
  void OnCreated() override {
    node().Need<Button>().SetPressScale(1);
    auto made = std::make_unique<Animator>();
    for (const auto& [state, clip] :
         {std::pair{"still", "still"}, {"pressed", "ButtonAnim_pressed"}, {"released", "ButtonAnim_released"}}) {
      made->AddState({.name = state, .clip = Service<Resources>().Get<Clip>(clip, "framework")});
    }
    node().Add(std::move(made));
    PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
    pointer.onDown.Connect(this, [this] { Play("pressed"); });
    pointer.onUp.Connect(this, [this] { Play("released"); });
  }

  void Play(std::string_view state) {
    if (node().Need<Button>().IsInteractable()) node().Need<Animator>().Play(state);
  }
};

/// Pulses the opacity of its node's image.
class FadeInOut : public Component {
  static constexpr float kPerSecond = 2;
  static constexpr float kFaintest = 0.1f;

  void OnUpdate() override {
    Image* const image = node().Peek<Image>();
    if (!image) return SetEnabled(false);
    const float alpha = MoveTowards(image->color().a, target_, kPerSecond * DeltaTime());
    image->SetColor(image->color().WithAlpha(alpha));
    if (alpha == target_) target_ = target_ == 1 ? kFaintest : 1;
  }

  float target_ = 1;
};

/// Drifts from one side of the world to the other and back.
class AutoMove : public Component {
  static constexpr float kSeconds = 7.5f;

  void OnUpdate() override {
    if (IsTweening(node())) return;
    MoveXTo(node(), reach_, kSeconds, Space::World).Eased(Ease::InOutQuad);
    reach_ = -reach_;
  }

  float reach_ = 60;
};

/// Turns about its own axes by `speed` degrees a second.
class AutoRotate : public Component {
 public:
  void Read(const Markup& markup) { speed_ = markup.Vector3("speed"); }

 private:
  void OnUpdate() override { node().SetRotation(glm::normalize(node().rotation() * FromEuler(speed_ * DeltaTime()))); }

  Vec3 speed_{0};
};

/// Scrolls its sprite's repeating picture by `speed` widths a second, in step with every other of that speed.
class ParallaxBackground : public Component {
 public:
  void Read(const Markup& markup) { speed_ = markup.Float("speed"); }

 private:
  void OnEnabled() override {
    sprite_ = node().Get<Sprite>();
    if (sprite_) saved_offset_ = sprite_->offset;
  }
  void OnUpdate() override {
    const double turns = GameTime() * speed_;
    if (sprite_) sprite_->offset.x = static_cast<float>(turns - std::floor(turns));
  }
  void OnDisabled() override {
    if (sprite_) sprite_->offset = saved_offset_;
  }

  Ref<Sprite> sprite_;
  Vec2 saved_offset_{0};
  float speed_ = 0;
};

/// Now and then lets one of `pictures` drift across a fish room. `view2d="true"` tilts it for the camera of the 2D
/// view.
class AssistBackground : public Component {
 public:
  void Read(const Markup& markup) {
    for (const std::string& name : markup.Words("pictures"))
      pictures_.emplace_back(markup.ResourceNamed<Picture>(name));
    view_2d_ = markup.Bool("view2d");
  }

 private:
  static constexpr int kMostAtOnce = 10;
  static constexpr float kScale = 0.8f;
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kLeavingX = -2;
  static constexpr float kSeconds = 25;

  void OnStarted() override { TrySpawn(); }

  void TrySpawn() {
    After(Rng().Real(5, 10), [this] { TrySpawn(); });
    if (!Rng().Chance(0.5) || node().ChildCount() >= kMostAtOnce) return;
    Node& decoration = node().AddChild("Decoration");
    decoration.SetPosition(Vec3(15, -3.88f, view_2d_ ? -8 : -3));
    decoration.SetScale(kScale);
    if (view_2d_) decoration.SetEuler({60, 0, 0});
    Sprite& sprite = decoration.Add<Sprite>(pictures_.empty() ? Picture() : Rng().Pick(pictures_));
    sprite.size = sprite.picture().size() / kPixelsPerUnit;
    MoveXTo(decoration, kLeavingX, kSeconds).Eased(Ease::Linear).OnComplete([&decoration] { decoration.Destroy(); });
  }

  std::vector<Picture> pictures_;
  bool view_2d_ = false;
};

}  // namespace

ZUVI_SCRIPT(ButtonAnim)
ZUVI_SCRIPT(FadeInOut)
ZUVI_SCRIPT(AutoMove)
ZUVI_SCRIPT(AutoRotate)
ZUVI_SCRIPT(ParallaxBackground)
ZUVI_SCRIPT(AssistBackground)

}  // namespace ZUVI
