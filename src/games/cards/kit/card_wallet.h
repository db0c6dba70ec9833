// The own money at a card table: the balance, what the last match won or lost, and the table's bet. The balance
// follows the server's, the settled figure from a result's first frame on, while the win counts down to nothing.
//
//   <use piece="card_wallet" keys="key_phom_room_info_user" pos="505 -308"/>   _txtUserCurrentCoin, _txtUserWinCoin,
//                                                                              _txtUserBetCoin and their titles
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI::CARDS {

/// How a result's count runs.
struct WalletCount {
  /// From the result to the start of the win's count, so that the seats' marks are seen first.
  float delay = 3.0f;
  float seconds = 1.0f;
  /// A loss shows as well as a win; otherwise the win line counts only a gain and keeps its figure for a loss.
  bool showsLoss = true;
};

class CardWallet : public Component {
 public:
  /// A table joined: its bet, no win yet, and the balance.
  void Show(std::int64_t bet);
  /// A result: the settled balance and the win or loss at once, then the win's count to nothing.
  void Count(std::int64_t won, const WalletCount& count = {});
  bool IsCounting() const;

 private:
  void OnUpdate() override;
};

}  // namespace ZUVI::CARDS
