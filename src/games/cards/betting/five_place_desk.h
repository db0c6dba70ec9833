// The cards of a betting table: a row of up to five cards at each of the five places, the own place 0 drawn larger.
// Cards fly from the deck to their slots, turn over, rise, and grey; what they show comes from the game, which knows
// the order in which the server deals them.
//
//   <node name="Desk" script="FivePlaceDesk">
//     <node name="Deck"/>
//     <node name="Place0"><node name="Slot0"/> ... <node name="Slot4"/><panel name="_hand"><text name="_txt"/></panel>
//     </node> ... <node name="Place4">...</node>
//     <node name="Board"><node name="Slot0"/> ...</node>      the table's own cards, for a game that has them (kBoard)
//   </node>
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/cards/kit/card_faces.h"

namespace ZUVI::CARDS::BETTING {

class FivePlaceDesk : public Component {
 public:
  static constexpr int kPlaces = 5;
  static constexpr int kSlots = 5;
  /// The row of the table's own cards, where a game has one.
  static constexpr int kBoard = 5;

  struct Look {
    CardFaces faces{};
    float ownScale = 0.8f;
    float otherScale = 0.5f;
    float boardScale = 0.7f;
    float flySeconds = 1.0f;
    /// How far a marked card rises, in world units.
    float rise = 15;
    /// A risen card shows the card prefab's rim `_mark` too, until it is lowered.
    bool rimRaised = false;
  };
  /// Makes the desk's cards from the look's prefab, once.
  void Setup(Look look);

  /// Every card back on the deck, hidden, and no hand named.
  void Clear();
  /// A card from the deck to `slot` of `place`, showing `card` (the back for anything that is no card).
  void Deal(int place, int slot, int card);
  /// The same, at once.
  void Lay(int place, int slot, int card);
  /// What the card at the slot shows from now on; nothing without a card there.
  void Show(int place, int slot, int card);
  /// Turns the card at the slot over to `card`, in two quarters of a second; `done` when it lies flat again.
  void Flip(int place, int slot, int card, std::function<void()> done = {});
  /// The cards of `place`, grey.
  void Grey(int place);
  void Grey(int place, int slot);
  /// The card at the slot rises; a risen card stays until lowered.
  void Raise(int place, int slot);
  /// Every risen card of `place` goes back down to its slot.
  void Lower(int place);
  bool IsRaised(int place, int slot) const;
  /// Moves the cards of one place to another, flying, in slot order.
  void Move(int from, int to);
  /// Names the hand of `place` on the band over its row; an empty text takes the band away.
  void ShowHand(int place, std::string_view text);

  int CardAt(int place, int slot) const;
  /// The cards that lie at `place`, in slot order, -1 for an empty slot in between.
  std::vector<int> Row(int place) const;
  int CardsOut() const;

 private:
  struct Held {
    Ref<Node> view;
    int card = -1;
    bool raised = false;
  };

  Node* Take(int place, int slot, int card);
  Node& SlotNode(int place, int slot) const;
  float ScaleOf(int place) const {
    return place == 0 ? look_.ownScale : place == kBoard ? look_.boardScale : look_.otherScale;
  }

  Look look_{};
  std::vector<Ref<Node>> pool_;
  std::array<std::array<Held, kSlots>, kPlaces + 1> held_{};
};

}  // namespace ZUVI::CARDS::BETTING
