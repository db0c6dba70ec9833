// The cards on the TienLen table: the deal, the own hand that the player touches, the backs of the others' hands,
// the plays in the middle and, at the end, what each player still held.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cardrules/card.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI::XARN::TienLen {

class TienLenDeskManager : public Component {
 public:
  /// Where the own hand's touches go.
  std::function<void(int card)> onCardTouched;

  /// Deals `ownCards` to place 0 and backs to the other places in turn, 13 each; `done` when the last has landed.
  void SendCards(std::vector<int> places, CARD::Cards ownCards, bool ownSeated, std::function<void()> done);
  /// Lays the hands again at once: each place with its count, the own cards face up.
  void LayHands(const std::vector<std::pair<int, int>>& placeCounts, const CARD::Cards& ownCards, bool ownSeated);
  /// Shows the own hand as it is, with `selection` raised.
  void ShowHand(const CARD::Cards& hand, const CARD::Cards& selection);
  /// A play: the cards leave their place for the middle; earlier plays are pushed aside.
  void PlayCard(int place, const CARD::Cards& cards, int placeCardsLeft);
  /// Clears the middle at the end of a round.
  void ResetAllHitedCard();
  /// The cards a player still held, face up at that place.
  void ShowCardsLeft(int place, const CARD::Cards& cards);
  /// A player has gone: the backs at that place are folded away.
  void UserFoldCard(int place);
  /// Everything back into the deck.
  void CollectCards();
  void SetInteractable(bool interactable);

 private:
  void OnCreated() override;
  Node& NewCard(Node& parent, int card, bool faceUp);
  void LayBacks(int place, int count);
  static Vec3 SlotOf(int place, int index, int count);

  Ref<Node> hand_;
  Ref<Node> played_;
  Ref<Node> deck_;
  std::vector<Ref<Node>> places_;
  int playCount_ = 0;
};

/// The face of a card index, or the back.
std::string CardPicture(int card);

}  // namespace ZUVI::XARN::TienLen
