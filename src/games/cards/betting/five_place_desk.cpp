/*
 * Keeps a fixed pool of card views and a table, held_, of which view lies in which slot. Deal and
 * Lay get a view through Take, which binds a free one to the slot; Show, Flip, Raise and Grey act
 * on views already bound and pass over empty slots. A view is free when it is inactive, so Clear
 * both deactivates the views and empties held_. Setup has to run before cards are dealt, since it
 * fills the pool. Flights use world positions because the views are children of the deck while the
 * slots belong to the rows.
 */
#include "games/cards/betting/five_place_desk.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::CARDS::BETTING {
namespace {

constexpr float kFlipHalf = 0.25f;
constexpr float kRiseSeconds = 0.5f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The cards on the table answer no touch: the game's own buttons act on them.
void Untappable(Node& view) {
  if (Button* button = view.Peek<Button>()) {
    button->SetGreysOut(false);
    button->SetInteractable(false);
  }
}

// Place may equal kBoard, as held_ has a sixth row for the board. Calls that concern a whole row
// pass slot 0.
bool Valid(int place, int slot) {
  return place >= 0 && place <= FivePlaceDesk::kBoard && slot >= 0 && slot < FivePlaceDesk::kSlots;
}

}  // namespace

void FivePlaceDesk::Setup(Look look) {
  look_ = look;
  // A later call keeps the cards already made: it changes the look and clears the desk, but
  // doesn't instantiate the new look's card prefab.
  if (!pool_.empty()) return Clear();
  const auto prefab = World::Current().Service<Resources>().Get<Prefab>(std::string(look_.faces.cardPrefab));
  // Five places and the board, five slots each: 30 cards, one for each slot.
  for (int i = 0; i < (kPlaces + 1) * kSlots; ++i) {
    Node& view = prefab->Instantiate(node().At("Deck"));
    view.SetName("Card" + std::to_string(i));
    Untappable(view);
    pool_.push_back(&view);
  }
  Clear();
}

void FivePlaceDesk::Clear() {
  for (const Ref<Node>& view : pool_) {
    if (!view) continue;
    // Running tweens are stopped first, or they would go on moving the card after it is reset.
    KillTweens(*view);
    view->SetParent(node().At("Deck"));
    view->SetPosition(Vec3(0));
    view->SetScale(look_.otherScale);
    if (Visual* picture = view->Peek<Visual>()) picture->SetColor(kWhite);
    view->SetActive(false);
  }
  // The slots must forget their views here, as these are now free for Take to hand to another
  // slot.
  held_ = {};
  for (int place = 0; place < kPlaces; ++place) ShowHand(place, "");
}

void FivePlaceDesk::ShowHand(int place, std::string_view text) {
  if (!Valid(place, 0) || place == kBoard) return;
  const Ref<Node> band = node().Find("Place" + std::to_string(place) + "/_hand");
  if (!band) return;
  band->SetActive(!text.empty());
  SetText(*band, "_txt", text);
}

Node& FivePlaceDesk::SlotNode(int place, int slot) const {
  const std::string row = place == kBoard ? "Board" : "Place" + std::to_string(place);
  return node().At(row + "/Slot" + std::to_string(slot));
}

Node* FivePlaceDesk::Take(int place, int slot, int card) {
  if (!Valid(place, slot)) return nullptr;
  Held& held = held_[place][slot];
  // A slot that already has a card keeps its view and changes what it shows; otherwise the first
  // inactive view is taken.
  if (!held.view) {
    const auto free = std::ranges::find_if(pool_, [](const Ref<Node>& view) { return view && !view->active(); });
    if (free == pool_.end()) {
      Log::Warn("The table has no card left for place {} slot {}", place, slot);
      return nullptr;
    }
    held.view = *free;
  }
  held.card = card;
  held.raised = false;
  Node& view = *held.view;
  // From here on, what an earlier use left on the view is undone: tweens, the rim and the grey
  // tint.
  KillTweens(view);
  view.SetActive(true);
  SetVisible(view, "_mark", false);
  if (Visual* picture = view.Peek<Visual>()) picture->SetColor(kWhite);
  SetPicture(view, "", look_.faces.Picture(card));
  return &view;
}

void FivePlaceDesk::Deal(int place, int slot, int card) {
  Node* view = Take(place, slot, card);
  if (!view) return;
  view->SetParent(node().At("Deck"));
  view->SetPosition(Vec3(0));
  view->SetScale(look_.otherScale);
  view->MoveToFront();
  MoveTo(*view, SlotNode(place, slot).WorldPosition(), look_.flySeconds, Space::World)
      .Eased(Ease::OutExpo)
      .OwnedBy(this);
  ScaleTo(*view, ScaleOf(place), look_.flySeconds).Eased(Ease::OutExpo).OwnedBy(this);
}

void FivePlaceDesk::Lay(int place, int slot, int card) {
  Node* view = Take(place, slot, card);
  if (!view) return;
  view->SetWorldPosition(SlotNode(place, slot).WorldPosition());
  view->SetScale(ScaleOf(place));
  view->MoveToFront();
}

void FivePlaceDesk::Show(int place, int slot, int card) {
  if (!Valid(place, slot) || !held_[place][slot].view) return;
  held_[place][slot].card = card;
  SetPicture(*held_[place][slot].view, "", look_.faces.Picture(card));
}

void FivePlaceDesk::Flip(int place, int slot, int card, std::function<void()> done) {
  if (!Valid(place, slot) || !held_[place][slot].view) return;
  const Ref<Node> view = held_[place][slot].view;
  const float scale = ScaleOf(place);
  // The card narrows to zero width, changes its picture while it can't be seen, then widens again,
  // 0.25 s each way. With no card at the slot, done isn't called.
  ScaleTo(*view, Vec3(0, scale, 1), kFlipHalf)
      .Eased(Ease::Linear)
      .OwnedBy(this)
      .OnComplete([this, view, place, slot, card, scale, done = std::move(done)] {
        if (!view) return;
        Show(place, slot, card);
        ScaleTo(*view, Vec3(scale, scale, 1), kFlipHalf).Eased(Ease::Linear).OwnedBy(this).OnComplete([done] {
          if (done) done();
        });
      });
}

void FivePlaceDesk::Grey(int place) {
  if (!Valid(place, 0)) return;
  for (Held& held : held_[place]) {
    if (!held.view) continue;
    if (Visual* picture = held.view->Peek<Visual>()) picture->SetColor(kGrey);
  }
}

void FivePlaceDesk::Grey(int place, int slot) {
  if (!Valid(place, slot) || !held_[place][slot].view) return;
  if (Visual* picture = held_[place][slot].view->Peek<Visual>()) picture->SetColor(kGrey);
}

void FivePlaceDesk::Raise(int place, int slot) {
  if (!Valid(place, slot) || !held_[place][slot].view || held_[place][slot].raised) return;
  // Set before the move starts, so a second Raise during the rise returns early and Lower can
  // already bring the card down.
  held_[place][slot].raised = true;
  if (look_.rimRaised) SetVisible(*held_[place][slot].view, "_mark", true);
  MoveTo(*held_[place][slot].view, SlotNode(place, slot).WorldPosition() + Vec3(0, look_.rise, 0), kRiseSeconds,
         Space::World)
      .Eased(Ease::OutExpo)
      .OwnedBy(this);
}

void FivePlaceDesk::Lower(int place) {
  if (!Valid(place, 0)) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    Held& held = held_[place][slot];
    if (!held.view || !held.raised) continue;
    held.raised = false;
    SetVisible(*held.view, "_mark", false);
    MoveTo(*held.view, SlotNode(place, slot).WorldPosition(), kRiseSeconds, Space::World)
        .Eased(Ease::OutExpo)
        .OwnedBy(this);
  }
}

bool FivePlaceDesk::IsRaised(int place, int slot) const {
  return Valid(place, slot) && held_[place][slot].view && held_[place][slot].raised;
}

void FivePlaceDesk::Move(int from, int to) {
  if (!Valid(from, 0) || !Valid(to, 0) || from == to) return;
  // The row is copied and its source emptied first, so that the old place no longer holds the
  // views when they are bound to the new one.
  auto row = held_[from];
  held_[from] = {};
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!row[slot].view) continue;
    held_[to][slot] = row[slot];
    Node& view = *row[slot].view;
    KillTweens(view);
    MoveTo(view, SlotNode(to, slot).WorldPosition(), look_.flySeconds, Space::World).Eased(Ease::OutExpo).OwnedBy(this);
    ScaleTo(view, ScaleOf(to), look_.flySeconds).Eased(Ease::OutExpo).OwnedBy(this);
  }
}

int FivePlaceDesk::CardAt(int place, int slot) const {
  return Valid(place, slot) && held_[place][slot].view ? held_[place][slot].card : -1;
}

std::vector<int> FivePlaceDesk::Row(int place) const {
  std::vector<int> row;
  if (!Valid(place, 0)) return row;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (held_[place][slot].view) {
      // Growing the row fills gaps with -1: cards at slots 0 and 2 give three entries, the middle
      // one -1, and empty slots after the last card add none.
      row.resize(slot + 1, -1);
      row[slot] = held_[place][slot].card;
    }
  }
  return row;
}

int FivePlaceDesk::CardsOut() const {
  // Counts by the same active flag that Take uses to find a free card.
  return static_cast<int>(std::ranges::count_if(pool_, [](const Ref<Node>& view) { return view && view->active(); }));
}

ZUVI_SCRIPT(FivePlaceDesk)

}  // namespace ZUVI::CARDS::BETTING
