/*
 * Keeps a ring of gun buttons parked inactive at the own cannon and animates it out and back.
 * SetData must come first: it builds the nodes and the two parallel lists, button and resting
 * place, that Show walks by index. Taps arrive through Init for the cannon and OnTap for a button,
 * and both can end in Close. A delayed call named "hide" ties opening and closing together: while
 * it runs the ring counts as closed, and Show cancels it.
 */
#include "fish/room/game_menu_gun.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/markup.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "fish/bosses/boss_guns.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

// Taken off a cannon's position before it is given to the ring: a cannon at (640, 40) gives (0,
// -320).
constexpr Vec2 kScreenCentre{640, 360};

// Without a BossGuns instance the answer is 0, so the normal cannon's button is the one marked.
int GunInUse(const GamePlayer& seat) {
  const BossGuns* guns = BossGuns::Instance();
  return guns ? guns->GunType(seat.SeatNo()) : 0;
}

void SetIcon(Node& button, const std::string& picture) {
  if (const Ref<Image> icon = button.Find<Image>("Icon")) icon->SetPictureNamed(picture);
}

}  // namespace

void MemMenuGun::Read(const Markup& markup) { gunType = markup.Int("gun", 0); }

void MemMenuGun::SetCanUse(bool canUse) {
  canUse_ = canUse;
  if (gunType == 0) return;
  // A gun not won yet stays tappable: its tap closes the ring.
  node().Walk([canUse](Node& each) {
    if (Graphic* graphic = each.Peek<Graphic>()) graphic->SetGrey(!canUse);
  });
}

// The clamp covers a cannon type of -1, which the table sets when no bet can be paid, and bets
// past the fifth: -1 shows menu_gun_0 and 6 shows menu_gun_4.
void MemMenuGun::UpdateState(int cannonType) {
  if (gunType == 0) SetIcon(node(), fmt::format("menu_gun_{}", std::clamp(cannonType, 0, 4)));
}

void MemMenuGun::SetChoose(bool chosen) {
  if (const Ref<Node> mark = node().Find("Selected")) mark->SetActive(chosen);
}

GameMenuGun* GameMenuGun::Instance() { return World::Exists() ? instance() : nullptr; }

void GameMenuGun::OnInstanceCreated() {
  BindTap(node(), "OnTapGunMenu", this, [this] { Init(); });
  // One handler serves all the buttons: it looks upwards from the tapped node for the button that
  // holds it.
  BindTap(node(), "OnTapMenuGun", this, [this](Node& sender) {
    if (const Ref<MemMenuGun> button = sender.GetAbove<MemMenuGun>()) OnTap(*button);
  });
}

// Close starts the "hide" call, which makes IsVisible false, so a stone cannon closes the ring
// once and not again on each frame.
void GameMenuGun::OnUpdate() {
  if (gun_ && gun_->stoned && IsVisible()) Close();
}

// With 130 degrees over 8 buttons the step is about 18.6. A cannon facing up (90 degrees) has
// button 0 at 155 degrees, about (-227, 106), and button 7 at 25 degrees, about (227, 106). A top
// seat faces -90, so button 0 lands at (227, -106), still on that cannon's left.
Vec2 GameMenuGun::RingPlace(int index, Vec2 up) {
  // From the left of the cannon over its top to its right, as the player looks at it.
  const float facing = glm::degrees(std::atan2(up.y, up.x));
  const float step = kArc / (kButtons - 1);
  const float degrees = facing + kArc / 2 - step * static_cast<float>(index);
  const float radians = glm::radians(degrees);
  return {std::cos(radians) * kRadius, std::sin(radians) * kRadius};
}

void GameMenuGun::SetData(Gun& gun) {
  gun_ = &gun;
  // A cover moved out beside the plate no longer goes with the menu, so it is destroyed by itself.
  if (cover_ && cover_->parent() != menu_.get()) cover_->Destroy();
  if (menu_) menu_->Destroy();
  if (gunTap_) gunTap_->Destroy();
  listButton_.clear();
  oriPos_.clear();
  const auto ring = Service<Resources>().Find<Prefab>("GameMenuGun");
  const auto tap = Service<Resources>().Find<Prefab>("GameMenuGunTap");
  if (!ring || !tap) return;
  const Vec2 at = gun.Position();
  const Vec2 up = IsTopSeat(gun.seatNo) ? Vec2(0, -1) : Vec2(0, 1);
  gunTap_ = &tap->Instantiate(node());
  gunTap_->SetPosition(Vec3(at - kScreenCentre, 0));
  menu_ = &ring->Instantiate(node());
  menu_->SetPosition(Vec3(at - kScreenCentre, 0));
  cover_ = menu_->Find("Cover");
  if (cover_ && up.y < 0) cover_->SetAngle(180);
  // The arc stands behind the own seat's plate, whose name and coins it would cross; its guns stay in front.
  GameTableUI* table = GameTableUI::Instance();
  const GamePlayer* seat = table ? table->getPlayerFromSeatNo(gun.seatNo) : nullptr;
  const Node* plate = seat ? seat->hud() : nullptr;
  // A sibling index only means something under the same parent, hence the check before the cover
  // takes the plate's place.
  if (cover_ && plate && plate->parent() == &node()) {
    cover_->SetParent(node(), Node::Keep::World);
    cover_->SetSiblingIndex(plate->SiblingIndex());
  }
  for (const std::unique_ptr<Node>& child : menu_->children()) {
    if (MemMenuGun* button = child->Peek<MemMenuGun>()) {
      // The place is computed before the button is added, so the list's size is its index;
      // children that are no buttons take no place on the arc.
      oriPos_.push_back(RingPlace(static_cast<int>(listButton_.size()), up));
      listButton_.emplace_back(button);
    }
  }
  UpdateSpriteGun();
  menu_->SetActive(false);
}

GamePlayer* GameMenuGun::Seat() const {
  GameTableUI* table = GameTableUI::Instance();
  return table ? table->Me() : nullptr;
}

bool GameMenuGun::IsVisible() const { return menu_ && menu_->active() && !IsRunning("hide"); }

void GameMenuGun::Init() {
  if (IsVisible()) return Close();
  Show();
}

void GameMenuGun::Show() {
  const GameTableUI* table = GameTableUI::Instance();
  GamePlayer* seat = Seat();
  if (!menu_ || !seat || !gun_ || gun_->stoned || (table && (table->IsFreeFire || table->IsOnGiftBulletFastOrX2)))
    return;
  // A close still under way would otherwise switch the reopened ring off when its time ran out.
  Stop("hide");
  const BossGuns* guns = BossGuns::Instance();
  menu_->SetActive(true);
  if (cover_) cover_->SetActive(true);
  SoundManager::Instance().PlaySFX("sound_button");
  for (std::size_t i = 0; i < listButton_.size(); ++i) {
    MemMenuGun* button = listButton_[i].get();
    if (!button) continue;
    button->SetCanUse(guns && guns->Has(seat->SeatNo(), button->gunType));
    button->UpdateState(seat->CurrentCannonType);
    button->SetChoose(button->gunType == GunInUse(*seat));
    Node& shown = button->node();
    // Tweens left from a close would pull against the opening ones.
    KillTweensBelow(shown);
    shown.SetPosition(Vec3(0));
    shown.SetScale(0);
    MoveTo(shown, oriPos_[i], kAnimation).Eased(Ease::InOutBack).OwnedBy(this);
    ScaleTo(shown, 1, kAnimation).Eased(Ease::InOutBack).OwnedBy(this);
  }
}

void GameMenuGun::Close() {
  if (!menu_) return;
  Stop("hide");
  for (const Ref<MemMenuGun>& button : listButton_) {
    if (!button) continue;
    Node& shown = button->node();
    KillTweensBelow(shown);
    MoveTo(shown, Vec2(0), kAnimation).OwnedBy(this);
    ScaleTo(shown, 0, kAnimation).Eased(Ease::OutCirc).OwnedBy(this);
  }
  // The cover goes at once, while the menu stays active for kAnimation so that the buttons can be
  // seen shrinking.
  if (cover_) cover_->SetActive(false);
  After(
      kAnimation,
      [this] {
        if (menu_) menu_->SetActive(false);
      },
      "hide");
}

// GamePlayer::SetBet calls this after it has set CurrentCannonType, which the icon is chosen from.
void GameMenuGun::UpdateSpriteGun() {
  const GamePlayer* seat = Seat();
  if (!seat) return;
  for (const Ref<MemMenuGun>& button : listButton_) {
    if (button) button->UpdateState(seat->CurrentCannonType);
  }
  UpdateLastChoose();
}

void GameMenuGun::UpdateLastChoose() {
  const GamePlayer* seat = Seat();
  if (!seat) return;
  const int inUse = GunInUse(*seat);
  for (const Ref<MemMenuGun>& button : listButton_) {
    if (button) button->SetChoose(button->gunType == inUse);
  }
}

// Does not ask whether the gun is won; OnTap checks isCanUse before calling it.
void GameMenuGun::SettingButtonChooseGun(int gunType) {
  GamePlayer* seat = Seat();
  BossGuns* guns = BossGuns::Instance();
  if (!seat || !guns) return;
  guns->SetGun(seat->SeatNo(), gunType);
  SoundManager::Instance().PlaySFX("change_gun");
  UpdateLastChoose();
}

void GameMenuGun::OnTap(MemMenuGun& button) {
  if (button.isCanUse()) SettingButtonChooseGun(button.gunType);
  Close();
}

ZUVI_SCRIPT(MemMenuGun)
ZUVI_SCRIPT(GameMenuGun)

}  // namespace ZUVI
