#include "games/cards/tienlen/tien_len_desk.h"

#include <algorithm>
#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::XARN::TienLen {
namespace {

constexpr float kDealSeconds = 0.5f;
constexpr float kDealStep = 0.04f;
constexpr float kPlaySeconds = 0.8f;
constexpr float kPlayedScale = 0.7f;
constexpr float kBackScale = 0.55f;
constexpr float kHandSpacing = 64;
constexpr float kSelectedRise = 30;
constexpr float kBackSpacing = 14;
constexpr float kPlayedSpacing = 50;
/// Where the first card of a play lies, from the middle of the table (the desk's "Played" node is 10 above it).
constexpr Vec3 kPlayedFirst{-90, 15, 0};
constexpr float kPlayedRise = 1.2f;
constexpr float kPlayedRiseSeconds = 0.25f;
constexpr float kPlayedShrinkSeconds = 0.5f;
constexpr int kCardsEach = 13;

}  // namespace

std::string CardPicture(int card) { return CARD::IsCard(card) ? "card_" + std::to_string(card) : "card_back"; }

void TienLenDeskManager::OnCreated() {
  hand_ = node().At("Hand");
  played_ = node().At("Played");
  deck_ = node().At("Deck");
  places_ = {hand_, node().At("Place1"), node().At("Place2"), node().At("Place3")};
  CollectCards();
}

Vec3 TienLenDeskManager::SlotOf(int place, int index, int count) {
  const float offset = index - (count - 1) / 2.0f;
  if (place == 0) return {offset * kHandSpacing, 0, 0};
  if (place == 2) return {offset * kBackSpacing, 0, 0};
  return {0, -offset * kBackSpacing, 0};
}

Node& TienLenDeskManager::NewCard(Node& parent, int card, bool faceUp) {
  Node& view = World::Current().Service<Resources>().Get<Prefab>("TienLenCard")->Instantiate(parent);
  SetPicture(view, "", faceUp ? CardPicture(card) : CardPicture(-1));
  SetVisible(view, "_glow", false);
  return view;
}

void TienLenDeskManager::CollectCards() {
  KillTweensBelow(node());
  for (const Ref<Node>& place : places_) {
    for (const Ref<Node>& child : place->ChildList()) {
      if (child->name() != "Count") child->Destroy();
    }
  }
  played_->DestroyChildren();
  SetVisible(*hand_, "Count", false);
  playCount_ = 0;
}

void TienLenDeskManager::SetInteractable(bool interactable) { SetTouchable(*hand_, interactable); }

void TienLenDeskManager::ShowHand(const CARD::Cards& hand, const CARD::Cards& selection) {
  for (const Ref<Node>& child : hand_->ChildList()) {
    if (child->name() != "Count") child->Destroy();
  }
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const int card = hand[i];
    Node& view = NewCard(*hand_, card, true);
    view.SetName("Card" + std::to_string(i));
    const bool raised = std::ranges::find(selection, card) != selection.end();
    view.SetPosition(SlotOf(0, static_cast<int>(i), static_cast<int>(hand.size())) +
                     Vec3(0, raised ? kSelectedRise : 0, 0));
    SetVisible(view, "_glow", raised);
    OnTap(view, "", this, [this, card] {
      if (onCardTouched) onCardTouched(card);
    });
  }
  SetText(*hand_, "Count", std::to_string(hand.size()));
  SetVisible(*hand_, "Count", !hand.empty());
}

void TienLenDeskManager::LayBacks(int place, int count) {
  Node& parent = *places_[place];
  for (const Ref<Node>& child : parent.ChildList()) {
    if (child->name() != "Count") child->Destroy();
  }
  for (int i = 0; i < count; ++i) {
    Node& back = NewCard(parent, -1, false);
    back.SetScale(kBackScale);
    back.SetPosition(SlotOf(place, i, count));
    if (place == 1 || place == 3) back.SetAngle(90);
  }
  SetVisible(parent, "Count", count > 0);
  SetText(parent, "Count", std::to_string(count));
}

void TienLenDeskManager::SendCards(std::vector<int> places, CARD::Cards ownCards, bool ownSeated,
                                   std::function<void()> done) {
  CollectCards();
  std::ranges::sort(places);
  std::ranges::sort(ownCards);
  int step = 0;
  for (int i = 0; i < kCardsEach; ++i) {
    for (int place : places) {
      if (place < 0 || place > 3) continue;
      const bool own = place == 0 && ownSeated;
      Node& card = NewCard(place == 0 && !own ? *places_[0] : *places_[place], own ? ownCards[i] : -1, false);
      card.SetName(own ? "Card" + std::to_string(i) : "Back" + std::to_string(i));
      const Vec3 target = place == 0 && own ? SlotOf(0, i, kCardsEach) : SlotOf(place == 0 ? 2 : place, i, kCardsEach);
      card.SetWorldPosition(deck_->WorldPosition());
      card.SetScale(kBackScale);
      const float delay = step++ * kDealStep;
      MoveTo(card, target, kDealSeconds).Delay(delay);
      ScaleTo(card, own ? 1.0f : kBackScale, kDealSeconds).Delay(delay);
      if (place == 1 || place == 3) RotateTo(card, 90, kDealSeconds).Delay(delay);
      if (own) {
        const Ref<Node> view = card;
        const int index = ownCards[i];
        After(delay + kDealSeconds, [view, index] {
          if (view) SetPicture(*view, "", CardPicture(index));
        });
      }
    }
  }
  for (int place : places) {
    if (place <= 0 || place > 3) continue;
    SetVisible(*places_[place], "Count", true);
    SetText(*places_[place], "Count", std::to_string(kCardsEach));
  }
  After(
      step * kDealStep + kDealSeconds + 0.2,
      [done = std::move(done)] {
        if (done) done();
      },
      "deal");
}

void TienLenDeskManager::LayHands(const std::vector<std::pair<int, int>>& placeCounts, const CARD::Cards& ownCards,
                                  bool ownSeated) {
  CollectCards();
  for (const auto& [place, count] : placeCounts) {
    if (place < 0 || place > 3) continue;
    if (place == 0 && ownSeated) {
      ShowHand(ownCards, {});
    } else {
      LayBacks(place == 0 ? 0 : place, count);
    }
  }
}

void TienLenDeskManager::PlayCard(int place, const CARD::Cards& cards, int placeCardsLeft) {
  // The play before is pushed aside and dimmed; it stays until the round ends.
  for (const Ref<Node>& old : played_->ChildList()) {
    if (old->name().starts_with("Old")) continue;
    old->SetName("Old" + old->name());
    MoveBy(*old, Vec3(World::Current().random().Real(-60, 60), World::Current().random().Real(20, 50), 0), 0.3f);
    FadeTo(*old, 0.55f, 0.3f);
  }
  ++playCount_;
  CARD::Cards sorted = cards;
  std::ranges::sort(sorted);
  const Vec3 from = place >= 0 && place < 4 ? places_[place]->WorldPosition() : deck_->WorldPosition();
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    Node& card = NewCard(*played_, sorted[i], true);
    card.SetName("Play" + std::to_string(playCount_) + "_" + std::to_string(i));
    card.SetWorldPosition(from);
    // Fixed steps from the left of the middle, however many cards, so that a longer play reaches further right.
    MoveTo(card, kPlayedFirst + Vec3(kPlayedSpacing * static_cast<float>(i), 0, 0), kPlaySeconds);
    card.SetScale(1);
    ScaleTo(card, kPlayedRise, kPlayedRiseSeconds);
    ScaleTo(card, kPlayedScale, kPlayedShrinkSeconds).Delay(kPlayedRiseSeconds);
  }
  if (place > 0 && place < 4) LayBacks(place, placeCardsLeft);
}

void TienLenDeskManager::ResetAllHitedCard() {
  for (const Ref<Node>& card : played_->ChildList()) {
    FadeTo(*card, 0, 0.3f);
    card->DestroyAfter(0.3);
  }
}

void TienLenDeskManager::ShowCardsLeft(int place, const CARD::Cards& cards) {
  if (place < 0 || place > 3 || cards.empty()) return;
  Node& parent = *places_[place];
  for (const Ref<Node>& child : parent.ChildList()) {
    if (child->name() != "Count") child->Destroy();
  }
  CARD::Cards sorted = cards;
  std::ranges::sort(sorted);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    Node& card = NewCard(parent, sorted[i], true);
    card.SetScale(place == 0 ? 1.0f : 0.6f);
    const float spacing = place == 0 ? kHandSpacing : 28;
    card.SetPosition({(static_cast<float>(i) - (sorted.size() - 1) / 2.0f) * spacing, 0, 0});
  }
  SetVisible(parent, "Count", false);
}

void TienLenDeskManager::UserFoldCard(int place) {
  if (place <= 0 || place > 3) return;
  LayBacks(place, 0);
}

ZUVI_SCRIPT(TienLenDeskManager)

}  // namespace ZUVI::XARN::TienLen
