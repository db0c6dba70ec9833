#include "fish/bosses/duv_ez_skill_view.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "fish/bosses/fish_state_look.h"
#include "fish/objects/base_object.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {
namespace {

constexpr const char* kTemplates[] = {"Effect_DebuffBurn", "Effect_PrefabsCCViewIce", "Effect_DebuffStun", ""};

/// The stars' scale in the 3D view for each unit of the fish's breadth, plus one.
constexpr float kStarsPerUnit = 0.55f;

EnumViewMode ViewMode() {
  const GameTableUI* table = GameTableUI::Instance();
  return table ? table->viewMode : EnumViewMode::ViewCC2D;
}

/// The larger of a 3D body's width and depth, in its own units; 0 without a body.
float BodyBreadth(const Node& fish) {
  const Collider* body = fish.Peek<Collider>();
  if (!body) body = fish.GetBelow<Collider>().get();
  return body ? std::max(body->size().x, body->size().z) : 0;
}

bool Shows(const Node& fish) { return fish.IsActive() && !fish.IsDoomed(); }

/// Tells the looks on an effect's root that it went on or came off a fish.
void TellPutOn(Node& effect, BaseObject* fish) {
  for (const auto& component : effect.components()) {
    if (auto* look = dynamic_cast<FishStateLook*>(component.get())) {
      if (fish) look->PutOn(*fish);
    }
  }
}

void TellTakeOff(Node& effect) {
  for (const auto& component : effect.components()) {
    if (auto* look = dynamic_cast<FishStateLook*>(component.get())) look->TakeOff();
  }
}

}  // namespace

DuvEzSkillView::Kind DuvEzSkillView::Of(FishState state) {
  switch (state) {
    case FishState::Burn: return {mapFishBurn, listBurnPool};
    case FishState::Freeze: return {mapFishFreeze, listFreezePool};
    case FishState::Stun: return {mapFishStun, listStunPool};
    default: return {mapFishStone, listStonePool};
  }
}

Node* DuvEzSkillView::EffectOn(FishState state, const Node& fish) const {
  const Kind kind = Of(state);
  const auto found = kind.shown.find(&fish);
  return found == kind.shown.end() ? nullptr : found->second.get();
}

const Prefab* DuvEzSkillView::Template(FishState state) {
  const int index = static_cast<int>(state);
  if (!templates_[index] && !looked_[index] && *kTemplates[index]) {
    templates_[index] = Service<Resources>().Find<Prefab>(kTemplates[index]);
    looked_[index] = true;
  }
  return templates_[index].get();
}

Node& DuvEzSkillView::PoolLayer() {
  if (!poolLayer_) {
    poolLayer_ = &node().AddChild("StatePool");
    poolLayer_->SetActive(false);
    // Room for every pool full, so that an effect going back allocates nothing: the layer's list of children keeps
    // the room of placeholders that are gone at the frame's end.
    for (auto* pool : {&listBurnPool, &listFreezePool, &listStunPool, &listStonePool}) pool->reserve(MAX_COUNT_POOL);
    for (int i = 0; i < 4 * MAX_COUNT_POOL; ++i) poolLayer_->AddChild({}).Destroy();
  }
  return *poolLayer_;
}

Node* DuvEzSkillView::Acquire(FishState state, Node& fish, Node& parent) {
  PoolLayer();
  const Kind kind = Of(state);
  if (const auto found = kind.shown.find(&fish); found != kind.shown.end()) {
    if (found->second) return found->second.get();
    kind.shown.erase(found);
  }
  Node* effect = nullptr;
  while (!effect && !kind.pool.empty()) {
    effect = kind.pool.back().get();
    kind.pool.pop_back();
  }
  if (!effect) {
    const Prefab* prefab = Template(state);
    if (!prefab) return nullptr;
    effect = &prefab->Instantiate(parent);
  } else {
    effect->SetParent(parent);
  }
  kind.shown[&fish] = effect;
  return effect;
}

void DuvEzSkillView::Deactivate(FishState state, const Node* fish) {
  const Kind kind = Of(state);
  const auto found = kind.shown.find(fish);
  if (found == kind.shown.end()) return;
  Ref<Node> effect = found->second;
  kind.shown.erase(found);
  if (!effect) return;
  Release(kind, *effect);
}

void DuvEzSkillView::Release(Kind kind, Node& effect) {
  TellTakeOff(effect);
  // A full pool lets the effect go.
  if (static_cast<int>(kind.pool.size()) >= MAX_COUNT_POOL) {
    effect.Destroy();
    return;
  }
  effect.SetActive(false);
  effect.SetParent(PoolLayer());
  kind.pool.emplace_back(effect);
}

void DuvEzSkillView::RemoveAll(FishState state) {
  const Kind kind = Of(state);
  while (!kind.shown.empty()) Deactivate(state, kind.shown.begin()->first);
}

void DuvEzSkillView::DuvEzSkill_BurnActive(Node& fish) {
  // Only the 3D view shows the fire; the flat views let the quicker swim speak for it.
  if (ViewMode() != EnumViewMode::View3D || !Shows(fish)) return;
  Node* effect = Acquire(FishState::Burn, fish, fish);
  if (!effect) return;
  effect->SetParent(fish);
  effect->SetPosition(Vec3(0));
  effect->SetRotation(Quat(1, 0, 0, 0));
  effect->SetScale(BodyBreadth(fish) + 1);
  if (!effect->active()) effect->SetActive(true);
  TellPutOn(*effect, fish.Peek<BaseObject>());
}

void DuvEzSkillView::DuvEzSkill_StunActive(Node& fish) {
  if (!Shows(fish)) return;
  Node& layer = EffectLayer();
  Node* effect = Acquire(FishState::Stun, fish, layer);
  if (!effect) return;
  effect->SetParent(layer);
  PosConverter::AdoptLayer(*effect);
  effect->SetRotation(Quat(1, 0, 0, 0));
  effect->SetScale(1);
  const BaseObject* object = fish.Peek<BaseObject>();
  const Vec2 screen = object ? PosConverter::ScreenOf(*object) : Vec2(fish.WorldPosition());
  if (ViewMode() == EnumViewMode::View3D) {
    // Over the fish's head: a twentieth of the screen above its middle, growing with the fish's breadth. The stars
    // are drawn for the flat views' fish; a creature of one unit takes them a little over their own size.
    effect->SetScale(kStarsPerUnit * (BodyBreadth(fish) + 1));
    effect->SetPosition(Vec3(screen + Vec2(0, kScreenHeight / 20), -4));
  } else {
    // Half its height above its middle; it stands still meanwhile, so the stars are placed once.
    const Collider* body = fish.Peek<Collider>();
    if (!body) body = fish.GetBelow<Collider>().get();
    const float half = body ? body->size().y * fish.WorldScale().y / 2 : 20;
    effect->SetPosition(Vec3(screen + Vec2(0, half), -4));
  }
  if (!effect->active()) effect->SetActive(true);
  TellPutOn(*effect, fish.Peek<BaseObject>());
}

void DuvEzSkillView::DuvEzSkill_FreezeActive(Node& fish) {
  if (!Shows(fish)) return;
  // A creature drawn as a mesh is covered by the ice picture, on its own views only.
  if (std::vector<Ref<MeshView>> meshes = fish.GetAllBelow<MeshView>(); !meshes.empty()) {
    if (!iceSkinLooked_) {
      if (const auto picture = Service<Resources>().Find<Picture>("Effect_Pic3DViewIce", "fish")) iceSkin_ = *picture;
      iceSkinLooked_ = true;
    }
    if (!iceSkin_ || icedMeshes_.contains(&fish)) return;
    auto& worn = icedMeshes_[&fish];
    for (const Ref<MeshView>& mesh : meshes) {
      worn.emplace_back(mesh, mesh->look.skin);
      mesh->look.skin = iceSkin_;
    }
    return;
  }
  // A sprite gets a block of ice over it, as large as its body.
  const Collider* body = fish.Peek<Collider>();
  if (!body) body = fish.GetBelow<Collider>().get();
  if (!body) return;
  Node* effect = Acquire(FishState::Freeze, fish, fish);
  if (!effect) return;
  if (iceSize_.x <= 0 || iceSize_.y <= 0) {
    const Sprite* ice = effect->GetBelow<Sprite>().get();
    if (ice) iceSize_ = ice->size ? *ice->size : ice->picture().size();
  }
  effect->SetParent(fish);
  effect->SetRotation(Quat(1, 0, 0, 0));
  effect->SetPosition(Vec3(body->centre().x, body->centre().y, 0));
  if (iceSize_.x > 0 && iceSize_.y > 0) {
    effect->SetScale(Vec3(body->size().x / iceSize_.x, body->size().y / iceSize_.y, 1));
  }
  effect->MoveToFront();
  if (!effect->active()) effect->SetActive(true);
  TellPutOn(*effect, fish.Peek<BaseObject>());
}

void DuvEzSkillView::DuvEzSkill_FreezeDeactive(Node& fish) { Thaw(&fish); }

void DuvEzSkillView::Thaw(const Node* fish) {
  if (const auto found = icedMeshes_.find(fish); found != icedMeshes_.end()) {
    for (auto& [mesh, skin] : found->second) {
      if (mesh && mesh->look.skin == iceSkin_) mesh->look.skin = skin;
    }
    icedMeshes_.erase(found);
  }
  Deactivate(FishState::Freeze, fish);
}

void DuvEzSkillView::DuvEzSkill_RemoveAllFreezes() {
  while (!icedMeshes_.empty()) Thaw(icedMeshes_.begin()->first);
  RemoveAll(FishState::Freeze);
}

void DuvEzSkillView::DuvEzSkill_StoneActive(Node& fish) {
  // The fish wears its own stone look; nothing stands over it.
  (void)fish;
}

}  // namespace ZUVI
