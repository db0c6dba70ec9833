#include "fish/weapons/lock_on.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"

namespace ZUVI {

LockOnView::Marks& LockOnView::MarksOf(int seat) {
  Marks& marks = marks_[seat];
  if (marks.icon) return marks;
  Resources& resources = Service<Resources>();
  Node& layer = EffectLayer();
  for (int i = 0; i < kDots; ++i) {
    Node& dot = resources.Get<Prefab>("LockDot")->Instantiate(layer);
    dot.SetActive(false);
    PosConverter::AdoptLayer(dot);
    marks.dots.push_back(&dot);
  }
  Node& icon = resources.Get<Prefab>("LockFishIcon")->Instantiate(layer);
  icon.SetActive(false);
  PosConverter::AdoptLayer(icon);
  marks.icon = &icon;
  return marks;
}

void LockOnView::SetLock(int seat, int fishId) {
  if (seat < 0 || seat >= static_cast<int>(locks_.size())) return;
  locks_[seat] = fishId;
  if (fishId == 0 && !marks_[seat].icon) return;
  Show(seat, fishId != 0);
}

void LockOnView::Show(int seat, bool shown) {
  Marks& marks = MarksOf(seat);
  for (const Ref<Node>& dot : marks.dots)
    if (dot) dot->SetActive(shown);
  if (marks.icon) marks.icon->SetActive(shown);
}

void LockOnView::OnUpdate() {
  GameTableUI* table = GameTableUI::Instance();
  for (int seat = 0; seat < static_cast<int>(locks_.size()); ++seat) {
    const int fishId = locks_[seat];
    if (fishId == 0) continue;
    const BaseObject* fish = FishManager::Instance().Find(fishId);
    const GamePlayer* player = table ? table->getPlayerFromSeatNo(seat) : nullptr;
    if (!fish || !player || !player->gun()) {
      SetLock(seat, 0);
      if (onLost) onLost(seat, fishId);
      continue;
    }
    const Vec2 from = player->gun()->Position(), to = PosConverter::ScreenOf(*fish);
    Marks& marks = marks_[seat];
    // The dots creep towards the fish, so the line reads as a pull.
    const float creep = static_cast<float>(std::fmod(GameTime() * 1.5, 1.0));
    for (int i = 0; i < kDots; ++i) {
      const float along = (static_cast<float>(i) + creep) / static_cast<float>(kDots);
      if (marks.dots[i]) marks.dots[i]->SetPosition(Vec3(glm::mix(from, to, along), -4));
    }
    if (marks.icon) {
      marks.icon->SetPosition(Vec3(to, -5));
      marks.icon->SetAngle(static_cast<float>(std::fmod(GameTime() * kIconSpin, 360.0)));
    }
  }
}

}  // namespace ZUVI
