// The melds of Phom: three or four of a kind, and runs of one suit in which the Ace is low.
#pragma once

#include <optional>

#include "cardrules/card.h"

namespace ZUVI::CARD::PHOM {

enum class Rank { _Ace, _2, _3, _4, _5, _6, _7, _8, _9, _10, _Jack, _Queen, _King };
using Card = GameCard<Rank>;

/// The searches give nothing for a hand with a repeated or unknown card. They list the sets first, then the runs.
struct PhomUtils {
  /// Appends `card` to `hand`, where it stays, and lists the melds of three that hold it.
  static std::optional<Combinations> GetContain(int card, Cards& hand);
  /// The longest melds that can be laid down. A card may stand both in a set and in a run.
  static std::optional<Combinations> GetContainHaPhom(const Cards& hand);
  /// The cards are all different and of one suit.
  static bool CheckThung(const Cards& cards);
};

}  // namespace ZUVI::CARD::PHOM
