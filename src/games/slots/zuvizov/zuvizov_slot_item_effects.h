// How a symbol on the reels shows that it won: its light frame and its animation, named after the symbol.
#pragma once

namespace ZUVI {
class Node;
}

namespace ZUVI::XARN::ZUVIZOV {

struct ZuvIzovSlotItemEffects {
  /// A winning line's cell: animated, and framed unless it is a wild or a scatter.
  static void HighlightEffect(Node& cell, int symbol);
  /// Animated without the frame: scatters, heroes and jackpot bows.
  static void HighlightWithoutBox(Node& cell, int symbol);
  static void UnHighlight(Node& cell);
};

}  // namespace ZUVI::XARN::ZUVIZOV
