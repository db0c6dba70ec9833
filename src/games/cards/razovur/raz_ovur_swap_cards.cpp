/*
 * Keeps two parallel arrays indexed by position, the card objects and the card numbers, and turns
 * every rearrangement into a change of both or of the numbers alone. A drag exchanges two objects
 * together with their numbers, while the row button and a new order leave the objects in place and
 * redraw their faces. Position, name and picture are then refreshed through Lay, and changes that
 * must be reported end in Send.
 */
#include "games/cards/razovur/raz_ovur_swap_cards.h"

#include <string>
#include <utility>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace ZUVI::XARN::RazOvur {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kSpacing = 88;
constexpr float kRowStep = 122;
constexpr float kScale = 0.86f;

// A number that is no card, such as the -1 of an unfilled position, shows the back.
std::string FaceOf(int card) { return CARD::IsCard(card) ? "razovur_card_" + std::to_string(card) : "card_back"; }

}  // namespace

// Index 12 is in row 2, which starts at 8: its offset is 4 - 2 = 2, so it rests at (176, -122).
// Index 0 has offset 0 - 1 = -1 and rests at (-88, 122).
Vec3 RazOvurSwapCards::AnchorOf(int index) {
  const int row = index < 3 ? 0 : index < 8 ? 1 : 2;
  const int first = row == 0 ? 0 : row == 1 ? 3 : 8;
  const int count = row == 0 ? 3 : 5;
  const float offset = static_cast<float>(index - first) - (count - 1) / 2.0f;
  return {offset * kSpacing, kRowStep - row * kRowStep, 0};
}

void RazOvurSwapCards::OnCreated() { EnsureViews(); }

// The public methods call this too, so they work before OnCreated has run; the first view marks
// the whole set as made.
void RazOvurSwapCards::EnsureViews() {
  if (views_[0]) return;
  Node& parent = node().At("Cards");
  const auto prefab = World::Current().Service<Resources>().Get<Prefab>("RazOvurCard");
  for (int i = 0; i < 13; ++i) {
    Ref<Node> view = prefab->Instantiate(parent);
    view->SetName("Card" + std::to_string(i));
    view->SetScale(kScale);
    SetVisible(*view, "_glow", false);
    views_[i] = view;
    PointerEvents& pointer = view->GetOrAdd<PointerEvents>();
    // The handler captures the object and looks its position up at each drag, because earlier
    // swaps may have moved it to another index.
    pointer.onBeginDrag.Connect(this, [this, at = view.get()](const PointerEvent&) {
      dragged_ = PositionOf(*at);
      if (dragged_ < 0) return;
      Node& card = *views_[dragged_];
      // A settling glide still under way would pull the card away from the pointer.
      KillTweensBelow(card);
      card.MoveToFront();
      // Untouchable while carried, so that the hit test finds the card beneath it.
      SetTouchable(card, false);
    });
    pointer.onDrag.Connect(this, [this](const PointerEvent& event) {
      if (dragged_ < 0) return;
      Node& card = *views_[dragged_];
      if (const auto local = ScreenToLocal(*card.parent(), event.position)) card.SetPosition({local->x, local->y, 0});
      Highlight(CardUnder(event.position));
    });
    pointer.onEndDrag.Connect(this, [this](const PointerEvent& event) {
      if (dragged_ < 0) return;
      const int from = std::exchange(dragged_, -1);
      // Looked up before the dragged card becomes touchable again, or it would be hit itself.
      const int to = CardUnder(event.position);
      SetTouchable(*views_[from], true);
      // The glow is tracked by position, so it must go out before the swap puts another object
      // there.
      Highlight(-1);
      if (to >= 0 && to != from) {
        std::swap(views_[from], views_[to]);
        std::swap(cards_[from], cards_[to]);
        views_[to]->MoveToFront();
        // After the swap this is the displaced card, which glides above the dropped one.
        views_[from]->MoveToFront();
        Lay(from, true);
        Lay(to, true);
        Send();
      } else {
        Lay(from, true);
      }
    });
  }
  for (int i = 0; i < 13; ++i) Lay(i, false);
}

int RazOvurSwapCards::PositionOf(const Node& view) const {
  for (int i = 0; i < 13; ++i) {
    if (views_[i].get() == &view) return i;
  }
  return -1;
}

int RazOvurSwapCards::CardUnder(Vec2 point) const {
  const Ref<Node> hit = HitTest(point);
  // The hit may be a child of a card, so the search climbs until a parent is one of the views.
  for (const Node* at = hit.get(); at; at = at->parent()) {
    const int position = PositionOf(*at);
    if (position >= 0) return position == dragged_ ? -1 : position;
  }
  return -1;
}

void RazOvurSwapCards::Highlight(int index) {
  if (index == target_) return;
  if (target_ >= 0) SetVisible(*views_[target_], "_glow", false);
  target_ = index;
  if (target_ >= 0) SetVisible(*views_[target_], "_glow", true);
}

void RazOvurSwapCards::Lay(int index, bool moving) {
  Node& card = *views_[index];
  card.SetName("Card" + std::to_string(index));
  SetPicture(card, "", FaceOf(cards_[index]));
  if (moving) {
    MoveTo(card, AnchorOf(index), kSettleSeconds);
  } else {
    card.SetPosition(AnchorOf(index));
  }
}

void RazOvurSwapCards::UpdateCardFromDataDealCard(const CARD::Cards& cards) {
  EnsureViews();
  for (int i = 0; i < 13; ++i) {
    // A short hand leaves -1 in the remaining positions; cards past the thirteenth are ignored.
    cards_[i] = i < static_cast<int>(cards.size()) ? cards[i] : -1;
    Lay(i, false);
  }
}

void RazOvurSwapCards::ApplyOrder(const CARD::Cards& cards) {
  UpdateCardFromDataDealCard(cards);
  Send();
}

void RazOvurSwapCards::ButtonDoibai() {
  EnsureViews();
  for (int i = 3; i < 8; ++i) std::swap(cards_[i], cards_[i + 5]);
  for (int i = 3; i < 13; ++i) Lay(i, false);
  Send();
}

void RazOvurSwapCards::Send() {
  // The listener gets the count before it is raised: 1 for the first send after a reset, then 2.
  if (onChanged) onChanged(cards_, countSwap_);
  ++countSwap_;
}

void RazOvurSwapCards::ShowCards(bool shown) {
  EnsureViews();
  for (const Ref<Node>& view : views_) view->SetActive(shown);
}

ZUVI_SCRIPT(RazOvurSwapCards)

}  // namespace ZUVI::XARN::RazOvur
