#include "games/cards/poker/poker_rules.h"

#include <algorithm>

namespace ZUVI::XARN::Poker {

Chooser ChooserFor(std::int64_t call, std::int64_t bet, std::int64_t money) {
  Chooser chooser{.min = call > 0 ? 2 * call : bet, .max = std::max<std::int64_t>(0, money)};
  chooser.min = std::min(chooser.min, chooser.max);
  return chooser;
}

std::int64_t PotAmount(PotShare share, std::int64_t pot, Chooser chooser) {
  std::int64_t amount = 0;
  switch (share) {
    case PotShare::Half: amount = std::max(pot / 2, chooser.min); break;
    case PotShare::ThreeQuarters: amount = std::max(pot * 3 / 4, chooser.min); break;
    case PotShare::Whole: amount = pot; break;
    case PotShare::AllIn: amount = chooser.max; break;
  }
  // The pot can hold more than the table money: the raise is all of it then.
  return std::min(amount, chooser.max);
}

std::int64_t MultipleAmount(int times, Chooser chooser) { return std::min(times * chooser.min, chooser.max); }

TurnMove MoveFor(Preselect chosen, const Response::RoundInfoContent& round, std::int64_t call, std::int64_t money) {
  switch (chosen) {
    case Preselect::None: return TurnMove::None;
    case Preselect::Fold: return TurnMove::Fold;
    case Preselect::CheckOrFold: return round.icch ? TurnMove::Check : TurnMove::Fold;
    case Preselect::Check: return round.icch ? TurnMove::Check : TurnMove::Buttons;
    case Preselect::Call: return round.iccl ? TurnMove::Call : TurnMove::Buttons;
    case Preselect::CallAny:
      if (round.icch) return TurnMove::Check;
      return call < money ? TurnMove::Call : TurnMove::AllIn;
    case Preselect::AllIn: return round.icr ? TurnMove::AllIn : TurnMove::None;
  }
  return TurnMove::None;
}

std::string HandKey(int type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 12: return "key_poker_card_type_" + std::to_string(type);
    case 5:
    case 6: return "key_poker_card_type_5";
    case 10:
    case 11: return "key_poker_card_type_10";
    default: return "";
  }
}

}  // namespace ZUVI::XARN::Poker
