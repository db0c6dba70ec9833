// The board of twelve coins: a coin turns over on the face of the tier that the server's value names, cannot be
// picked again once turned, and after a lost round the coins the player left closed turn over at half opacity.
//
// Its node holds "Board/Coins/Coin0" to "Coin11", each a button (tap "OnCoin") with its picture in "Face" and an
// animator whose triggers "mini", "minor", "major" and "grand" play its turn onto that face, and "closed" its return.
#pragma once

#include <vector>

#include "framework/singleton.h"

namespace ZUVI {
class Node;
}

namespace ZUVI::XARN::JACKPOT {

inline constexpr float kRevealedOpacity = 0.5f;

class JackpotGameManager : public SingletonBehaviour<JackpotGameManager> {
 public:
  /// Turns coin `index` over on the face that `value` encodes; a value of no tier, or a coin not on the board, turns
  /// nothing.
  void OpenCardIndex(int index, int value);
  /// The server opened coin `index`: the pick sounds, the coin turns and takes no more taps.
  void ShowResultItemSelected(int index, int value);
  /// The reveal after a lost round: every coin still closed turns over with its value, at half opacity.
  void ShowALlItem(const std::vector<int>& values);
  /// Every coin closed again, at full opacity.
  void ResetBoard();
  bool IsClosed(int index) const;

 private:
  Node* Coin(int index) const;
};

}  // namespace ZUVI::XARN::JACKPOT
