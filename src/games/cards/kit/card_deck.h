// The card objects of a table, pooled. At a deal they go round the places that take part, one card a frame, each
// flying to where its place keeps it; for a table rebuilt they lie there at once; collected, they wait hidden in the
// middle. The game says where a place keeps its k-th card and shows the faces on the objects itself.
//
//   <node name="Deck" script="CardDeck"/>        deck.Setup("RazOvurCard", 52, 4, [this](int place, int k) {...});
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace ZUVI::CARDS {

class CardDeck : public Component {
 public:
  /// Where a place keeps one of its cards, in the deck's own space.
  struct Spot {
    Vec3 position;
    float rotation = 0;  ///< Degrees.
    float scale = 1;
  };
  using SpotOf = std::function<Spot(int place, int k)>;

  /// Makes `count` cards of `prefab` for `places` places.
  void Setup(std::string_view prefab, int count, int places, SpotOf spotOf);

  /// Deals `each` cards to every place of `places` in turn, as they stand round the table, a card a frame; each
  /// card flies `flight` seconds. Ends once the last card is on its way.
  Task Deal(std::vector<int> places, int each, float flight);
  /// The same distribution at once.
  void LayAtOnce(const std::vector<int>& places, int each);
  /// Every card back in the middle, hidden, and no place holds any.
  void Collect();
  /// The cards of `place`, in the order they came to it.
  const std::vector<Node*>& CardsAt(int place) const;
  /// The cards of `place` glide to its spots again, as the place lays them out another way.
  void Relay(int place, float seconds);
  /// The places' cards go where their seats went: those of place p to place `to[p]`.
  void Follow(std::span<const int> to);
  bool dealing() const { return dealing_; }

 private:
  void Place(Node& card, int place, float seconds);
  /// To `spot` in `seconds`, or at once for none.
  void GoTo(Node& card, const Spot& spot, float seconds);

  std::vector<Ref<Node>> cards_;
  std::vector<std::vector<Node*>> at_;
  SpotOf spotOf_;
  bool dealing_ = false;
};

}  // namespace ZUVI::CARDS
