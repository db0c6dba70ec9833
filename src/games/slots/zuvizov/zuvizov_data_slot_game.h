// The last records of the ZuvIzov server, and the reels of the last spin as symbols.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "framework/singleton.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovDataSlotGame : public SingletonBehaviour<ZuvIzovDataSlotGame> {
 public:
  void UpdateDataApplyFirstSlot(const ZuvIzovApplyFirstSlotInfoContent& record);
  /// False, keeping what it had, for a result whose reels cannot be read.
  bool UpdateDataSpinResult(const ZuvIzovSpinSlotResultContent& record, Random& random);
  void UpdateResultChooseTypeFreeSpin(const ZuvIzovTypeChooseFreeSpinResultContent& record);
  void UpdateResultChooseItemMiniGame(const ZuvIzovChooseItemMiniGameResultContent& record);

  /// The final and the raw symbol of a reel and row, top first.
  int GetItemFromData(int column, int row) const { return boards.final.At(column, row); }
  int GetItemRawFromData(int column, int row) const { return boards.raw.At(column, row); }

  ZuvIzovApplyFirstSlotInfoContent applyFirstSlotInfo;
  bool hasFirstSlotInfo = false;
  ZuvIzovSpinSlotResultContent spinResult;
  SpinBoards boards{SLOTS::Board(kReels, kRows), SLOTS::Board(kReels, kRows)};
  ZuvIzovChooseItemMiniGameResultContent miniGameResult;
  ZuvIzovTypeChooseFreeSpinResultContent freeSpinTypeResult;
  int scatterItemCount = 0;
  int freeSpinCount = 0;
  std::int64_t coinWin = 0;
};

}  // namespace ZUVI::XARN::ZUVIZOV
