// Poker's best-hand guide: the ten hands from the royal flush down, each with five example cards; during a hand the
// own best hand takes its row, ordered for its type, with the cards that make it lit.
#include "engine/ui/ui.h"
#include "games/cards/poker/poker_room_manager.h"

namespace ZUVI::XARN::Poker {
namespace {

constexpr int kRows = 10;
/// Royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two pairs, a pair, a
/// high card.
constexpr int kExamples[kRows][5] = {
    {51, 47, 43, 39, 35}, {28, 24, 20, 16, 12}, {44, 45, 46, 47, 0}, {40, 41, 42, 28, 29}, {50, 38, 26, 18, 6},
    {32, 30, 25, 23, 16}, {20, 21, 22, 47, 1},  {36, 38, 9, 11, 48}, {32, 35, 49, 26, 4},  {51, 42, 29, 16, 3}};

std::string Row(int row) { return "Guide/_box/_rows/Row" + std::to_string(row); }

}  // namespace

void PokerRoomManager::BindGuide() {
  Node& table = node().At("Table");
  OnTap(table, "_btnGuide", this, [this] {
    room_->Click();
    Node& guide = node().At("Table/Guide");
    guide.SetActive(!guide.active());
    if (guide.active()) guide.MoveToFront();
  });
  OnTap(table, "Guide/_shade", this, [this] { SetVisible(node().At("Table"), "Guide", false); });
  table.At("Guide").SetActive(false);
}

void PokerRoomManager::ResetGuide() {
  Node& table = node().At("Table");
  for (int row = 0; row < kRows; ++row) {
    for (int k = 0; k < 5; ++k) {
      SetPicture(table, Row(row) + "/_cards/C" + std::to_string(k), "bet_card_" + std::to_string(kExamples[row][k]));
      SetVisible(table, Row(row) + "/_cards/C" + std::to_string(k) + "/H" + std::to_string(k), false);
    }
    SetVisible(table, Row(row) + "/_lit", row == kRows - 1);
  }
}

void PokerRoomManager::ShowGuide(int type, const std::vector<int>& fromHand, const std::vector<int>& fromTable) {
  // The cards lit for the hand before go out, also when the server names no hand the guide knows.
  Node& table = node().At("Table");
  for (int other = 0; other < kRows; ++other) {
    for (int k = 0; k < 5; ++k) {
      SetVisible(table, Row(other) + "/_cards/C" + std::to_string(k) + "/H" + std::to_string(k), false);
    }
  }
  const int row = GuideRow(type);
  if (row < 0) return;
  std::vector<int> cards = fromHand;
  cards.insert(cards.end(), fromTable.begin(), fromTable.end());
  if (cards.size() > 5) cards.resize(5);
  const GuideCards guide = GuideCardsFor(type, cards);
  for (int k = 0; k < static_cast<int>(guide.cards.size()); ++k) {
    SetPicture(table, Row(row) + "/_cards/C" + std::to_string(k), "bet_card_" + std::to_string(guide.cards[k]));
  }
  for (int k = 0; k < guide.made; ++k) {
    SetVisible(table, Row(row) + "/_cards/C" + std::to_string(k) + "/H" + std::to_string(k), true);
  }
  for (int other = 0; other < kRows; ++other) SetVisible(table, Row(other) + "/_lit", other == row);
}

}  // namespace ZUVI::XARN::Poker
