// The row of hand-type buttons under the own hand: one for each type that the own player may lead, or that beats
// the play on the table, and the button that puts every card back down. Each press selects the next combination.
//
//   <node name="_types"><button name="_btnType2"/> ... <button name="_btnType8"/><button name="_btnType0"/></node>
#pragma once

#include <functional>

#include "cardrules/big_two_hand_types.h"
#include "engine/scene/node.h"

namespace ZUVI::XARN::BigTwo {

class BigTwoCardTypeManager {
 public:
  /// What the row shows: the own hand, what lies on the table (empty while the own player leads), and whether a row
  /// is offered at all.
  struct State {
    CARD::Cards hand;
    CARD::Cards table;
    bool leading = false;
    bool offered = false;

    bool operator==(const State&) const = default;
  };

  /// `select` takes the cards that a press chose; empty for none.
  void Bind(Node& row, const Object* owner, std::function<void(const CARD::Cards&)> select);
  /// Builds the row again when what it shows has changed since the last call, with every button at its first
  /// combination; the reset button shows while `selected`.
  void Update(const State& state, bool selected);
  void RemoveAllButtonCardType();

 private:
  void Press(CARD::BIGTWO::CardType type);

  Ref<Node> row_;
  std::function<void(const CARD::Cards&)> select_;
  State state_;
  bool built_ = false;
  CARD::BIGTWO::HandTypeSelection selection_;
};

}  // namespace ZUVI::XARN::BigTwo
