/*
 * Keeps a row of buttons in step with the last state given and turns presses into selections for a
 * callback. Until Bind supplies the row, Update does nothing. Update stores the state it shows,
 * and Press reads that stored state, so a button works on the hand it was shown for.
 */
#include "games/cards/bigtwo/big_two_card_type_manager.h"

#include <algorithm>
#include <string>

#include "engine/ui/ui.h"

namespace ZUVI::XARN::BigTwo {
namespace {

using CARD::BIGTWO::CardType;

std::string ButtonOf(int type) { return "_btnType" + std::to_string(type); }

}  // namespace

void BigTwoCardTypeManager::Bind(Node& row, const Object* owner, std::function<void(const CARD::Cards&)> select) {
  row_ = row;
  select_ = std::move(select);
  for (int type = static_cast<int>(CardType::CARD_PAIR); type < CARD::BIGTWO::kHandTypeCount; ++type) {
    OnTap(row, ButtonOf(type), owner, [this, type] { Press(static_cast<CardType>(type)); });
  }
  OnTap(row, ButtonOf(0), owner, [this] { select_({}); });
  RemoveAllButtonCardType();
}

void BigTwoCardTypeManager::RemoveAllButtonCardType() {
  selection_.Reset();
  built_ = false;
  state_ = {};
  if (!row_) return;
  for (int type = 0; type < CARD::BIGTWO::kHandTypeCount; ++type) {
    if (type != static_cast<int>(CardType::CARD_SINGLE)) SetVisible(*row_, ButtonOf(type), false);
  }
}

void BigTwoCardTypeManager::Update(const State& state, bool selected) {
  if (!row_) return;
  if (state != state_ || !built_) {
    // This also empties `state_`, so the new state must be stored after it.
    RemoveAllButtonCardType();
    state_ = state;
    built_ = true;
    if (state.offered) {
      const auto types = state.leading ? CARD::BIGTWO::LeadButtonTypes(state.hand)
                                       : CARD::BIGTWO::FollowButtonTypes(state.hand, state.table);
      for (const CardType type : types) SetVisible(*row_, ButtonOf(static_cast<int>(type)), true);
    }
  }
  // Kept outside the rebuild, since the selection can change while the hand and the table stay the
  // same.
  SetVisible(*row_, ButtonOf(0), state_.offered && selected);
}

void BigTwoCardTypeManager::Press(CardType type) {
  select_(selection_.Press(type, state_.hand, state_.table, state_.leading));
}

}  // namespace ZUVI::XARN::BigTwo
