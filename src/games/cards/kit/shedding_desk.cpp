/*
 * Keeps a fixed pool of card views and moves them between the deck, four hand places and the
 * middle of the table. Take marks a free view as used, and ResetCard hides it and frees it again;
 * in between, held_, hitCards_ or left_ keeps its pool index according to where it lies. A deal or
 * a rebuild starts with CollectCards, PlayCard moves indices from held_ to hitCards_, and
 * ResetAllHitedCard fades the middle out. Named timers end the deal, turn faces up and close up
 * the hand, so taking cards back also means stopping the timers that would touch them.
 */
#include "games/cards/kit/shedding_desk.h"

#include <cmath>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui.h"

namespace ZUVI::CARDS {
namespace {

// The end of the deal, and the own cards turned face up as they land.
constexpr std::string_view kDealTask = "deal";
// Separate from the deal's end, so that EndDeal can drop the callback while the own cards still
// turn face up.
constexpr std::string_view kFacesTask = "dealFaces";
// Names both waits of the close-up, the pause before the hand moves and the touch block after it,
// so one Stop ends whichever is running.
constexpr std::string_view kCloseUpTask = "closeUp";
/// A play that a later one has covered, in place.
constexpr Color kDimmed{0.8f, 0.8f, 0.8f, 1};
/// The cards of a player who left the match stay where they lie, greyed.
constexpr Color kFolded{0.5f, 0.5f, 0.5f, 1};

/// A card that has left the own hand answers no touch, and keeps its colours: a played heart stays red.
void Untappable(Node& view) {
  if (Button* button = view.Peek<Button>()) {
    button->SetGreysOut(false);
    button->SetInteractable(false);
  }
}

}  // namespace

std::string SheddingDesk::CardPicture(int card) const { return layout_.cards.Picture(card); }

void SheddingDesk::OnCreated() {
  hand_ = node().At("Hand");
  played_ = node().At("Played");
  deck_ = node().At("Deck");
  places_ = {hand_, node().At("Place1"), node().At("Place2"), node().At("Place3")};
  // Read once and kept; it has to come before the pool is built, since the prefab name and
  // ResetCard's scale are taken from it.
  layout_ = Layout();
  const auto prefab = World::Current().Service<Resources>().Get<Prefab>(std::string(layout_.cards.cardPrefab));
  listFullCards_.resize(kPoolSize);
  for (PoolCard& card : listFullCards_) card.view = prefab->Instantiate(*deck_);
  for (int i = 0; i < kPoolSize; ++i) ResetCard(i);
  CollectCards();
}

// Slots are centred on the place's node. With the default spacing of 64, a hand of 13 runs from x
// = -384 to x = 384; the side places 1 and 3 run downwards instead, index 0 at the top.
Vec3 SheddingDesk::SlotOf(int place, int index, int count) const {
  const float offset = index - (count - 1) / 2.0f;
  if (place == 0) return {offset * layout_.handSpacing, 0, 0};
  if (place == 2) return {offset * layout_.backSpacing, 0, 0};
  return {0, -offset * layout_.backSpacing, 0};
}

Vec3 SheddingDesk::PlayStart(int count) const {
  // This is a view of the game's own list, which must live as long as the desk. With a list of
  // {-1, 5, 5, 4}, a play of three starts at slot 4, which is 200 units right of `playedFirst` at
  // the default spacing.
  const std::span<const int> slots = layout_.firstSlotBySize;
  if (count < std::ssize(slots) && slots[count] >= 0) {
    return layout_.playedFirst + Vec3(layout_.playedSpacing * static_cast<float>(slots[count]), 0, 0);
  }
  Vec3 start = layout_.playedFirst;
  if (layout_.playedCentred || layout_.playBefore == SheddingDeskLayout::PlayBefore::GreyHeap) {
    // Half the row's length to the left: three cards at spacing 50 start 50 before `playedFirst`,
    // so the middle one lies on it.
    start -= Vec3(layout_.playedSpacing * (static_cast<float>(count) - 1) / 2, 0, 0);
  }
  return start;
}

void SheddingDesk::ResetCard(int index) {
  PoolCard& card = listFullCards_[index];
  Node& view = *card.view;
  // Tweens go first; one still running would move or scale the card again after the values below
  // are set.
  KillTweensBelow(view);
  view.SetParent(*deck_);
  view.SetName("Pool" + std::to_string(index));
  view.SetPosition({0, 0, 0});
  view.SetAngle(0);
  view.SetScale(layout_.playedScale);
  view.SetOpacity(1);
  if (Visual* picture = view.Peek<Visual>()) picture->SetColor(kWhite);
  SetPicture(view, "", CardPicture(-1));
  SetVisible(view, "_glow", false);
  Untappable(view);
  view.SetActive(false);
  card.card = -1;
  card.inUse = false;
}

// Callers must expect null when the pool is used up. The index is stored even for a card dealt
// face down, so that LayOwnHand and PlayCard can find it by number; -1 marks an unknown back.
Node* SheddingDesk::Take(Node& parent, int card, bool faceUp) {
  const auto free = std::ranges::find(listFullCards_, false, &PoolCard::inUse);
  if (free == listFullCards_.end()) {
    Log::Warn("The table has no card object left for card {}", card);
    return nullptr;
  }
  free->inUse = true;
  free->card = card;
  Node& view = *free->view;
  view.SetParent(parent);
  view.SetActive(true);
  SetPicture(view, "", faceUp ? CardPicture(card) : CardPicture(-1));
  return &view;
}

// The lists keep pool indices rather than pointers, so views handed out by Take are turned back
// into an index here.
int SheddingDesk::IndexOf(const Node& view) const {
  for (int i = 0; i < kPoolSize; ++i) {
    if (listFullCards_[i].view.get() == &view) return i;
  }
  return -1;
}

void SheddingDesk::ReleasePlace(int place) {
  for (int index : held_[place]) ResetCard(index);
  held_[place].clear();
}

void SheddingDesk::EndDeal() { Stop(kDealTask); }

void SheddingDesk::CollectCards() {
  // A card object taken back may be dealt again as a back, which a face still on its way would turn up.
  Stop(kDealTask);
  Stop(kFacesTask);
  Stop(kCloseUpTask);
  // The timers that would have cleared these flags have just been stopped. Left set,
  // `handBlocked_` would keep the hand deaf to touches in the next deal.
  closeUpNext_ = false;
  closingUp_ = false;
  handBlocked_ = false;
  UpdateTouch();
  // Goes through the pool and not the lists, because cards fading out after ResetAllHitedCard are
  // still in use but no longer in `hitCards_`.
  for (int i = 0; i < kPoolSize; ++i) {
    if (listFullCards_[i].inUse) ResetCard(i);
  }
  for (auto& held : held_) held.clear();
  for (auto& left : left_) left.clear();
  hitCards_.clear();
  removable_.clear();
  keepPlayed_ = false;
  for (const Ref<Node>& place : places_) SetVisible(*place, "Count", false);
  playCount_ = 0;
}

void SheddingDesk::SetInteractable(bool interactable) {
  interactable_ = interactable;
  UpdateTouch();
}

// Two independent conditions: the game's permission and the close-up's block. Keeping them apart
// means that SetInteractable(true) during a close-up does not open the hand too early.
void SheddingDesk::UpdateTouch() { SetTouchable(*hand_, interactable_ && !handBlocked_); }

void SheddingDesk::ShowHand(const CARD::Cards& hand, const CARD::Cards& selection) {
  // A watcher has the backs of the player shown at the bottom there, which stay.
  if (!ownSeated_ && hand.empty()) return;
  // PlayCard sets the flag and the next showing uses it up, so one own play starts one close-up.
  // Further showings during the wait do not restart the timer.
  if (std::exchange(closeUpNext_, false) && layout_.closeUpAfter > 0) {
    // The rest of the hand keeps its gaps for a moment, then closes up; touches wait until it has settled.
    Stop(kCloseUpTask);
    closingUp_ = true;
    handBlocked_ = true;
    UpdateTouch();
    After(
        layout_.closeUpAfter,
        [this] {
          // Cleared before laying, so that a showing from here on puts cards straight into their
          // slots, even while touches are still blocked.
          closingUp_ = false;
          LayOwnHand(closeUpHand_, closeUpSelection_, true);
          After(
              layout_.closeUpBlocked,
              [this] {
                handBlocked_ = false;
                UpdateTouch();
              },
              kCloseUpTask);
        },
        kCloseUpTask);
  }
  // Runs for the call that starts the wait and for later ones too, so the timer lays the newest
  // hand and selection, not those of the moment the card was played.
  if (closingUp_) {
    closeUpHand_ = hand;
    closeUpSelection_ = selection;
  }
  LayOwnHand(hand, selection, !closingUp_);
}

// Matches the hand to the views by card index: views whose card is gone return to the deck, the
// others are reused, and missing cards are taken from the pool. `held_[0]` is then rebuilt in the
// order of `hand`, which is the slot order.
void SheddingDesk::LayOwnHand(const CARD::Cards& hand, const CARD::Cards& selection, bool laid) {
  std::vector<int>& held = held_[0];
  std::vector<int> kept;
  for (int index : held) {
    if (std::ranges::find(hand, listFullCards_[index].card) == hand.end()) {
      ResetCard(index);
    } else {
      kept.push_back(index);
    }
  }
  held.clear();
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const int card = hand[i];
    const auto found = std::ranges::find_if(kept, [&](int index) { return listFullCards_[index].card == card; });
    const bool wasHeld = found != kept.end();
    Node* view = wasHeld ? listFullCards_[*found].view.get() : Take(*hand_, card, true);
    if (!view) continue;
    held.push_back(IndexOf(*view));
    // A card may still be flying in from the deal or gliding from the last touch; the old tween
    // would pull it away from the position given below.
    KillTweensBelow(*view);
    view->SetName("Card" + std::to_string(i));
    view->SetScale(1);
    view->SetAngle(0);
    SetPicture(*view, "", CardPicture(card));
    const bool raised = std::ranges::find(selection, card) != selection.end();
    // A newly taken card has no place in the hand yet, so it is put in its slot even while the
    // others keep their gaps.
    if (laid || !wasHeld) {
      const Vec3 target =
          SlotOf(0, static_cast<int>(i), static_cast<int>(hand.size())) + Vec3(0, raised ? layout_.selectedRise : 0, 0);
      // A card that only goes up or down in its slot, as a touch moves it, glides there.
      const bool inSlot = wasHeld && std::abs(view->position().x - target.x) < 0.5f;
      if (inSlot && layout_.selectSeconds > 0 && view->position().y != target.y) {
        MoveTo(*view, target, layout_.selectSeconds);
      } else {
        view->SetPosition(target);
      }
    }
    SetVisible(*view, "_glow", raised);
    // ResetCard switched the button off when the view went back to the deck, so it has to be
    // switched on again for a card in the hand.
    OnTap(*view, "", this, [this, card] {
      if (onCardTouched) onCardTouched(card);
    }).SetInteractable(true);
  }
  SetText(*hand_, "Count", std::to_string(hand.size()));
  SetVisible(*hand_, "Count", !hand.empty());
}

void SheddingDesk::LayBacks(int place, int count, float glideSeconds) {
  Node& parent = *places_[place];
  std::vector<int>& held = held_[place];
  while (std::ssize(held) > count) {
    ResetCard(held.back());
    held.pop_back();
  }
  // Views from this index on are new to the place, and they alone glide: with 3 backs held and 5
  // wanted, the backs at 3 and 4 come from the deck while 0 to 2 go straight to their new slots.
  const std::size_t kept = held.size();
  while (std::ssize(held) < count) {
    Node* back = Take(parent, -1, false);
    if (!back) break;
    held.push_back(IndexOf(*back));
  }
  for (int i = 0; i < std::ssize(held); ++i) {
    Node& back = *listFullCards_[held[i]].view;
    KillTweensBelow(back);
    back.SetName("Back" + std::to_string(i));
    back.SetScale(layout_.backScale);
    const Vec3 slot = SlotOf(place, i, static_cast<int>(held.size()));
    const float angle = place == 1 || place == 3 ? 90 : 0;
    if (glideSeconds > 0 && static_cast<std::size_t>(i) >= kept) {
      back.SetWorldPosition(deck_->WorldPosition());
      back.SetAngle(0);
      MoveTo(back, slot, glideSeconds);
      RotateTo(back, angle, glideSeconds);
    } else {
      back.SetPosition(slot);
      back.SetAngle(angle);
    }
  }
  SetVisible(parent, "Count", count > 0);
  // Shows the number asked for, even when the pool had too few views to lay that many backs.
  SetText(parent, "Count", std::to_string(count));
}

void SheddingDesk::SendCards(std::vector<int> places, CARD::Cards ownCards, bool ownSeated,
                             std::function<void()> done) {
  CollectCards();
  ownSeated_ = ownSeated;
  // Sorting fixes the order of the deal by place, whatever order the players were listed in; a
  // place of -1, for a player without one, is skipped below.
  std::ranges::sort(places);
  std::ranges::sort(ownCards);
  // The card objects go out in list order, one to each place in turn.
  int step = 0;
  const int cardsEach = layout_.cardsPerHand;
  for (int i = 0; i < cardsEach; ++i) {
    for (int place : places) {
      if (place < 0 || place > 3) continue;
      // A watcher's bottom place gets unknown backs, as does an own place with fewer cards than
      // the layout deals.
      const bool own = place == 0 && ownSeated && i < std::ssize(ownCards);
      Node* card = Take(*places_[place], own ? ownCards[i] : -1, false);
      if (!card) continue;
      held_[place].push_back(IndexOf(*card));
      card->SetName(own ? "Card" + std::to_string(i) : "Back" + std::to_string(i));
      // Backs at the bottom use the slots of place 2, so that a watcher sees them packed like the
      // hand across the table.
      const Vec3 target = own ? SlotOf(0, i, cardsEach) : SlotOf(place == 0 ? 2 : place, i, cardsEach);
      card->SetWorldPosition(deck_->WorldPosition());
      card->SetScale(layout_.backScale);
      // Counts the cards really sent out, across the places: with four places, the second round
      // starts at step 4, which is 0.16 s at the default `dealStep`.
      const float delay = step++ * layout_.dealStep;
      MoveTo(*card, target, layout_.dealSeconds).Delay(delay);
      ScaleTo(*card, own ? 1.0f : layout_.backScale, layout_.dealSeconds).Delay(delay);
      if (place == 1 || place == 3) RotateTo(*card, 90, layout_.dealSeconds).Delay(delay);
      if (own) {
        const Ref<Node> view = *card;
        const float turn = layout_.faceTurnSeconds;
        if (turn > 0) RotateTo(*card, Vec3(0, 90, 0), turn).Delay(delay + layout_.dealSeconds);
        // The picture changes when the card stands edge-on at 90 degrees, where the swap cannot be
        // seen; then it turns back to 0 with its face up. The captured Ref is tested first, as the
        // view may be gone by then.
        After(
            delay + layout_.dealSeconds + turn,
            [view, face = CardPicture(ownCards[i]), turn] {
              if (!view) return;
              SetPicture(*view, "", face);
              if (turn > 0) RotateTo(*view, Vec3(0, 0, 0), turn);
            },
            kFacesTask);
      }
    }
  }
  for (int place : places) {
    if (place <= 0 || place > 3) continue;
    SetVisible(*places_[place], "Count", true);
    SetText(*places_[place], "Count", std::to_string(cardsEach));
  }
  // With the defaults and 52 cards, the last sets out at 51 * 0.04 = 2.04 s and `done` runs at 52
  // * 0.04 + 0.5 + 0.2 = 2.78 s. The max keeps the time from going below 0 when no card was dealt.
  const double lastOut = std::max(0, step - 1) * layout_.dealStep;
  After(
      layout_.sortedAfterLast >= 0 ? lastOut + layout_.sortedAfterLast
                                   : step * layout_.dealStep + layout_.dealSeconds + 2 * layout_.faceTurnSeconds + 0.2,
      [done = std::move(done)] {
        if (done) done();
      },
      kDealTask);
}

void SheddingDesk::LayHands(const std::vector<std::pair<int, int>>& placeCounts, const CARD::Cards& ownCards,
                            bool ownSeated, float glideSeconds) {
  // Empties the places first, so LayBacks finds nothing held and treats each back as new, which is
  // what lets them all glide from the deck. It also drops a pending close-up, so ShowHand lays the
  // own cards at once.
  CollectCards();
  ownSeated_ = ownSeated;
  for (const auto& [place, count] : placeCounts) {
    if (place < 0 || place > 3) continue;
    if (place == 0 && ownSeated) {
      ShowHand(ownCards, {});
    } else {
      LayBacks(place, count, glideSeconds);
    }
  }
}

void SheddingDesk::PlayCard(int place, const CARD::Cards& cards, int placeCardsLeft) {
  // The play before is pushed aside once, scattered or dimmed; it stays until the round ends, under the later plays,
  // which join the table after it.
  for (int index : hitCards_) {
    // `hitCards_` keeps the plays of the whole round, so cards already pushed aside have to be
    // skipped; otherwise they would be renamed and moved again with each play.
    if (std::ranges::find(removable_, index) != removable_.end()) continue;
    removable_.push_back(index);
    Node& old = *listFullCards_[index].view;
    old.SetName("Old" + old.name());
    if (layout_.playBefore == SheddingDeskLayout::PlayBefore::DimmedInPlace) {
      if (Visual* picture = old.Peek<Visual>()) picture->SetColor(kDimmed);
      continue;
    }
    auto& random = World::Current().random();
    if (layout_.playBefore == SheddingDeskLayout::PlayBefore::ToHeap) {
      if (Visual* picture = old.Peek<Visual>()) picture->SetColor(kFolded);
      const Vec3 spot(random.Real(layout_.heapFrom.x, layout_.heapTo.x),
                      random.Real(layout_.heapFrom.y, layout_.heapTo.y), 0);
      KillTweensBelow(old);
      old.SetAngle(random.Real(-180, 180));
      MoveTo(old, spot, layout_.heapSeconds);
      ScaleTo(old, layout_.heapScale, layout_.heapSeconds);
      continue;
    }
    if (layout_.playBefore == SheddingDeskLayout::PlayBefore::GreyHeap) {
      if (Visual* picture = old.Peek<Visual>()) picture->SetColor(kFolded);
      continue;
    }
    if (Visual* picture = old.Peek<Visual>()) picture->SetColor(kFolded);
    const Vec3 aside(random.Real(layout_.asideFrom.x, layout_.asideTo.x),
                     random.Real(layout_.asideFrom.y, layout_.asideTo.y), 0);
    // A card still landing when the next play comes settles at its size on the way aside.
    KillTweensBelow(old);
    MoveTo(old, aside, layout_.asideSeconds);
    RotateTo(old, random.Real(-180, 180), layout_.asideSeconds);
    ScaleTo(old, layout_.playedScale, layout_.asideSeconds);
  }
  ++playCount_;
  CARD::Cards sorted = cards;
  Order(sorted);
  const bool known = place >= 0 && place < 4;
  // Place 0 counts as own only for a seated player. For a watcher, the bottom hand is made of
  // backs, which are played like another player's.
  const bool own = place == 0 && ownSeated_;
  if (own && layout_.closeUpAfter > 0) closeUpNext_ = true;
  auto& random = World::Current().random();
  // Where this play lies: from the slot of its size, from the first slot on, centred on it, or askew on the heap.
  Vec3 start = PlayStart(static_cast<int>(sorted.size()));
  float turn = 0;
  // The first play since the cards were collected lies straight; later ones are shifted and turned
  // as a whole, with the same offset for each card of the play.
  if (layout_.playBefore == SheddingDeskLayout::PlayBefore::GreyHeap && playCount_ > 1) {
    start += Vec3(random.Real(-layout_.heapJitter, layout_.heapJitter),
                  random.Real(-layout_.heapJitter, layout_.heapJitter), 0);
    turn = random.Real(-layout_.heapTurn, layout_.heapTurn);
  }
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    Node* card = nullptr;
    if (!known) {
      // A play that was on the table before we came: from the deck.
      card = Take(*played_, sorted[i], true);
      if (card) card->SetWorldPosition(deck_->WorldPosition());
    } else {
      std::vector<int>& held = held_[place];
      // The own card of that index; for another player, the first of the backs. Neither there: not shown.
      const auto found =
          own ? std::ranges::find_if(held, [&](int index) { return listFullCards_[index].card == sorted[i]; })
              : held.begin();
      // The card's slot in the row stays empty, since positions follow `i` and not the number of
      // cards shown.
      if (found == held.end()) continue;
      card = listFullCards_[*found].view.get();
      // A back becomes a known card here. Erasing it from the hand next and adding it to
      // `hitCards_` below hands it over, so LayBacks and LayOwnHand no longer move it or take it
      // back.
      listFullCards_[*found].card = sorted[i];
      held.erase(found);
      // Keeping the world position lets the card fly from where it lay in the hand; MoveTo below
      // then works in the coordinates of the middle.
      card->SetParent(*played_, Node::Keep::World);
    }
    if (!card) continue;
    const int index = IndexOf(*card);
    hitCards_.push_back(index);
    KillTweensBelow(*card);
    card->SetName("Play" + std::to_string(playCount_) + "_" + std::to_string(i));
    SetPicture(*card, "", CardPicture(sorted[i]));
    if (Visual* picture = card->Peek<Visual>()) picture->SetColor(kWhite);
    SetVisible(*card, "_glow", false);
    Untappable(*card);
    // Fixed steps from the first slot, so that a longer play reaches further right.
    Vec3 spot = start + Vec3(layout_.playedSpacing * static_cast<float>(i), 0, 0);
    if (layout_.playedLift > 0) spot.y += random.Real(-layout_.playedLift, layout_.playedLift);
    // With equal ends, as by default, there is no tilt.
    const int tilt = layout_.playedTurnTo > layout_.playedTurnFrom
                         ? random.Int(layout_.playedTurnFrom, layout_.playedTurnTo + 1)
                         : 0;
    card->SetAngle(turn + static_cast<float>(tilt));
    card->SetScale(1);
    MoveTo(*card, spot, layout_.playSeconds);
    ScaleTo(*card, layout_.playedRise, layout_.playedRiseSeconds);
    // The delay chains the two scalings: by default the card grows to 1.2 within 0.25 s and has
    // shrunk to 0.7 at 0.75 s, just before it lands at 0.8 s.
    ScaleTo(*card, layout_.playedScale, layout_.playedShrinkSeconds).Delay(layout_.playedRiseSeconds);
  }
  // Closes the gap among the remaining backs and corrects their number to the given count. The own
  // hand is left to the next ShowHand.
  if (place > 0 && place < 4) LayBacks(place, placeCardsLeft);
}

void SheddingDesk::Order(CARD::Cards& cards) const {
  if (displayOrder) {
    displayOrder(cards);
  } else {
    std::ranges::sort(cards);
  }
}

void SheddingDesk::LayTable(const CARD::Cards& cards) {
  CARD::Cards sorted = cards;
  Order(sorted);
  ++playCount_;
  const Vec3 start = PlayStart(static_cast<int>(sorted.size()));
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    Node* card = Take(*played_, sorted[i], true);
    if (!card) break;
    // Listed like a normal play, so the next PlayCard pushes it aside and the end of the round
    // clears it.
    hitCards_.push_back(IndexOf(*card));
    card->SetName("Play" + std::to_string(playCount_) + "_" + std::to_string(i));
    card->SetPosition(start + Vec3(layout_.playedSpacing * static_cast<float>(i), 0, 0));
    card->SetScale(layout_.playedScale);
    card->SetAngle(0);
    Untappable(*card);
  }
}

void SheddingDesk::ResetAllHitedCard() {
  if (std::exchange(keepPlayed_, false)) return;
  // The list is emptied before the fade, so a play that arrives meanwhile does not push the fading
  // cards aside. They stay marked as in use until ResetCard runs, which keeps Take from handing
  // them out half faded.
  for (int index : std::exchange(hitCards_, {})) {
    FadeTo(*listFullCards_[index].view, 0, 0.3f).OwnedBy(this).OnComplete([this, index] { ResetCard(index); });
  }
  removable_.clear();
}

void SheddingDesk::HideHands() {
  // A face still on its way would turn up a card object that goes back into the deck now.
  Stop(kFacesTask);
  Stop(kCloseUpTask);
  closeUpNext_ = false;
  closingUp_ = false;
  handBlocked_ = false;
  UpdateTouch();
  // Frees the hands alone; the plays in the middle are held in `hitCards_` and stay.
  for (int place = 0; place < std::ssize(places_); ++place) {
    ReleasePlace(place);
    SetVisible(*places_[place], "Count", false);
  }
}

void SheddingDesk::ShowCardsLeft(int place, const CARD::Cards& cards) {
  if (place < 0 || place > 3 || cards.empty()) return;
  Node& parent = *places_[place];
  // The hand and an earlier row at this place go back first, so that their views are free for the
  // row about to be laid.
  ReleasePlace(place);
  for (int index : std::exchange(left_[place], {})) ResetCard(index);
  CARD::Cards sorted = cards;
  Order(sorted);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    Node* card = Take(parent, sorted[i], true);
    if (!card) break;
    left_[place].push_back(IndexOf(*card));
    card->SetName("Left" + std::to_string(i));
    const bool side = place == 1 || place == 3;
    card->SetScale(place == 0 ? 1.0f : side ? layout_.sideLeftScale : layout_.leftScale);
    const float spacing = place == 0 ? layout_.handSpacing : side ? layout_.sideLeftSpacing : layout_.leftSpacing;
    // Across the table the row sits lower, clear of the seat's place badge; at the sides it reaches in from the
    // seat, clear of its name.
    const float y = place == 2 ? layout_.leftRowDrop : side ? layout_.leftRowLift : 0;
    const float x = place == 1 ? -layout_.leftRowInward : place == 3 ? layout_.leftRowInward : 0;
    // Centred like a hand: two cards across the table lie at x = -14 and 14 by default. The early
    // return on an empty list also matters here, as size() - 1 is unsigned and would wrap around
    // at 0.
    card->SetPosition({x + (static_cast<float>(i) - (sorted.size() - 1) / 2.0f) * spacing, y, 0});
  }
  SetVisible(parent, "Count", false);
}

void SheddingDesk::UserFoldCard(int place) {
  if (place < 0 || place > 3) return;
  // The cards remain in `held_`, so the next collecting takes them back as usual, and ResetCard
  // restores their colour.
  for (int index : held_[place]) {
    Node& card = *listFullCards_[index].view;
    if (Visual* picture = card.Peek<Visual>()) picture->SetColor(kFolded);
    Untappable(card);
  }
}

}  // namespace ZUVI::CARDS
