// A melding match as the own client follows it: the players in the order of play, the own hand (highest card
// first) and what is raised in it, every player's discards, the melds eaten and laid down, the deck, and what the
// server lets the own player do next. The server decides every move; the match only offers what the rules allow
// and says what the next request carries. Plain values, so that the desk, the table and the tests share one truth.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "cardrules/card.h"

namespace ZUVI::CARDS {

using CARD::Cards;
using CARD::Combinations;

/// What the player whose turn it is may do next, as the server numbers it.
enum class NextAction {
  DEFAULT = 1,    ///< The turn starts: draw, or eat the last discard.
  DOWN_CARD = 2,  ///< Discard one card.
  AN_PHOM = 3,    ///< Has eaten.
  DOWN_PHOM = 4,  ///< Lay the melds down.
  DOI_PHOM = 5,   ///< Swap an eaten meld.
  GET_CARD = 6,   ///< Draw.
  SEND_CARD = 7,  ///< Send cards to the melds on the table.
};
/// Anything outside 2..7 is a turn's start.
constexpr NextAction ToNextAction(int na) {
  return na >= 2 && na <= 7 ? static_cast<NextAction>(na) : NextAction::DEFAULT;
}

/// A card that the own player may not see, in a meld of another player.
inline constexpr int kHiddenCard = -1;

/// The meld searches of one game.
class MeldRules {
 public:
  virtual ~MeldRules() = default;
  /// The melds of three that `card` makes with `cards`; appends `card` to `cards`, where it stays. None for a
  /// repeated or unknown card.
  virtual Combinations Contain(int card, Cards& cards) const = 0;
  /// The melds to lay down from `cards`.
  virtual Combinations LayDown(const Cards& cards) const = 0;
};

/// A meld on the table: eaten (in front of its player, with the eaten card) or laid down.
struct Meld {
  int id = 0;
  Cards cards;        ///< In the order shown; `kHiddenCard` for a face-down card.
  int mainCard = -1;  ///< The eaten card, or -1.
  int ownerPn = 0;
};

struct MeldPlayer {
  int pn = 0;  ///< From 1, in the order of play.
  std::int64_t uid = 0;
  Cards played;             ///< Discards that lie in front of him, in order.
  std::vector<Meld> eaten;  ///< Not laid down yet.
  Cards remaining;          ///< His hand, once the match shows it.
};

/// The cards that one laid meld takes from the hand.
struct SendEntry {
  Cards cards;
  int meldId = 0;
};

/// A meld swap that the own hand allows: a hand card takes the place of a card of an eaten meld, which keeps its
/// eaten card.
struct SwapOffer {
  int meldId = 0;
  int mainCard = -1;
  Cards meld;      ///< The eaten meld as it is.
  Cards proposal;  ///< The meld as it could be.
};

/// What the lay-down button does: send, or ask which of two melds that share a card to keep.
struct LayDownChoice {
  Cards first;
  Cards second;
};

class MeldMatch {
 public:
  explicit MeldMatch(const MeldRules& rules, std::int64_t ownUid = 0) : rules_(&rules), ownUid_(ownUid) {}

  // ------------------------------------------------------------------ The match
  /// Everything of the match before goes.
  void Clear();
  /// A new deal. `ownCards` is empty for a watcher. Unknown or repeated cards are dropped.
  void Deal(std::vector<MeldPlayer> players, Cards ownCards);
  /// The deal has landed: `pn` starts by discarding, without drawing. False, changing nothing, when the server has
  /// moved the turn on while the cards were still flying.
  bool FirstTurn(int pn);
  /// The server's turn update: `currentPn` is done, `nextPn` may do `na`. On the own turn it opens what `na`
  /// offers; true when the own player must lay down at once with nothing (`LayDownRequest` is then empty).
  bool Turn(int currentPn, int nextPn, int na);
  /// A discard that the server accepted; the card may be eaten by `nextPn`.
  void Played(int pn, int card, int nextPn);
  /// A drawn card. The own drawer's next action is `na`; one who must lay down now is offered it as a turn would.
  /// Whether the empty lay-down goes out at once; nothing, changing nothing, for a copy of the draw last applied
  /// (the same player, card and deck: the deck shrinks with every draw).
  std::optional<bool> Drawn(int pn, int card, int na, int deckLeft);
  /// An eat: `meld` holds the discard and the eater's cards. False, changing nothing, when the eater holds that
  /// meld already: the record is a copy.
  bool Eaten(int pn, const Meld& meld, int na);
  /// Whether `pn` has laid his melds down in this match; he does so once, so that another lay-down of his is a copy.
  bool HasLaidDown(int pn) const { return laidPns_.contains(pn); }
  /// Melds laid down; `sendable` is what the own player may then send.
  void LaidDown(int pn, const std::vector<Meld>& melds, std::vector<SendEntry> sendable);
  /// Cards sent to laid melds.
  void Sent(int pn, const std::vector<SendEntry>& entries);
  /// The own eaten meld `after` replaced `before`: position by position, a hand card that went in gives way to the
  /// card that came back.
  void Swapped(const Meld& after, const Meld& before);
  /// The U player's melds; the discards leave the table.
  void DeclaredU(Combinations melds);
  /// What a player still held at the end; `pn` from 1.
  void Remaining(int pn, Cards cards);
  void End();

  /// A resumed or joined match: the players with their discards and melds, the own hand, the last discard, the deck.
  /// Own eaten melds keep their eaten card, so that a swap and the lay-down still see them.
  void Restore(std::vector<MeldPlayer> players, std::vector<Meld> laid, Cards ownCards, int lastDiscard,
               int lastDiscardPn, int eaterPn, int deckLeft);

  // ------------------------------------------------------------------ The own hand
  /// A touch on a hand card: raises or lowers it when the turn allows selecting. False when it does not.
  bool Touch(int card);
  /// The draw button was pressed: the eat offer ends.
  void StartDraw();
  /// The own discard went out; nothing more until the answer.
  int TakeDiscard();
  /// The eat request's hand cards (ascending, without the discard), or nothing when no eat is ready.
  std::optional<Cards> EatRequest() const;
  /// The eat went out: the offer closes until the answer.
  std::optional<Cards> TakeEat();
  /// The server refused the own discard: it may be chosen again.
  void Refused() { discarding_ = false; }
  /// The lay-down button: the cards to lay down, or the choice between two melds that share a card.
  std::variant<Cards, LayDownChoice> PressLayDown();
  /// The choice made: `chosen` is kept, the cards only `other` holds are left out. The cards to lay down.
  Cards Choose(const Cards& chosen, const Cards& other);
  /// What the send button sends: the server's proposal, whatever is raised.
  const std::vector<SendEntry>& sendable() const { return sendable_; }
  /// The send or the pass went out.
  void EndSend() { sendOffered_ = false; }
  void EndU() { uOffered_ = false; }
  void OfferU() { uOffered_ = true; }

  // ------------------------------------------------------------------ What the table shows
  std::int64_t ownUid() const { return ownUid_; }
  int ownPn() const;
  int turnPn() const { return turnPn_; }
  bool isOwnTurn() const { return ownTurn_; }
  bool isPlaying() const { return playing_; }
  bool ended() const { return ended_; }
  NextAction status() const { return status_; }
  const Cards& hand() const { return hand_; }
  bool IsRaised(int card) const { return raised_.contains(card); }
  bool IsMarked(int card) const;
  /// Raised hand cards, in hand order.
  Cards Raised() const;
  const std::vector<MeldPlayer>& players() const { return players_; }
  const MeldPlayer* Player(int pn) const;
  const MeldPlayer* PlayerOf(std::int64_t uid) const;
  const std::vector<Meld>& laid() const { return laid_; }
  int lastDiscard() const { return discard_; }
  int discarderPn() const { return discarderPn_; }
  /// The player who may eat the last discard.
  int eaterPn() const { return eaterPn_; }
  int deckLeft() const { return deckLeft_; }
  const Combinations& uMelds() const { return uMelds_; }

  bool offersDraw() const { return drawOffered_ && !ended_; }
  /// Exactly one card raised while the own player must discard.
  bool offersDiscard() const;
  /// The raised cards and the last discard make one of the melds that may be eaten; the button stands by the
  /// discarder.
  bool offersEat() const;
  bool eatOpen() const { return eatOpen_; }
  bool offersLayDown() const { return layDownOffered_; }
  const std::optional<SwapOffer>& swap() const { return swap_; }
  bool offersSend() const { return sendOffered_; }
  bool offersU() const { return uOffered_; }

 private:
  MeldPlayer* Find(int pn);
  void SortHand();
  bool RemoveFromHand(int card);
  void OpenEat();
  /// True when there is nothing to lay down, and the empty lay-down goes out at once.
  bool OpenLayDown();
  void OpenSend();
  void FindSwap();
  std::span<Meld> OwnEaten();

  const MeldRules* rules_;
  std::int64_t ownUid_;
  std::vector<MeldPlayer> players_;
  std::vector<Meld> laid_;
  Cards hand_;
  std::set<int> raised_;
  Cards marks_;  ///< Cards chosen for the lay-down.
  Combinations eatCandidates_;
  Combinations uMelds_;
  std::vector<SendEntry> sendable_;
  std::optional<SwapOffer> swap_;
  std::set<int> laidPns_;  ///< Players who laid down in this match.
  struct Draw {
    int pn = 0;
    int card = 0;
    int deckLeft = 0;
    bool operator==(const Draw&) const = default;
  };
  std::optional<Draw> lastDraw_;
  NextAction status_ = NextAction::DEFAULT;
  int turnPn_ = 0;
  int discard_ = -1;
  int discarderPn_ = 0;
  int eaterPn_ = 0;
  int deckLeft_ = 0;
  int eats_ = 0;  ///< Own eats of this match: a player who ate always lays down.
  bool ownTurn_ = false;
  bool discarding_ = false;  ///< The own discard is on its way.
  bool playing_ = false;
  bool ended_ = false;
  bool drawOffered_ = false;
  bool eatOpen_ = false;
  bool layDownOffered_ = false;
  bool sendOffered_ = false;
  bool uOffered_ = false;
};

/// The swap that the own choice makes: the cards of the eaten meld that stay, the hand cards chosen to replace the
/// others, and the eaten card make a meld. The meld as it is to be, ending with the eaten card; nothing when the
/// choice makes none, or replaces a different number of cards than it takes.
std::optional<Cards> SwapChoice(const MeldRules& rules, int mainCard, const Cards& meldKept, std::size_t meldGiven,
                                const Cards& handChosen);

}  // namespace ZUVI::CARDS
