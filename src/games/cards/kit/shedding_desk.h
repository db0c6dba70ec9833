// The cards on a shedding game's table: the deal, the own hand that the player touches, the backs of the others'
// hands, the plays in the middle and, at the end, what each player still held.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "cardrules/card.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/cards/kit/card_faces.h"

namespace ZUVI::CARDS {

/// Where and how a game lays its cards, in the desk's own units and seconds.
struct SheddingDeskLayout {
  /// What the earlier play does when the next one lands.
  enum class PlayBefore {
    Scattered,      ///< Pushed aside, turned a little.
    DimmedInPlace,  ///< Stays in its slots, tinted grey, under the later plays.
    GreyHeap,       ///< Stays where it lies, greyed, under the next play, which lands a little askew on the heap.
    ToHeap,         ///< Each card flies to a random point of the heap's area, turned any way, greyed and shrunk.
  };

  CardFaces cards;
  int cardsPerHand = 13;
  float dealSeconds = 0.5f;
  /// Between one card of the deal and the next.
  float dealStep = 0.04f;
  /// An own card of the deal, once landed, turns edge-on about its upright axis this long and comes round face up
  /// as long again; 0 shows its face as it lands.
  float faceTurnSeconds = 0;
  float handSpacing = 64;
  float selectedRise = 30;
  /// A card of the own hand raised or lowered by a touch glides there this long; 0 puts it there at once.
  float selectSeconds = 0;
  /// From the deal's last card setting out to the sorted hand and its sound; below 0, once that card has landed.
  float sortedAfterLast = -1;
  /// From the sorted hand to the first turn's countdown.
  float turnAfterSorted = 0;
  /// After the own play the rest of the hand stays where it lay this long, then closes up, and answers no touch for
  /// `closeUpBlocked` more; 0 closes it up at once.
  float closeUpAfter = 0;
  float closeUpBlocked = 0;
  float backSpacing = 14;
  float backScale = 0.55f;
  /// The first card of a play, from the desk's "Played" node, and the step to the next.
  Vec3 playedFirst{0, 0, 0};
  float playedSpacing = 50;
  /// A play is centred on `playedFirst` whatever its length, instead of starting there.
  bool playedCentred = false;
  /// The table's row of slots runs from `playedFirst` in steps of `playedSpacing`, and a play of n cards starts at
  /// slot `firstSlotBySize[n]`. A size beyond the list, or given -1, lies as `playedCentred` says.
  std::span<const int> firstSlotBySize;
  /// Each played card lands up to this much higher or lower, turned by a whole number of degrees from `playedTurnFrom`
  /// to `playedTurnTo`.
  float playedLift = 0;
  int playedTurnFrom = 0;
  int playedTurnTo = 0;
  /// For `GreyHeap`: how far a play may land from the heap's middle, and how far it may turn, in degrees.
  float heapJitter = 24;
  float heapTurn = 14;
  /// For `Scattered`: the corners of the place aside, from the desk's "Played" node, where each card of the play before
  /// goes in `asideSeconds`, turned any way and greyed.
  Vec3 asideFrom{-220, -60, 0};
  Vec3 asideTo{-200, 40, 0};
  float asideSeconds = 0.5f;
  /// For `ToHeap`: the heap's corners, from the desk's "Played" node, and how its cards get there.
  Vec3 heapFrom{-160, 90, 0};
  Vec3 heapTo{160, 150, 0};
  float heapSeconds = 1;
  float heapScale = 0.35f;
  float playSeconds = 0.8f;
  /// A played card grows to `playedRise`, then settles at `playedScale`.
  float playedRise = 1.2f;
  float playedRiseSeconds = 0.25f;
  float playedScale = 0.7f;
  float playedShrinkSeconds = 0.5f;
  PlayBefore playBefore = PlayBefore::Scattered;
  /// What another player still held at the end: the row across the table, this far up (below 0: down), clear of that
  /// seat's marks; the rows at the sides, smaller, this far in from their place and this far up. The defaults fit
  /// the kit's table with its seats.
  float leftScale = 0.6f;
  float leftSpacing = 28;
  float leftRowDrop = -52;
  float sideLeftScale = 0.5f;
  float sideLeftSpacing = 22;
  float leftRowInward = 100;
  float leftRowLift = -68;
};

/// The table's 52 card objects: each deal, rebuild and play takes them from the deck and puts them back.
class SheddingDesk : public Component {
 public:
  /// How the game lays its cards, as it said when the desk was made.
  const SheddingDeskLayout& layout() const { return layout_; }
  static constexpr int kPoolSize = 52;

  /// Where the own hand's touches go.
  std::function<void(int card)> onCardTouched;
  /// How a play and a hand shown face up are ordered; by index when unset.
  std::function<void(CARD::Cards& cards)> displayOrder;

  /// Deals `ownCards` to place 0 and backs to the other places in turn, as many as the layout's hand holds; `done`
  /// when the last has landed. Collecting the cards stops a deal on its way, `done` and all.
  void SendCards(std::vector<int> places, CARD::Cards ownCards, bool ownSeated, std::function<void()> done);
  /// Lays the hands again: each place with its count, the own cards face up. With `glideSeconds` the backs glide
  /// there from the deck, turning as they go; otherwise everything lies in place at once.
  void LayHands(const std::vector<std::pair<int, int>>& placeCounts, const CARD::Cards& ownCards, bool ownSeated,
                float glideSeconds = 0);
  /// Shows the own hand as it is, with `selection` raised.
  void ShowHand(const CARD::Cards& hand, const CARD::Cards& selection);
  /// A play: the cards leave their place for the middle; earlier plays are pushed aside.
  void PlayCard(int place, const CARD::Cards& cards, int placeCardsLeft);
  /// The play that a resumed session finds on the table, laid in its slots at once, upright.
  void LayTable(const CARD::Cards& cards);
  /// Clears the middle at the end of a round, unless the last play is to stay in view once (`KeepPlayedOnce`).
  void ResetAllHitedCard();
  /// The next clearing of the middle leaves the cards where they are, and only takes this back.
  void KeepPlayedOnce() { keepPlayed_ = true; }
  /// Every hand leaves the table, the own one too; the rows of cards left stay.
  void HideHands();
  /// The cards a player still held, face up at that place, in place of the hand shown there.
  void ShowCardsLeft(int place, const CARD::Cards& cards);
  /// A player has left the match: the cards at that place stay where they lie, greyed, and answer no touch.
  void UserFoldCard(int place);
  /// The deal on its way lays its cards, but its `done` no longer runs.
  void EndDeal();
  /// Everything back into the deck.
  void CollectCards();
  void SetInteractable(bool interactable);

 protected:
  virtual SheddingDeskLayout Layout() const { return {}; }
  /// The picture of a card index, or the back for any other number.
  virtual std::string CardPicture(int card) const;

 private:
  /// One of the table's card objects, and the index it shows (-1 for its back).
  struct PoolCard {
    Ref<Node> view;
    int card = -1;
    bool inUse = false;
  };

  void OnCreated() override;
  /// The first card object that is not on the table, in list order; none once all 52 are out.
  Node* Take(Node& parent, int card, bool faceUp);
  /// Puts a card object back into the deck: its back, unturned, at 0.7, hidden.
  void ResetCard(int index);
  int IndexOf(const Node& view) const;
  /// The backs at a place become `count`, laid in their slots; with `glideSeconds` those new to the place glide there
  /// from the deck.
  void LayBacks(int place, int count, float glideSeconds = 0);
  void ReleasePlace(int place);
  Vec3 SlotOf(int place, int index, int count) const;
  /// Where the first card of a play of `count` cards lies.
  Vec3 PlayStart(int count) const;
  /// The own hand's card objects for `hand`; `laid` puts each in its slot, else those already held stay where they lie.
  void LayOwnHand(const CARD::Cards& hand, const CARD::Cards& selection, bool laid);
  void UpdateTouch();
  void Order(CARD::Cards& cards) const;

  Ref<Node> hand_;
  Ref<Node> played_;
  Ref<Node> deck_;
  std::vector<Ref<Node>> places_;
  std::vector<PoolCard> listFullCards_;
  /// The card objects held at each of the four places, in slot order.
  std::array<std::vector<int>, 4> held_;
  /// The card objects of each place's row of cards left at the end.
  std::array<std::vector<int>, 4> left_;
  /// The card objects of the plays on the table, the current one last.
  std::vector<int> hitCards_;
  /// Those of `hitCards_` that a later play has pushed aside.
  std::vector<int> removable_;
  bool keepPlayed_ = false;
  /// The own play has just left the hand, which closes up at its next showing.
  bool closeUpNext_ = false;
  /// The hand waits to close up, with what it is to show then.
  bool closingUp_ = false;
  CARD::Cards closeUpHand_;
  CARD::Cards closeUpSelection_;
  bool handBlocked_ = false;
  bool interactable_ = false;
  SheddingDeskLayout layout_;
  int playCount_ = 0;
  bool ownSeated_ = false;
};

}  // namespace ZUVI::CARDS
