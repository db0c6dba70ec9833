/*
 * Seats a VarOziMatch at a sandbox table and adds the announcement window between the deal and the
 * first turn. Control commands leave their wishes in members that the next match built from given
 * hands uses up. AfterDeal then opens the window and starts its timer, OnGameCommand takes
 * announcements while announcing_ is set, and OpenFirstTurn closes the window and names who leads.
 * The remaining methods turn the match into the result text and the records for newcomers and
 * returning players.
 */
#include "sandbox/games/varozi/var_ozi_table.h"

#include <fmt/format.h>

#include "games/cards/kit/protocol/shedding_records.h"
#include "games/cards/varozi/protocol/var_ozi_records.h"
#include "sandbox/xarn/requests.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/match_records.h"

namespace ZUVI::sandbox::varozi {
namespace {

using CARD::Cards;
namespace Records = XARN::VAROZI;

// The inverse of the rank and suit arithmetic in the match: rank 7, a 10, with suit 1 gives 7 * 4
// + 1 = 29.
int C(int rank, int suit) { return rank * CARD::kSuitCount + suit; }

// The separator goes before every card but the first, so cards 0 and 5 with ':' give "0:5" and an
// empty hand gives an empty text.
std::string JoinCards(const Cards& cards, char between) {
  std::string text;
  for (const int card : cards) text += (text.empty() ? "" : std::string(1, between)) + std::to_string(card);
  return text;
}

}  // namespace

// Each hand has the ten cards a match expects, listed in ascending order. Leading and Following
// share the default hand; they differ only in the follow flag that ForceDeal passes on.
Cards ForcedHand(ForcedDeal deal) {
  switch (deal) {
    case ForcedDeal::Chop:
      // A lone 2 to lead after the 3, among singles that make no run.
      return {C(0, 0), C(1, 1), C(2, 2), C(4, 3), C(5, 0), C(6, 1), C(8, 2), C(9, 3), C(10, 0), C(12, 3)};
    case ForcedDeal::Announce:
      // A run of five from the 3, three Aces and two 2s.
      return {C(0, 0), C(1, 1), C(2, 2), C(3, 3), C(4, 0), C(11, 0), C(11, 1), C(11, 2), C(12, 0), C(12, 1)};
    default:
      // The 3 to lead; a pair of 6s; three 9s; 9-10-J-Q-K for a run.
      return {C(0, 0), C(3, 0), C(3, 2), C(6, 1), C(6, 2), C(6, 3), C(7, 1), C(8, 1), C(9, 1), C(10, 0)};
  }
}

// Assigning chopNext_ every time, rather than only setting it, lets a later forced deal of another
// sort cancel a chop that was still waiting.
void VarOziTable::ForceDeal(ForcedDeal deal) {
  chopNext_ = deal == ForcedDeal::Chop;
  SheddingTable::ForceDeal({.cards = ForcedHand(deal), .follow = deal == ForcedDeal::Following});
}

// The cards need not hold the asked kind, because the match awards a forced kind without looking
// at them. The kind waits in instantKind_ until a match is built from given hands.
void VarOziTable::ForceInstantWin(int kind) {
  instantKind_ = kind;
  SheddingTable::ForceDeal({.cards = ForcedHand(ForcedDeal::Leading)});
}

// An ordinary deal: the match shuffles for itself and finds its own leader, and the forced
// settings are neither read nor cleared here.
std::unique_ptr<shedding::SheddingMatch> VarOziTable::MakeMatch(const shedding::Seats& seated) {
  return std::make_unique<VarOziMatch>(seated, setup().bet, random);
}

std::unique_ptr<shedding::SheddingMatch> VarOziTable::MakeMatch(std::vector<Hand> hands, int firstPn) {
  // The forced hand is the first human's, and so is an instant win made to order.
  const int kind = std::exchange(instantKind_, 0);
  const std::vector<XarnPlayer*> order = HumansFirst();
  // The exchange stands first in the condition so that the request is used up even when no human
  // is seated; otherwise it would leak into a later deal.
  if (std::exchange(chopNext_, false) && !order.empty()) GiveNextFourTens(hands, order.front()->id);
  const std::int64_t winner = kind != 0 && !order.empty() ? order.front()->id : 0;
  return std::make_unique<VarOziMatch>(std::move(hands), setup().bet, firstPn, kind, winner);
}

// Works by swapping, so every hand keeps its size and no card appears twice. The Chop hand holds
// no 10, so the swaps leave it as it was dealt.
void VarOziTable::GiveNextFourTens(std::vector<Hand>& hands, std::int64_t uid) {
  const auto at = std::ranges::find(hands, uid, &Hand::uid);
  if (at == hands.end() || hands.size() < 2) return;
  // The hand after the last one is the first: with four hands, index 3 leads to 0.
  const std::size_t next = (static_cast<std::size_t>(at - hands.begin()) + 1) % hands.size();
  // The four 10s go to the next hand, which gives its first other cards in their place; a 10 that nobody was dealt
  // takes the place of one of its cards.
  Cards& receiver = hands[next].cards;
  for (int suit = 0; suit < CARD::kSuitCount; ++suit) {
    const int ten = C(7, suit);
    if (std::ranges::find(receiver, ten) != receiver.end()) continue;
    // Passing over rank 7 keeps the 10s already gathered from being given away again in a later
    // round of the loop.
    const auto given = std::ranges::find_if(receiver, [](int card) { return card / CARD::kSuitCount != 7; });
    if (given == receiver.end()) return;
    bool swapped = false;
    for (Hand& other : hands) {
      const auto held = std::ranges::find(other.cards, ten);
      if (&other.cards == &receiver || held == other.cards.end()) continue;
      std::swap(*held, *given);
      swapped = true;
    }
    // The 10 was left in the undealt cards, so it overwrites the chosen card, which thereby drops
    // out of this match.
    if (!swapped) *given = ten;
  }
}

// After an instant win there is nothing to announce, so no window opens and the result is false.
// Otherwise the window opens and the result is true.
bool VarOziTable::AfterDeal() {
  const auto* match = static_cast<const VarOziMatch*>(this->match());
  if (match->instantWinner() != 0) return false;
  announcing_ = true;
  // A timer left from an earlier deal would close the new window too soon.
  timers.Cancel(announceTimer_);
  announceTimer_ = timers.After(kAnnounceSeconds, [this] { OpenFirstTurn(); });
  if (botsAnnounce_) {
    for (const Hand& hand : match->hands()) {
      const XarnPlayer* player = PlayerOf(hand);
      // A match has one announcer at most, so the loop stops at the first bot whose announcement
      // is accepted.
      if (player && player->IsBot() && Running()->Announce(hand.pn)) {
        Answer(Records::Cmd::AnnouceSam, json::ToValue(Records::Response::VarOziResponseAnnouceSamContent{hand.pn}));
        break;
      }
    }
  }
  return true;
}

void VarOziTable::OpenFirstTurn() {
  // Clearing the flag here shuts out late announcements and makes a second call do nothing, so the
  // first turn is named once per window.
  if (!std::exchange(announcing_, false)) return;
  timers.Cancel(announceTimer_);
  VarOziMatch* match = Running();
  // The match may be gone by the time the timer fires; then there is no turn to name.
  if (!match) return;
  // An announcer leads.
  const int first = match->announcer() != 0 ? match->announcer() : match->firstPn();
  AnnounceTurn(first, true);
}

// The result tells whether the command belongs to this game, not whether it had an effect. An
// announcement that comes late, from someone without a hand, or after another player's is dropped
// silently, and so is a no.
bool VarOziTable::OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value& parameters) {
  if (cmd != Records::Cmd::AnnouceSam) return false;
  const auto answer = Require<Records::Request::VarOziRequestAnnouceSamContent>(parameters);
  VarOziMatch* match = Running();
  if (!hand || !match || !announcing_) return true;
  if (answer.is && match->Announce(hand->pn)) {
    Answer(Records::Cmd::AnnouceSam, json::ToValue(Records::Response::VarOziResponseAnnouceSamContent{hand->pn}));
  }
  return true;
}

std::int64_t VarOziTable::StarterAfterResult() const { return owner() ? owner()->id : -1; }

std::string VarOziTable::ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const {
  const auto* match = static_cast<const VarOziMatch*>(this->match());
  const int autoWin = match->instantWinner() == hand.pn ? match->instantKind() : 0;
  // The same case in which Settlement charges one player for everyone: someone announced and did
  // not come first.
  const bool pays = match->announcer() != 0 && match->announcer() == hand.pn && hand.place != 1;
  const XarnPlayer* player = PlayerOf(hand);
  const int heos = static_cast<int>(std::ranges::count_if(hand.cards, [](int card) { return card / 4 == 12; }));
  // Fields: user id, name, cards, instant win, 2s, fours, player number, place, card count, pays for all, 2s chopped,
  // fours chopped, coins, player id, left, coin change.
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", hand.uid, name, JoinCards(hand.cards, ':'),
                     autoWin, heos, 0, hand.pn, hand.place, hand.cards.size(), pays ? 1 : 0, match->ChoppedBy(hand.pn),
                     0, player ? player->Coins() : 0, hand.uid, player && player->seat == hand.seat ? "false" : "true",
                     change);
}

// A hand without a place yet is sent with pst 0, a finished one with 1. The name is empty when no
// player is found for the hand.
void VarOziTable::ShowRunningMatch(XarnPlayer& player) {
  // A newcomer learns who plays; the hands and the table stay the players' own.
  XARN::XarnSLMidGameDataContent mid;
  for (const Hand& hand : match()->hands()) {
    const XarnPlayer* who = PlayerOf(hand);
    mid.mt.push_back({.pn = hand.pn,
                      .uid = hand.uid,
                      .pos = hand.seat,
                      .Name = who ? who->name : "",
                      .pst = hand.place == 0 ? 0 : 1});
  }
  player.Push(XARN::XarnCommandKey::CMDGameData, json::ToValue(mid));
}

// Without a running match only iem is set. Otherwise the returning player gets the table, the
// turn, the time left and the announcer, which is 0 when nobody has announced.
void VarOziTable::OnRestore(XarnPlayer& player) {
  Records::Response::XarnSLRecContent record;
  const auto* match = static_cast<const VarOziMatch*>(this->match());
  if (!InMatch() || !match) {
    record.iem = true;
  } else {
    for (const Hand& hand : match->hands()) {
      const XarnPlayer* who = PlayerOf(hand);
      record.mt.push_back({.pn = hand.pn,
                           .uid = hand.uid,
                           .pos = hand.seat,
                           .Name = who ? who->name : "",
                           .nuc = static_cast<int>(hand.cards.size()),
                           .pst = hand.place == 0 ? 0 : 1});
      // Only the player's own cards are sent; the other hands are known by their card counts
      // alone.
      if (hand.uid == player.id) record.c = hand.cards;
    }
    record.cpn = match->turnPn();
    record.ldc = match->table();
    record.ppn = match->tablePn();
    record.to = TurnMillisecondsLeft();
    record.hus = match->announcer();
  }
  player.Push(XARN::XarnCommandKey::CMDReconnect, json::ToValue(record));
}

}  // namespace ZUVI::sandbox::varozi
