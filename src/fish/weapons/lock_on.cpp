/*
 * Keeps one locked fish id a seat and redraws each lock every frame. SetLock stores the id and
 * shows or clears the marks; OnUpdate then checks that fish, player and cannon are still there,
 * turns the cannon, and lays the dots and the icon along the new line. A lock that fails the check
 * is cleared and reported through onLost. The hint for the first shot is separate and shares no
 * state with the locks.
 */
#include "fish/weapons/lock_on.h"

#include "base/signed_angle.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "net/config/game_config.h"

namespace ZUVI {

namespace {

/// The dot's height, as drawn.
constexpr float kDotHeight = 18;
/// The CC2D world with a tenth of margin: a fish beyond it is off the screen.
constexpr float kWorldLeft = -128, kWorldRight = 1408, kWorldBottom = -72, kWorldTop = 792;

}  // namespace

// With dots 18 high the spacing is 48, so 500 pixels give 10 dots, the last one 432 from the
// muzzle; under 48 pixels there are none.
int LockOnView::DotCount(float distance, float dotHeight) {
  const float spacing = dotHeight + kDotGap;
  return distance > 0 && spacing > 0 ? static_cast<int>(distance / spacing) : 0;
}

bool LockOnView::OffScreen(Vec2 world) {
  return world.x > kWorldRight || world.x < kWorldLeft || world.y > kWorldTop || world.y < kWorldBottom;
}

// The icon is made hidden on first use and then kept for the seat's later locks. The seat is not
// checked here, so it must be a valid index.
LockOnView::Marks& LockOnView::MarksOf(int seat) {
  Marks& marks = marks_[seat];
  if (marks.icon) return marks;
  Node& icon = Service<Resources>().Get<Prefab>("LockFishIcon")->Instantiate(EffectLayer());
  icon.SetActive(false);
  PosConverter::AdoptLayer(icon);
  marks.icon = &icon;
  return marks;
}

void LockOnView::FitDots(Marks& marks, int wanted) {
  // Dots destroyed elsewhere leave empty references, which must go before the count is compared
  // and back() is used.
  std::erase_if(marks.dots, [](const Ref<Node>& dot) { return !dot; });
  while (static_cast<int>(marks.dots.size()) > wanted) {
    marks.dots.back()->Destroy();
    marks.dots.pop_back();
  }
  // Decided once, before any dot is added: a line with 8 of 10 dots gets its ninth now and its
  // tenth on the next call, while an empty one gets all 10.
  const bool whole = marks.dots.empty();
  while (static_cast<int>(marks.dots.size()) < wanted) {
    Node& dot = Service<Resources>().Get<Prefab>("LockDot")->Instantiate(EffectLayer());
    PosConverter::AdoptLayer(dot);
    marks.dots.push_back(&dot);
    if (!whole) break;
  }
}

void LockOnView::Shine(Marks& marks) {
  const int count = static_cast<int>(marks.dots.size());
  if (count == 0) return;
  Resources& resources = Service<Resources>();
  // The second value sees the counter already raised. With five dots, a counter going from 4 to 5
  // lights dot 0 and dims dot 4.
  const int bright = ++marks.shine % count, normal = (marks.shine - 1) % count;
  // Dimming comes first, so that a lone dot, which is both, ends up bright.
  if (Sprite* sprite = marks.dots[normal]->Peek<Sprite>())
    sprite->SetPicture(Picture(*resources.Get<Picture>("lock_dot", "fish")));
  if (Sprite* sprite = marks.dots[bright]->Peek<Sprite>())
    sprite->SetPicture(Picture(*resources.Get<Picture>("lock_dot_light", "fish")));
}

void LockOnView::SetLock(int seat, int fishId) {
  if (seat < 0 || seat >= static_cast<int>(locks_.size())) return;
  locks_[seat] = fishId;
  // Clearing a seat that has never had a lock must not make an icon for it.
  if (fishId == 0 && !marks_[seat].icon) return;
  // Going straight from one fish to another keeps the dots, and the line just swings over.
  Show(seat, fishId != 0);
}

void LockOnView::Show(int seat, bool shown) {
  Marks& marks = MarksOf(seat);
  if (!shown) {
    // A new lock grows its line again from the muzzle.
    FitDots(marks, 0);
    marks.shine = 0;
    marks.sinceStep = 0;
  }
  if (marks.icon) marks.icon->SetActive(shown);
}

void LockOnView::OnUpdate() {
  GameTableUI* table = GameTableUI::Instance();
  for (int seat = 0; seat < static_cast<int>(locks_.size()); ++seat) {
    const int fishId = locks_[seat];
    if (fishId == 0) continue;
    const BaseObject* fish = FishManager::Instance().Find(fishId);
    const GamePlayer* player = table ? table->getPlayerFromSeatNo(seat) : nullptr;
    // Only the CC2D view ends a lock at the screen's edge, since the bounds are in that world's
    // coordinates.
    const bool away = fish && !PosConverter::Is3D() && table && table->viewMode == EnumViewMode::ViewCC2D &&
                      OffScreen(Vec2(fish->node().position()));
    if (!fish || !player || !player->gun() || !fish->node().active() || away) {
      // Cleared before the callback, so a new lock that onLost sets for this seat is not wiped.
      SetLock(seat, 0);
      if (onLost) onLost(seat, fishId);
      continue;
    }
    const Vec2 to = PosConverter::ScreenOf(*fish);
    // The barrel turns before the muzzle is read, as the muzzle moves with it and the line starts
    // there.
    player->gun()->FollowLock(to);
    const Vec2 from(player->gun()->Muzzle().WorldPosition());
    Marks& marks = marks_[seat];
    FitDots(marks, DotCount(glm::distance(from, to), kDotHeight));
    // The dots stand from the muzzle outward, the first at the muzzle, turned with the line towards the fish.
    const Vec2 along = Normalized(to - from);
    const float angle = SignedAngle(kUp, Vec3(along, 0));
    for (std::size_t i = 0; i < marks.dots.size(); ++i) {
      const float at = static_cast<float>(i) * (kDotHeight + kDotGap);
      marks.dots[i]->SetPosition(Vec3(from + along * at, -4));
      marks.dots[i]->SetAngle(angle);
    }
    marks.sinceStep += DeltaTime();
    if (marks.sinceStep >= kShineStep) {
      // At most one step is taken a frame, and the time left over counts towards the next.
      marks.sinceStep -= kShineStep;
      Shine(marks);
    }
    if (marks.icon) {
      marks.icon->SetPosition(Vec3(to, -5));
      // The angle comes from the game time, so all icons turn together; at 3 seconds, -540 wraps
      // to -180.
      marks.icon->SetAngle(static_cast<float>(std::fmod(GameTime() * kIconSpin, 360.0)));
    }
  }
}

void FirstShootEffect::OnStarted() {
  rect_ = node().Find("Rect");
  if (!rect_) SetEnabled(false);
}

void FirstShootEffect::OnUpdate() {
  if (!rect_) return;
  rect_->SetRotation(rect_->rotation() * AngleAxis(rotateSpeed * DeltaTime(), kForward));
  // Counts frames rather than seconds, so the pictures change faster at a higher frame rate while
  // the ring's speed stays the same. The index moves on before it is used, so the first change
  // shows the second picture.
  const auto next = [this](std::string_view child, const std::vector<std::string>& pictures, int& frames, int limit,
                           int& shown) {
    if (++frames <= limit) return;
    frames = 0;
    if (pictures.empty()) return;
    shown = (shown + 1) % static_cast<int>(pictures.size());
    if (const Ref<Sprite> sprite = rect_->Find<Sprite>(child))
      if (const auto picture = Service<Resources>().Find<Picture>(pictures[static_cast<std::size_t>(shown)], "fish"))
        sprite->SetPicture(Picture(*picture));
  };
  next("Halo", listSpriteHalo, haloFrames, kFramesToChangeHalo, haloSprite);
  next("Arrow", listSpriteArrow, arrowFrames, kFramesToChangeArrow, arrowSprite);
}

ZUVI_SCRIPT(FirstShootEffect)

}  // namespace ZUVI
