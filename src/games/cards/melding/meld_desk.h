// The cards of a melding table as the match has them: the own hand, raised or marked, every player's discards, the
// melds eaten and laid down in front of their players, the backs of the others' hands, what they held at the end,
// and a U player's melds. The desk lays every card where the match puts it; a card that changes place flies there,
// so a discard, an eat, a lay-down, a sent card and a swap all move the same way.
//
//   <node name="Desk" script="PhomDesk">
//     <node name="Deck"/> <node name="Hand"/> <node name="U"/>
//     <node name="Place0"> <node name="Played"/> <node name="Melds"/> <node name="Backs"/> <node name="Left"/> </node>
//     ... Place3
//   </node>
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/cards/kit/card_faces.h"
#include "games/cards/melding/meld_match.h"

namespace ZUVI::CARDS {

/// Where and how a game lays its cards, in the desk's own units and seconds.
struct MeldDeskLayout {
  CardFaces cards{.cardPrefab = "MeldCard"};
  float handSpacing = 58;
  float handScale = 0.9f;
  float raised = 24;
  float playedSpacing = 30;
  float playedScale = 0.55f;
  /// The last discard stands a little higher than the others.
  float lastDiscardRise = 10;
  float meldSpacing = 22;
  float meldScale = 0.5f;
  float meldGap = 18;
  /// A card's width at `meldScale`, so that one meld ends where the gap to the next begins.
  float meldWidth = 46;
  /// Between the middles of a U player's melds.
  float uMeldStep = 170;
  float backSpacing = 12;
  float backScale = 0.45f;
  float leftSpacing = 20;
  float leftScale = 0.45f;
  /// How long a card takes to its new place: a card of the hand raised or lowered by a touch, a card of the deal, a
  /// discard and a drawn card, a card sent to a meld on the table, and any other move (an eat, a lay-down, a swap).
  float touchSeconds = 0.1f;
  float dealSeconds = 0.5f;
  float flySeconds = 0.75f;
  float sendSeconds = 2;
  float moveSeconds = 0.6f;
  /// Between one card of the deal and the next.
  float dealStep = 0.03f;
};

/// Where the table draws each player, by play number; -1 for one it does not show.
using PlaceOfPlayer = std::function<int(int pn)>;

class MeldDesk : public Component {
 public:
  static constexpr int kPlaces = 4;

  /// A touch on a card of the own hand.
  std::function<void(int card)> onCardTouched;

  /// Every card where `match` has it. Cards that come new fly from the deck, one after another when `dealing`.
  void Show(const MeldMatch& match, const PlaceOfPlayer& placeOf, bool ownSeated, bool dealing = false);
  /// A card drawn by another player flies face down from the deck to `place`.
  void FlyFromDeck(int place);
  /// The deck's count; below 0 hides it.
  void ShowDeck(int left);
  /// Everything leaves the table.
  void Clear();

 protected:
  virtual MeldDeskLayout Layout() const { return {}; }
  virtual std::string CardPicture(int card) const;

 private:
  /// Where a card lies, which says how long its move there takes.
  enum class Row { Hand, Played, Meld, Other };
  struct Target {
    std::string key;
    Row row = Row::Other;
    std::string meld;  ///< For `Row::Meld`: whether laid or eaten, its owner and id.
    int face = -1;     ///< -1 for the back.
    Vec3 position;
    float scale = 1;
    bool glow = false;
    bool arrow = false;
    bool touchable = false;
    Vec3 from;  ///< Where a new card comes from.
  };

  void OnCreated() override;
  Vec3 Anchor(int place, std::string_view row) const;
  /// A row that starts at the right edge of the table runs leftward, every other one rightward.
  static float Direction(Vec3 start) { return start.x > kRightEdge ? -1.0f : 1.0f; }
  static constexpr float kRightEdge = 300;
  void Place(const std::vector<Target>& targets, bool dealing);
  /// The time of a card's move to `target` from where it lay before; `known` is false for a card new to the table.
  float SecondsTo(const Target& target, bool known, bool dealing) const;
  Node& Make(const Target& target);

  MeldDeskLayout layout_;
  Ref<Node> cards_;
  std::map<std::string, Ref<Node>> views_;
  /// Where each card of `views_` lay.
  std::map<std::string, Target> placed_;
};

}  // namespace ZUVI::CARDS
