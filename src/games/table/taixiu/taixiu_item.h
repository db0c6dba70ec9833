// A bet spot of the dice table, and the chips that lie on it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::TaiXiu {

/// One chip: a bet or a payout of `userID`, of chip kind `indexType`.
class TaiXiuPhinh : public Component {
 public:
  void Read(const Markup& markup);
  void updateCoinOfPhinh(std::int64_t coin);

  std::int64_t userID = 0;
  int indexType = 0;
};

class TaiXiuItem : public Component {
 public:
  struct Put {
    int id = 0;  ///< The spot's `cid`.
  };

  void Read(const Markup& markup);

  /// A tap: sends the stake as a bet on this spot while betting is open.
  void StatusSelected();
  void UpdateStatusSelected();
  void UpdateStatusWin();
  void ResetItem();
  /// Where a chip lands on the spot, in the coordinates of its chips' parent.
  Vec3 returnRanPos() const;
  void AddCoinImageToList(TaiXiuPhinh& chip) { listCoinOnItem.emplace_back(&chip); }
  /// The chips that still lie here.
  std::vector<Ref<TaiXiuPhinh>> Chips() const;

  /// Sends the chips to the bank, and destroys them when they arrive.
  void CollectCoins();
  /// Sends each chip to its owner, and destroys it when it arrives.
  void DelayCollectCoinWin();
  /// Destroys what lies here, and the chips on their way here.
  void ClearChips();

  std::int64_t CoinBetOFYou() const { return coinBetOfYou_; }
  void SetCoinBetOFYou(std::int64_t coin);
  std::int64_t TotalCoin() const { return totalCoinBet_; }
  void SetTotalCoin(std::int64_t coin);

  Node& parentContainCoins() const { return node().At("Coins"); }
  /// Where chips fly, above every page of spots, so that none is cut off on its way.
  Node& parentCoinCollect() const;

  Put put;
  bool keyChooseItem = false;
  bool keyCoCuoc = false;
  std::vector<Ref<TaiXiuPhinh>> listCoinOnItem;

 private:
  void OnCreated() override;
  void ShowLook(const char* look);

  std::int64_t coinBetOfYou_ = 0;
  std::int64_t totalCoinBet_ = 0;
};

}  // namespace ZUVI::XARN::TaiXiu
