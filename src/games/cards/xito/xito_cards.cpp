// XiTo's cards on the desk: the deal of two cards to every player and of each card after, the own card turned down
// that the player looks at for three seconds, and the hands marked at the show-down.
#include <algorithm>

#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/xito/xito_room_manager.h"

namespace ZUVI::XARN::XiTo {
namespace {

constexpr float kBetweenCards = 0.25f;
constexpr float kAfterFirstDeal = 0.5f;
constexpr float kAfterNextDeal = 1.0f;
constexpr float kPeekSeconds = 3;
constexpr char kPeekTask[] = "peek";

}  // namespace

// Each pass asks for the place again, because a player's seat can change during the waits. The
// walk over cards_ spans those waits too, so ResetMatch stops this task before it clears the map.
Task XiToRoomManager::FirstDeal() {
  dealing_ = true;
  // Round the table from place 0: the cards turned down first, then the first face-up card.
  for (int slot = 0; slot < 2; ++slot) {
    for (int place = 0; place < CARDS::BETTING::FivePlaceDesk::kPlaces; ++place) {
      // The rows are found by player number, so this scan picks the one at the current place. A
      // player without a seat has place -1 and matches none.
      for (const auto& [pn, row] : cards_) {
        if (PlaceOf(pn) != place || row.size() <= static_cast<std::size_t>(slot)) continue;
        desk_->Deal(place, slot, row[slot]);
        co_await Seconds(kBetweenCards);
      }
    }
  }
  co_await Seconds(kAfterFirstDeal);
  dealing_ = false;
  ShowPeek(OwnPn() > 0 && ownDown_ >= 0);
}

Task XiToRoomManager::NextDeals() {
  while (!nextDeals_.empty()) {
    // The deal before it, or cards moving to seats that just turned, go first.
    while (dealing_) co_await Seconds(0.5f);
    // Waiting hands control back, so the queue is looked at again: front() on an empty one is
    // undefined.
    if (nextDeals_.empty()) co_return;
    dealing_ = true;
    // Copied and popped before any wait, so a record that OnNextCard queues meanwhile cannot
    // disturb the deal being walked.
    const NextDeal deal = nextDeals_.front();
    nextDeals_.pop_front();
    for (int place = 0; place < CARDS::BETTING::FivePlaceDesk::kPlaces; ++place) {
      for (const auto& [pn, slot] : deal) {
        const auto row = cards_.find(pn);
        if (PlaceOf(pn) != place || row == cards_.end() || row->second.size() <= static_cast<std::size_t>(slot)) {
          continue;
        }
        desk_->Deal(place, slot, row->second[slot]);
        co_await Seconds(kBetweenCards);
      }
    }
    co_await Seconds(kAfterNextDeal);
    dealing_ = false;
  }
}

// Rebuilds the desk from cards_, which also holds cards received but not yet dealt.
void XiToRoomManager::LayAll(bool fly) {
  desk_->Clear();
  for (const auto& [pn, row] : cards_) {
    const int place = PlaceOf(pn);
    if (place < 0) continue;
    for (std::size_t slot = 0; slot < row.size(); ++slot) {
      int card = row[slot];
      // After a fresh deal the own row keeps kBack in slot 0 and the real card is in ownDown_, so
      // a card already turned up must be taken from there.
      if (slot == 0 && pn == OwnPn() && ownFaceUp_ && ownDown_ >= 0) card = ownDown_;
      fly ? desk_->Deal(place, static_cast<int>(slot), card) : desk_->Lay(place, static_cast<int>(slot), card);
    }
    if (folded_.contains(pn)) desk_->Grey(place);
  }
}

void XiToRoomManager::ShowPeek(bool shown) {
  Node& table = node().At("Table");
  SetVisible(table, "_peek", shown);
  if (!shown) return;
  SetInteractable(table, "_peek/_btnRotateCard", !flipping_);
  SetVisible(table, "_peek/_highlight", !ownFaceUp_ && !flipping_);
  SetText(table, "_peek/_btnRotateCard", Tr(ownFaceUp_ ? "key_xito_hide_card" : "key_xito_open_card"));
}

void XiToRoomManager::Peek() {
  if (ownFaceUp_ || OwnPn() < 1) return;
  room_->Click();
  TurnOwnCard();
  Stop(kPeekTask);
  After(
      kPeekSeconds,
      [this] {
        // The card may be down again by now, as after ResetMatch, and a blind turn would open it.
        if (ownFaceUp_) TurnOwnCard();
      },
      kPeekTask);
}

void XiToRoomManager::TurnOwnCard() {
  if (!room_->ownUserSeated() || ownDown_ < 0 || (flipping_ && room_->endGame())) return;
  // ownDown_ is set as soon as the deal is told, before the card has reached the desk.
  if (desk_->CardAt(0, 0) < 0) return;
  flipping_ = true;
  const bool toFace = !ownFaceUp_;
  SetText(node().At("Table"), "_peek/_btnRotateCard", Tr(toFace ? "key_xito_hide_card" : "key_xito_open_card"));
  SetVisible(node().At("Table"), "_peek/_highlight", false);
  SetInteractable(node().At("Table"), "_peek/_btnRotateCard", false);
  desk_->Flip(0, 0, toFace ? ownDown_ : kBack, [this, toFace] {
    // The state changes only when the flip ends, so ShowPeek then enables the button with the
    // right word.
    flipping_ = false;
    ownFaceUp_ = toFace;
    // Once the hand is over, turning the card down also closes the peek.
    ShowPeek(!room_->endGame() || toFace);
  });
}

void XiToRoomManager::MarkHand(int pn, CardType type) {
  const int place = PlaceOf(pn);
  const auto row = cards_.find(pn);
  if (place < 0 || row == cards_.end()) return;
  std::vector<int> ranks;
  // Four consecutive card numbers share a rank: 20 to 23 all give 5.
  for (const int card : row->second) ranks.push_back(card / 4);
  const std::vector<int> marked = MarkedRanks(type, ranks);
  if (marked.empty()) return;
  for (int slot = 0; slot < static_cast<int>(row->second.size()) && slot < 5; ++slot) {
    if (std::ranges::find(marked, row->second[slot] / 4) != marked.end()) {
      desk_->Raise(place, slot);
    } else {
      desk_->Grey(place, slot);
    }
  }
}

}  // namespace ZUVI::XARN::XiTo
