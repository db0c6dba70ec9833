#include "fish/weapons/bullet_hit_looks.h"

#include <array>
#include <utility>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/effect_pool.h"

namespace ZUVI {
namespace {

constexpr char kBubble[] = "WaterBubble";
/// A bubble rises for this long, and the pool holds at most this many.
constexpr float kBubbleSeconds = 3;
constexpr int kBubbles = 24;
constexpr float kExplosionSeconds = 2;

/// The bubbles' own node on the effect layer, once made.
struct FoundBubbleLayer {
  Ref<Node> layer;
};

/// The bubbles draw from another page than the nets and coins about them: under a node of their own they draw
/// together, in one batch, instead of breaking the nets' batch at each hit.
Node& BubbleLayer() {
  Node& effects = EffectLayer();
  Ref<Node>& bubbles = World::Current().Service<FoundBubbleLayer>().layer;
  if (!bubbles || bubbles->parent() != &effects) {
    bubbles = Ref<Node>(&effects.AddChild("WaterBubbles"));
    PosConverter::AdoptLayer(*bubbles);
  }
  return *bubbles;
}

}  // namespace

std::optional<int> InjuredAnimDivisor(int kind, bool cc2d) {
  // Larger fish are hit far more often than they could answer each time.
  static constexpr std::array<std::pair<int, int>, 11> kThinned{
      {{11, 8}, {14, 12}, {17, 20}, {19, 20}, {20, 30}, {21, 30}, {22, 14}, {25, 40}, {26, 40}, {101, 40}, {102, 40}}};
  for (const auto& [listed, divisor] : kThinned)
    if (kind == listed) return divisor;
  if (kind == 33 || kind == 52) return cc2d ? 1 : 40;
  if (kind == 51 && cc2d) return 1;
  return std::nullopt;
}

bool PlaysInjuredAnim(int kind, int bulletId, bool cc2d) {
  const std::optional<int> divisor = InjuredAnimDivisor(kind, cc2d);
  return !divisor || (*divisor != 0 && bulletId % *divisor == 0);
}

std::string_view GunExplosionOf(int bulletKind) {
  switch (bulletKind) {
    case 102: return "ExplodeCentaur";
    case 103: return "ExplodePoseidon";
    case 104: return "ExplodeMermaid";
    case 105: return "ExplodeCerberus";
    case 107: return "ExplodeDragon";
    default: return {};
  }
}

void PrewarmBulletHitLooks() {
  const GameTableUI* table = GameTableUI::Instance();
  if (table && table->viewMode != EnumViewMode::ViewCC2D)
    Service<EffectPool>().Prewarm(kBubble, BubbleLayer(), kBubbles);
}

bool PlayBulletHitLooks(int bulletKind, Vec2 at) {
  const GameTableUI* table = GameTableUI::Instance();
  const bool cc2d = !table || table->viewMode == EnumViewMode::ViewCC2D;
  if (!cc2d) {
    if (Node* bubble = Service<EffectPool>().Take(kBubble, BubbleLayer(), kBubbles)) {
      // Taken again before its time, it starts over.
      KillTweens(*bubble);
      bubble->SetActive(false);
      bubble->SetPosition(Vec3(at, -1));
      bubble->SetActive(true);
      // A bare pointer fits inside the callback, which so allocates nothing; the tween ends with its target, so the
      // bubble is still there when it completes.
      TweenValue(bubble, 0, 1, kBubbleSeconds, [](double) {}).OnComplete([bubble] { bubble->SetActive(false); });
    }
  }
  const std::string_view explosion = GunExplosionOf(bulletKind);
  if (explosion.empty()) return false;
  const auto prefab = Service<Resources>().Find<Prefab>(explosion);
  if (!prefab) return false;
  Node& shown = prefab->Instantiate(EffectLayer());
  PosConverter::AdoptLayer(shown);
  shown.SetPosition(Vec3(at, -2));
  shown.DestroyAfter(kExplosionSeconds);
  return true;
}

}  // namespace ZUVI
