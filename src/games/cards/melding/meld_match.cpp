/*
 * Keeps the state of one match as it is told of each event, and works out what the own player may
 * do next. Deal or Restore sets up the table, the event methods move cards, and Turn opens the
 * offers that fit the next action. Touch changes raised_, from which the request methods read the
 * chosen cards; these leave the hand only when the matching event arrives. Played must come before
 * the Turn that follows it, because OpenEat looks at the discard, and LaidDown before a turn to
 * send, because it brings the proposals.
 */
#include "games/cards/melding/meld_match.h"

#include <algorithm>
#include <functional>

#include "base/log.h"

namespace ZUVI::CARDS {
namespace {

bool Holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

void AddOnce(Cards& cards, int card) {
  if (!Holds(cards, card)) cards.push_back(card);
}

/// The cards that two melds share.
bool Overlap(const Cards& a, const Cards& b) {
  return std::ranges::any_of(a, [&](int card) { return Holds(b, card); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------------- The match

void MeldMatch::Clear() {
  players_.clear();
  laid_.clear();
  hand_.clear();
  raised_.clear();
  marks_.clear();
  eatCandidates_.clear();
  uMelds_.clear();
  sendable_.clear();
  swap_.reset();
  laidPns_.clear();
  // Otherwise a draw equal to the last one of the match before would pass for a repeat.
  lastDraw_.reset();
  status_ = NextAction::DEFAULT;
  turnPn_ = 0;
  discard_ = -1;
  discarderPn_ = 0;
  deckLeft_ = 0;
  eats_ = 0;
  ownTurn_ = false;
  playing_ = false;
  ended_ = false;
  drawOffered_ = eatOpen_ = layDownOffered_ = sendOffered_ = uOffered_ = discarding_ = false;
  eaterPn_ = 0;
}

void MeldMatch::Deal(std::vector<MeldPlayer> players, Cards ownCards) {
  Clear();
  players_ = std::move(players);
  for (const int card : ownCards) {
    if (CARD::IsCard(card) && !Holds(hand_, card)) hand_.push_back(card);
  }
  if (hand_.size() != ownCards.size()) {
    Log::Warn("A deal held {} cards that are no cards or twice", ownCards.size() - hand_.size());
  }
  SortHand();
  playing_ = true;
}

bool MeldMatch::FirstTurn(int pn) {
  // Turn sets the player too, so a first turn told late changes nothing. The first player starts
  // with a discard, without a draw.
  if (turnPn_ != 0) return false;
  drawOffered_ = false;
  turnPn_ = pn;
  ownTurn_ = pn > 0 && pn == ownPn();
  if (ownTurn_) status_ = NextAction::DOWN_CARD;
  return true;
}

// True only when the own player should lay down but has nothing to lay, as OpenLayDown finds;
// every other turn gives false.
bool MeldMatch::Turn(int currentPn, int nextPn, int na) {
  status_ = ToNextAction(na);
  turnPn_ = nextPn;
  ownTurn_ = nextPn > 0 && nextPn == ownPn();
  if (!ownTurn_) {
    drawOffered_ = false;
    swap_.reset();
    sendOffered_ = false;
    return false;
  }
  switch (status_) {
    case NextAction::DEFAULT:
      // Drawing and eating are offered side by side; the own Drawn or Eaten that follows closes
      // both.
      drawOffered_ = true;
      OpenEat();
      break;
    case NextAction::DOWN_CARD:
      drawOffered_ = false;
      eatOpen_ = false;
      break;
    case NextAction::AN_PHOM: drawOffered_ = false; break;
    case NextAction::DOWN_PHOM: drawOffered_ = false; return OpenLayDown();
    case NextAction::DOI_PHOM: break;
    case NextAction::GET_CARD: drawOffered_ = true; break;
    case NextAction::SEND_CARD: OpenSend(); break;
  }
  return false;
}

void MeldMatch::Played(int pn, int card, int nextPn) {
  uOffered_ = false;
  eaterPn_ = nextPn;
  if (pn > 0 && pn == ownPn()) {
    RemoveFromHand(card);
    raised_.clear();
    discarding_ = false;
  }
  if (MeldPlayer* player = Find(pn)) player->played.push_back(card);
  discard_ = card;
  discarderPn_ = pn;
}

std::optional<bool> MeldMatch::Drawn(int pn, int card, int na, int deckLeft) {
  const Draw draw{.pn = pn, .card = card, .deckLeft = deckLeft};
  // The deck's count tells two draws of hidden cards by one player apart: 20 left, then 16.
  if (lastDraw_ == draw) return std::nullopt;
  lastDraw_ = draw;
  deckLeft_ = deckLeft;
  drawOffered_ = false;
  eatOpen_ = false;
  if (pn <= 0 || pn != ownPn()) return false;
  // A card already in the hand, as after a resume, is not added twice.
  if (CARD::IsCard(card) && !Holds(hand_, card)) {
    hand_.push_back(card);
    SortHand();
  }
  raised_.clear();
  status_ = ToNextAction(na);
  FindSwap();
  // The draw of the lay-down round leads straight to it: without the offer the turn would only run out.
  return status_ == NextAction::DOWN_PHOM && OpenLayDown();
}

bool MeldMatch::Eaten(int pn, const Meld& meld, int na) {
  // The same id and eaten card mean a record told twice, which must not move cards or count the
  // eat again.
  if (const MeldPlayer* eater = Player(pn); eater && std::ranges::any_of(eater->eaten, [&](const Meld& held) {
                                              return held.id == meld.id && held.mainCard == meld.mainCard;
                                            })) {
    return false;
  }
  drawOffered_ = false;
  // The discard leaves the row of whoever discarded it.
  if (MeldPlayer* discarder = Find(discarderPn_);
      discarder && !discarder->played.empty() && discarder->played.back() == discard_) {
    discarder->played.pop_back();
  }
  MeldPlayer* eater = Find(pn);
  if (!eater) return true;
  Meld eaten = meld;
  eaten.ownerPn = pn;
  if (pn == ownPn()) {
    eatOpen_ = false;
    // OpenLayDown makes its offer for this count alone, even when the hand holds no meld.
    ++eats_;
    for (const int card : meld.cards) RemoveFromHand(card);
    raised_.clear();
    status_ = ToNextAction(na);
  } else {
    // Another player's eaten meld shows two backs and the eaten card.
    eaten.cards = {kHiddenCard, kHiddenCard, meld.mainCard};
  }
  eater->eaten.push_back(std::move(eaten));
  discard_ = -1;
  if (pn == ownPn()) FindSwap();
  return true;
}

void MeldMatch::LaidDown(int pn, const std::vector<Meld>& melds, std::vector<SendEntry> sendable) {
  uOffered_ = false;
  layDownOffered_ = false;
  swap_.reset();
  MeldPlayer* player = Find(pn);
  if (!player) return;
  laidPns_.insert(pn);
  // The melds given here replace the eaten ones, so they have to include them; an eaten meld left
  // out disappears from the table.
  player->eaten.clear();
  for (Meld meld : melds) {
    meld.ownerPn = pn;
    if (pn == ownPn()) {
      for (const int card : meld.cards) RemoveFromHand(card);
    }
    laid_.push_back(std::move(meld));
  }
  raised_.clear();
  if (pn == ownPn()) marks_.clear();
  // What the own player may send, whoever laid down.
  sendable_ = std::move(sendable);
}

void MeldMatch::Sent(int pn, const std::vector<SendEntry>& entries) {
  const bool own = pn > 0 && pn == ownPn();
  for (const SendEntry& entry : entries) {
    const auto target = std::ranges::find(laid_, entry.meldId, &Meld::id);
    if (target == laid_.end()) {
      Log::Warn("Cards were sent to meld {}, which is not on the table", entry.meldId);
      continue;
    }
    for (const int card : entry.cards) {
      // An own card counts only if it leaves the hand, so a repeat adds nothing. For other players
      // AddOnce alone keeps a repeat out.
      if (!CARD::IsCard(card) || (own && !RemoveFromHand(card))) continue;
      AddOnce(target->cards, card);
    }
    std::ranges::sort(target->cards, std::greater<>());
  }
  if (own) {
    raised_.clear();
    sendOffered_ = false;
  }
}

void MeldMatch::Swapped(const Meld& after, const Meld& before) {
  const std::span<Meld> eaten = OwnEaten();
  if (const auto meld = std::ranges::find(eaten, after.id, &Meld::id); meld != eaten.end()) {
    meld->cards = after.cards;
    meld->mainCard = after.mainCard;
  }
  // What entered the meld comes from the hand and what left it goes back, pair by pair. With 5 9
  // 13 before and 9 13 17 after, 17 leaves the hand and 5 takes its place.
  Cards entered = after.cards;
  Cards left = before.cards;
  std::erase_if(entered, [&](int card) { return Holds(before.cards, card); });
  std::erase_if(left, [&](int card) { return Holds(after.cards, card); });
  for (std::size_t i = 0; i < entered.size() && i < left.size(); ++i) {
    const auto held = std::ranges::find(hand_, entered[i]);
    if (held == hand_.end() || !CARD::IsCard(left[i]) || Holds(hand_, left[i])) continue;
    *held = left[i];
    raised_.erase(entered[i]);
  }
  // The cards that came back take their places in the hand, and the lay-down sees the hand as it now is.
  SortHand();
  FindSwap();
  if (ownTurn_ && status_ == NextAction::DOWN_PHOM) OpenLayDown();
}

void MeldMatch::DeclaredU(Combinations melds) {
  uOffered_ = false;
  uMelds_ = std::move(melds);
  for (MeldPlayer& player : players_) player.played.clear();
  discard_ = -1;
}

void MeldMatch::Remaining(int pn, Cards cards) {
  if (MeldPlayer* player = Find(pn)) player->remaining = std::move(cards);
}

void MeldMatch::End() {
  ended_ = true;
  playing_ = false;
  ownTurn_ = false;
  drawOffered_ = eatOpen_ = layDownOffered_ = sendOffered_ = uOffered_ = false;
  swap_.reset();
}

void MeldMatch::Restore(std::vector<MeldPlayer> players, std::vector<Meld> laid, Cards ownCards, int lastDiscard,
                        int lastDiscardPn, int eaterPn, int deckLeft) {
  // A resumed record names no proposals to send: those of the last lay-down stand, as far as the resumed table still
  // holds their melds and the hand their cards.
  std::vector<SendEntry> proposed = std::move(sendable_);
  // Deal clears all state, so the proposals had to be moved out before it, and the restored fields
  // are set after it. No turn is restored: it stays 0 until FirstTurn or Turn names a player.
  Deal(std::move(players), std::move(ownCards));
  laid_ = std::move(laid);
  for (const Meld& meld : laid_) laidPns_.insert(meld.ownerPn);
  for (SendEntry& entry : proposed) {
    const bool meldLies = std::ranges::find(laid_, entry.meldId, &Meld::id) != laid_.end();
    const bool held = std::ranges::all_of(entry.cards, [&](int card) { return Holds(hand_, card); });
    if (meldLies && held && !entry.cards.empty()) sendable_.push_back(std::move(entry));
  }
  discard_ = lastDiscard;
  discarderPn_ = lastDiscardPn;
  eaterPn_ = eaterPn;
  deckLeft_ = deckLeft;
  // The own eats count for the lay-down: a player who ate lays his melds down, even with nothing more to add.
  eats_ = static_cast<int>(OwnEaten().size());
  FindSwap();
}

// ---------------------------------------------------------------------------------------------------- The own hand

bool MeldMatch::Touch(int card) {
  const bool selecting = status_ == NextAction::DOWN_CARD || status_ == NextAction::DOWN_PHOM || eatOpen_;
  if (!ownTurn_ || !selecting || !Holds(hand_, card)) return false;
  if (!raised_.erase(card)) raised_.insert(card);
  return true;
}

void MeldMatch::StartDraw() {
  eatOpen_ = false;
  drawOffered_ = false;
}

int MeldMatch::TakeDiscard() {
  if (!offersDiscard()) return -1;
  // The card stays in the hand until Played removes it; until then this flag blocks a second
  // discard.
  discarding_ = true;
  return Raised().front();
}

std::optional<Cards> MeldMatch::TakeEat() {
  std::optional<Cards> cards = EatRequest();
  if (cards) eatOpen_ = false;
  return cards;
}

// Goes through the hand instead of raised_, so the result is highest first.
Cards MeldMatch::Raised() const {
  Cards raised;
  for (const int card : hand_) {
    if (raised_.contains(card)) raised.push_back(card);
  }
  return raised;
}

bool MeldMatch::IsMarked(int card) const { return Holds(marks_, card); }

bool MeldMatch::offersDiscard() const {
  return ownTurn_ && !discarding_ && status_ == NextAction::DOWN_CARD && raised_.size() == 1;
}

bool MeldMatch::offersEat() const { return EatRequest().has_value(); }

// The raised cards plus the discard have to be exactly one candidate. With a discard of 9 and the
// one candidate 5 9 13, raising 5 and 13 returns those two; a third raised card makes four and
// gives nothing.
std::optional<Cards> MeldMatch::EatRequest() const {
  if (!ownTurn_ || !eatOpen_ || discard_ < 0) return std::nullopt;
  Cards chosen = Raised();
  chosen.push_back(discard_);
  std::ranges::sort(chosen);
  for (const Cards& candidate : eatCandidates_) {
    if (candidate.size() != chosen.size()) continue;
    if (std::ranges::all_of(candidate, [&](int card) { return Holds(chosen, card); })) {
      std::erase(chosen, discard_);
      return chosen;
    }
  }
  return std::nullopt;
}

// Starts from the marks, adds raised cards and drops lowered ones. Only hand cards are checked, so
// the marked cards of eaten melds stay in. When two combinations among the raised cards share a
// card, the first such pair is returned as a choice; the offer stays open then, for Choose to
// settle.
std::variant<Cards, LayDownChoice> MeldMatch::PressLayDown() {
  Cards cards = marks_;
  Cards selected;
  for (const int card : hand_) {
    if (raised_.contains(card)) {
      selected.push_back(card);
      AddOnce(cards, card);
    } else {
      std::erase(cards, card);
    }
  }
  const Combinations candidates = rules_->LayDown(selected);
  for (std::size_t a = 0; a < candidates.size(); ++a) {
    for (std::size_t b = a + 1; b < candidates.size(); ++b) {
      if (Overlap(candidates[a], candidates[b])) return LayDownChoice{candidates[a], candidates[b]};
    }
  }
  layDownOffered_ = false;
  return cards;
}

Cards MeldMatch::Choose(const Cards& chosen, const Cards& other) {
  for (const int card : hand_) {
    if (raised_.contains(card)) {
      AddOnce(marks_, card);
    } else {
      std::erase(marks_, card);
    }
  }
  // The rejected cards go first, so that a shared card comes back: with 1 2 3 chosen over 3 4 5,
  // only 4 and 5 are lost.
  for (const int card : other) std::erase(marks_, card);
  for (const int card : chosen) AddOnce(marks_, card);
  std::ranges::sort(marks_);
  layDownOffered_ = false;
  return marks_;
}

// ---------------------------------------------------------------------------------------------------- Offers

void MeldMatch::OpenEat() {
  Cards cards = hand_;
  eatCandidates_ = discard_ >= 0 ? rules_->Contain(discard_, cards) : Combinations{};
  raised_.clear();
  eatOpen_ = !eatCandidates_.empty();
  // The cards of all candidates rise together. They may be too many for any one of them; then the
  // eat is offered only once the player has lowered the surplus.
  for (const Cards& meld : eatCandidates_) {
    for (const int card : meld) {
      if (Holds(hand_, card)) raised_.insert(card);
    }
  }
}

bool MeldMatch::OpenLayDown() {
  const Combinations melds = rules_->LayDown(hand_);
  if (eats_ == 0 && melds.empty()) {
    layDownOffered_ = false;
    marks_.clear();
    return true;
  }
  layDownOffered_ = true;
  raised_.clear();
  // A combination found around an eaten meld can also name cards that are not in the hand; only
  // hand cards can rise, and the eaten ones are marked by the loop below.
  const auto mark = [&](int card) {
    if (!Holds(hand_, card)) return;
    raised_.insert(card);
    AddOnce(marks_, card);
  };
  for (const Meld& eaten : OwnEaten()) {
    for (const int card : eaten.cards) AddOnce(marks_, card);
  }
  // A hand card that lengthens an eaten meld goes down with it.
  for (const Meld& eaten : OwnEaten()) {
    // Each eaten meld is tried on its own, one hand card at a time: with 5 9 13 eaten and 17 in
    // the hand, a combination 5 9 13 17 raises and marks 17.
    Cards working = eaten.cards;
    for (const int card : hand_) {
      for (const Cards& meld : rules_->Contain(card, working)) {
        for (const int member : meld) mark(member);
      }
    }
  }
  for (const Cards& meld : melds) {
    for (const int card : meld) mark(card);
  }
  return false;
}

void MeldMatch::OpenSend() {
  sendOffered_ = true;
  raised_.clear();
  for (const SendEntry& entry : sendable_) {
    for (const int card : entry.cards) {
      if (Holds(hand_, card)) raised_.insert(card);
    }
  }
}

void MeldMatch::FindSwap() {
  // The first exchange found wins, and it must keep the eaten card in the meld. Drawn, Eaten,
  // Swapped and Restore run this anew, as their changes to the hand or the melds can make an old
  // offer wrong.
  swap_.reset();
  for (const Meld& eaten : OwnEaten()) {
    if (eaten.mainCard < 0) continue;
    Cards working = eaten.cards;
    for (const int card : hand_) {
      for (const Cards& meld : rules_->Contain(card, working)) {
        if (Holds(meld, eaten.mainCard)) {
          swap_ = SwapOffer{.meldId = eaten.id, .mainCard = eaten.mainCard, .meld = eaten.cards, .proposal = meld};
          return;
        }
      }
    }
  }
}

std::optional<Cards> SwapChoice(const MeldRules& rules, int mainCard, const Cards& meldKept, std::size_t meldGiven,
                                const Cards& handChosen) {
  // Equal numbers given and chosen keep the sizes of hand and meld; giving one for two is refused.
  if (meldGiven == 0 || meldGiven != handChosen.size()) return std::nullopt;
  Cards meld = meldKept;
  meld.insert(meld.end(), handChosen.begin(), handChosen.end());
  // The new meld counts only if the rules still find a combination around the eaten card.
  if (rules.Contain(mainCard, meld).empty()) return std::nullopt;
  return meld;
}

// ---------------------------------------------------------------------------------------------------- Players

int MeldMatch::ownPn() const {
  // 0 stands for no part in the match. Callers compare only after testing for a number above 0 or
  // finding the player, or a record with player 0 would count as own.
  const MeldPlayer* own = PlayerOf(ownUid_);
  return own ? own->pn : 0;
}

const MeldPlayer* MeldMatch::Player(int pn) const {
  const auto found = std::ranges::find(players_, pn, &MeldPlayer::pn);
  return pn > 0 && found != players_.end() ? &*found : nullptr;
}

const MeldPlayer* MeldMatch::PlayerOf(std::int64_t uid) const {
  const auto found = std::ranges::find(players_, uid, &MeldPlayer::uid);
  return found != players_.end() ? &*found : nullptr;
}

MeldPlayer* MeldMatch::Find(int pn) { return const_cast<MeldPlayer*>(Player(pn)); }

std::span<Meld> MeldMatch::OwnEaten() {
  // The span points into the player's own vector, so it must not be used after that vector has
  // grown or been replaced.
  MeldPlayer* own = Find(ownPn());
  return own ? std::span<Meld>(own->eaten) : std::span<Meld>();
}

void MeldMatch::SortHand() { std::ranges::sort(hand_, std::greater<>()); }

bool MeldMatch::RemoveFromHand(int card) {
  const auto held = std::ranges::find(hand_, card);
  if (held == hand_.end()) return false;
  hand_.erase(held);
  // A raised card has to be a hand card, or offersDiscard would count one that is gone.
  raised_.erase(card);
  return true;
}

}  // namespace ZUVI::CARDS
