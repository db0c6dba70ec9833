/*
 * Puts a component on the root of the Gallery scene once it loads and wires the scene's handler
 * names to demonstrations of the engine. OnStarted does all the binding; after it, taps, toggles,
 * an animation event and a collision drive the handlers, while tweens and two looping tasks move
 * on their own. Targets are looked up by node name, so the names here and in the scene must agree.
 */
#include "tools/gallery/gallery.h"

#include "engine/ui/input.h"
#include "tools/gallery/aquarium.h"

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/format/listing.h"
#include "engine/content/resources.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/solid_text.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

// Each entry names a page node, and with "Tab" before it the tab that opens that page: "TabMotion"
// shows "Motion" and hides the other four.
constexpr const char* kPages[] = {"Theme", "Controls", "Texts", "Motion", "Depth"};

/// The code of the Gallery scene, on its root.
class Gallery : public Component {
 public:
  void OnStarted() override {
    Node& root = node();
    BindTap(root, "OnPage", this, [this](Node& tab) { ShowPage(tab); });
    BindTap(root, "OnTapAny", this, [](Node& sender) {
      Log::Info("Gallery: {} tapped", sender.name());
      PunchScale(sender, 0.12f, 0.3f);
    });
    BindTap(root, "OnAnyChange", this, [](Node& sender) { Log::Info("Gallery: {} changed", sender.name()); });
    BindTap(root, "OnLanguage", this, [](Node& sender) { ShowLanguage(sender.Need<Dropdown>().Value()); });
    BindTap(root, "OnTapCount", this, [this] {
      ++taps_;
      Log::Info("Gallery: tapped {} times", taps_);
      Named<Text>("Count").SetText(Tr("key_gallery_tapped", taps_));
      PunchScale(Named("Count"), 0.25f, 0.4f);
    });
    BindTap(root, "OnTapBurst", this, [this] { Named<Animator>("Jumper").SetTrigger("jump"); });
    // The tap above only sets the trigger. Particles and sound wait for the animator's "landed"
    // event, which keeps them in step with the jump.
    Named<Animator>("Jumper").OnEvent(this, "landed", [this](int) {
      Named<ParticleEmitter>("Burst").Emit(40);
      Named<ParticleEmitter>("CoinShower").Play();
      SoundManager::Instance().PlaySFX("CoinCollectBig");
      Log::Info("Gallery: the pile landed");
    });
    SoundManager::Instance().LoadDataSoundForLobby();
    // A random part on top of 720 gives speeds from 720 to 1080, so successive taps seldom turn
    // the wheel alike.
    BindTap(root, "OnTapSpin", this,
            [this] { Named<RigidBody>("Wheel").SetAngularVelocity(720 + Rng().Real(0, 360)); });
    Named<Collider>("Pointer").entered.Connect(this, [this](const Ref<Collider>&) {
      PunchAngle(Named("Pointer"), 14, 0.18f, 1);
      Log::Info("Gallery: the wheel ticked");
      SoundManager::Instance().PlaySFX("Click");
    });
    BindTap(root, "OnSound", this,
            [](Node& toggle) { SoundManager::Instance().SwitchSound(toggle.Need<Toggle>().IsOn()); });
    BindTap(root, "OnMusic", this, [](Node& toggle) {
      // The return ends the handler, so StopBGM is reached only with the toggle off.
      if (toggle.Need<Toggle>().IsOn()) return SoundManager::Instance().PlayBGM("BGM_Sanh");
      SoundManager::Instance().StopBGM();
    });
    Named<Text>("Count").SetText(Tr("key_gallery_tapped", 0));
    BindTap(root, "OnTapDepth", this,
            [this] { node().At<Aquarium>("Aquarium").Tap(Service<Input>().PointerPosition()); });
    // The component is added after OnTapDepth is bound, which works because that handler looks it
    // up at the tap and not at the binding.
    node().At("Aquarium").Add<Aquarium>();
    StartControls();
    StartMotion();
    Log::Info("Gallery: open");
  }

 private:
  // A missing node throws with its name in the message instead of giving a null reference. Nodes
  // looked up in OnStarted fail at the start, while those used only inside a handler, such as
  // "Burst", fail when their event first comes.
  Node& Named(std::string_view name) const {
    const Ref<Node> found = node().FindNamed(name);
    if (!found) throw std::runtime_error(fmt::format("the Gallery has no {}", name));
    return *found;
  }
  template <class T>
  T& Named(std::string_view name) const {
    return Named(name).Need<T>();
  }

  void ShowPage(Node& tab) {
    // A tab that reports being switched off must do nothing here, or it would bring its own page
    // back.
    if (!tab.Need<Toggle>().IsOn()) return;
    for (const char* page : kPages) SetVisible(node().At("Gallery"), page, tab.name() == std::string("Tab") + page);
    // The world in depth shows where the sea is not drawn over it.
    const bool depth = tab.name() == "TabDepth";
    SetVisible(node().At("Gallery"), "_sea", !depth);
    SetVisible(node().At("Gallery"), "_rays", !depth);
  }

  /// In the order of the Gallery's list: every label that has a key changes with it.
  static void ShowLanguage(int choice) {
    constexpr LANGType kChoices[] = {LANGType::Vietnamese, LANGType::English, LANGType::Chinese, LANGType::Cam,
                                     LANGType::Thai};
    LanguageManager& languages = LanguageManager::Instance();
    languages.typesSuport.assign(std::begin(kChoices), std::end(kChoices));
    // The clamp keeps the index inside the five entries: -1 gives Vietnamese, 2 Chinese and 7
    // Thai. Its upper bound has to follow the length of kChoices.
    languages.SetCurrentType(kChoices[std::clamp(choice, 0, 4)]);
    languages.Reload();
  }

  void StartControls() {
    Image& radial = Named<Image>("Radial");
    TweenValue(&radial, 0, 1, 2.4f, [&radial](double amount) { radial.SetFillAmount(static_cast<float>(amount)); })
        .Eased(Ease::InOutSine)
        .PingPong();
  }

  void StartMotion() {
    Node& stage = Named("Stage");
    // A fish swims a closed Catmull-Rom path, facing ahead, and bows at each way point.
    Node& fish = stage.At("Fish");
    // The last point repeats the first, so each loop starts where the one before it ended and the
    // fish does not jump.
    const std::vector<Vec3> path{{-380, 0, 0},   {-160, 130, 0}, {120, 40, 0},    {360, 140, 0},
                                 {300, -120, 0}, {0, -150, 0},   {-300, -110, 0}, {-380, 0, 0}};
    FollowPath(fish, path, 9, {.facing = Facing::Left, .lookAhead = 0.02f})
        .OnWayPoint([&fish](int) { PunchScale(fish, 0.3f, 0.35f); })
        .Loop();
    // A coin turns about its upright axis, in depth.
    RotateBy(stage.At("Coin"), Vec3(0, 360, 0), 1.6f).Eased(Ease::Linear).Loop();
    Named<SolidText>("Title").TurnLetters(0.15f, 120);
    TintTo(stage.At<Image>("Gem"), Color::Hex(0xff9af0), 1.2f).PingPong();
    Start(Heartbeat(stage.At("Star")), "heartbeat");
    Start(Tremble(stage.At("Gem")), "tremble");
  }

  // Pulses, pauses and tests the reference again before the next round. The parameter is taken by
  // value because a coroutine keeps its own copy across suspensions, where a C++ reference could
  // dangle.
  static Task Heartbeat(Ref<Node> star) {
    while (star) {
      co_await PunchScale(*star, 0.35f, 0.5f);
      co_await Seconds(0.7);
    }
  }

  static Task Tremble(Ref<Node> gem) {
    while (gem) {
      co_await Seconds(1.5);
      co_await Shake(*gem, Vec3(10, 10, 0), 0.5f);
    }
  }

  int taps_ = 0;
};

/// Keeps the Gallery's scene hook for as long as the world lives.
class GalleryHook : public Object {};

}  // namespace

// Call it before the scene is loaded, since the component arrives through scene_loaded. A bundle
// that is already open is left as it is.
void InstallGallery(const std::filesystem::path& content) {
  World& world = World::Current();
  const std::filesystem::path bundle = content / kServedFolder / "bundles/gallery";
  Resources& resources = world.Service<Resources>();
  if (!resources.IsOpen("gallery")) resources.OpenFile("gallery", bundle);
  world.scene_loaded.Connect(&world.Service<GalleryHook>(), [](const std::string& name) {
    if (name == kGalleryScene) SceneRoot().Add<Gallery>();
  });
}

}  // namespace ZUVI
