/*
 * Keeps one fixed pool of card nodes and moves them between a hidden pile in the middle and
 * numbered places. Setup makes the nodes; a deal, at once or a card a frame, first collects them
 * and then hands them out in pool order through Place. Place notes the card in at_ and asks
 * spotOf_ where it lies, and Relay later asks again from the same record. Before Setup there are
 * no cards or places to work on.
 */
#include "games/cards/kit/card_deck.h"

#include <algorithm>
#include <string>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI::CARDS {
namespace {

constexpr float kCollectedScale = 0.5f;

}  // namespace

void CardDeck::Setup(std::string_view prefab, int count, int places, SpotOf spotOf) {
  spotOf_ = std::move(spotOf);
  at_.assign(places, {});
  const auto made = World::Current().Service<Resources>().Get<Prefab>(std::string(prefab));
  for (int i = 0; i < count; ++i) {
    Ref<Node> card = made->Instantiate(node());
    card->SetName("Card" + std::to_string(i));
    cards_.push_back(card);
  }
  Collect();
}

void CardDeck::Collect() {
  dealing_ = false;
  for (auto& place : at_) place.clear();
  for (const Ref<Node>& card : cards_) {
    // A flight still under way would go on writing position, angle and scale after the reset.
    KillTweens(*card);
    card->SetPosition(Vec3(0, 0, 0));
    card->SetAngle(0);
    card->SetScale(kCollectedScale);
    card->SetActive(false);
  }
}

void CardDeck::Place(Node& card, int place, float seconds) {
  // Taken before the push, so the first card of a place gets k = 0.
  const int k = static_cast<int>(at_[place].size());
  at_[place].push_back(&card);
  card.SetActive(true);
  card.MoveToFront();
  // White again: the grey of the showdown before is gone.
  if (Visual* visual = card.Peek<Visual>()) visual->SetColor(Color{1, 1, 1, 1});
  GoTo(card, spotOf_(place, k), seconds);
}

void CardDeck::GoTo(Node& card, const Spot& spot, float seconds) {
  KillTweens(card);
  if (seconds <= 0) {
    card.SetPosition(spot.position);
    card.SetAngle(spot.rotation);
    card.SetScale(spot.scale);
    return;
  }
  MoveTo(card, spot.position, seconds).OwnedBy(this);
  RotateTo(card, spot.rotation, seconds).OwnedBy(this);
  ScaleTo(card, spot.scale, seconds).OwnedBy(this);
}

Task CardDeck::Deal(std::vector<int> places, int each, float flight) {
  Collect();
  // Dropped before the total is counted: with 4 places, {0, 2, 7} at 5 each deals 10 cards, not
  // 15.
  std::erase_if(places, [this](int place) { return place < 0 || place >= static_cast<int>(at_.size()); });
  const std::size_t total = std::min(cards_.size(), places.size() * static_cast<std::size_t>(each));
  dealing_ = true;
  for (std::size_t i = 0; i < total; ++i) {
    // With places {0, 2}, cards 0, 2, 4 go to place 0 and cards 1, 3, 5 to place 2. An empty list
    // makes the total 0, so the modulo is not reached.
    Place(*cards_[i], places[i % places.size()], flight);
    co_await NextFrame();
  }
  dealing_ = false;
}

void CardDeck::LayAtOnce(const std::vector<int>& places, int each) {
  Collect();
  std::vector<int> shown;
  for (const int place : places) {
    if (place >= 0 && place < static_cast<int>(at_.size())) shown.push_back(place);
  }
  const std::size_t total = std::min(cards_.size(), shown.size() * static_cast<std::size_t>(each));
  for (std::size_t i = 0; i < total; ++i) Place(*cards_[i], shown[i % shown.size()], 0);
}

const std::vector<Node*>& CardDeck::CardsAt(int place) const {
  static const std::vector<Node*> kNone;
  return place >= 0 && place < static_cast<int>(at_.size()) ? at_[place] : kNone;
}

void CardDeck::Relay(int place, float seconds) {
  if (place < 0 || place >= static_cast<int>(at_.size())) return;
  for (std::size_t k = 0; k < at_[place].size(); ++k) {
    GoTo(*at_[place][k], spotOf_(place, static_cast<int>(k)), seconds);
  }
}

void CardDeck::Follow(std::span<const int> to) {
  // Read from a copy, so that places can swap: with to = {1, 0}, working in at_ alone would
  // overwrite place 1 before its cards had moved.
  auto before = at_;
  for (std::size_t place = 0; place < before.size() && place < to.size(); ++place) {
    if (to[place] >= 0 && to[place] < static_cast<int>(at_.size())) at_[to[place]] = std::move(before[place]);
  }
}

ZUVI_SCRIPT(CardDeck)

}  // namespace ZUVI::CARDS
