// The panel where the own player arranges the thirteen dealt cards into a top row of three and a middle and a bottom
// row of five: a card dragged onto another changes places with it, a button swaps the middle and bottom rows, and a
// suggestion of the server's lays all thirteen. Every change goes to the server as the whole order; the panel judges
// nothing itself.
//
//   <node name="_arrange" script="RazOvurSwapCards"><node name="Cards"/> ... </node>
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cardrules/card.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI::XARN::RazOvur {

class RazOvurSwapCards : public Component {
 public:
  /// Where a change of the order goes: the new order and the swap counter before the send.
  std::function<void(const CARD::Cards& order, int countSwap)> onChanged;

  /// The dealt hand, or the order a resumed session had: sends nothing.
  void UpdateCardFromDataDealCard(const CARD::Cards& cards);
  /// Lays a suggestion and sends it.
  void ApplyOrder(const CARD::Cards& cards);
  /// The middle and bottom rows change places; sent.
  void ButtonDoibai();
  void ShowCards(bool shown);
  /// The next deal counts its swaps from 1 again.
  void ResetCount() { countSwap_ = 1; }

  const CARD::Cards& getListCardId() const { return cards_; }
  CARD::Cards GetlistIdChiTop() const { return {cards_.begin(), cards_.begin() + 3}; }
  CARD::Cards GetListIdChiMid() const { return {cards_.begin() + 3, cards_.begin() + 8}; }
  CARD::Cards GetListIdChiBot() const { return {cards_.begin() + 8, cards_.end()}; }
  int countSwap() const { return countSwap_; }

  /// Where position `index` rests: three rows, the top one of three.
  static Vec3 AnchorOf(int index);

 private:
  void OnCreated() override;
  /// The thirteen card objects, made once, when the panel is first used or comes into being.
  void EnsureViews();
  void Lay(int index, bool moving);
  void Send();
  int PositionOf(const Node& view) const;
  /// The panel's card under a point of the screen, other than the dragged one; -1 for none.
  int CardUnder(Vec2 point) const;
  void Highlight(int index);

  std::array<Ref<Node>, 13> views_;
  /// The card index at each position.
  CARD::Cards cards_ = CARD::Cards(13, -1);
  int countSwap_ = 1;
  int dragged_ = -1;
  int target_ = -1;
};

}  // namespace ZUVI::XARN::RazOvur
