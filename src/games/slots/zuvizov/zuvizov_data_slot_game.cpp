/*
 * Stores each server record as it arrives; the first info, a spin result and a granted choice all
 * overwrite the same freeSpinCount, so it holds the latest word on the spins left.
 */
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"

#include "base/log.h"
#include "engine/content/script.h"

namespace ZUVI::XARN::ZUVIZOV {

void ZuvIzovDataSlotGame::UpdateDataApplyFirstSlot(const ZuvIzovApplyFirstSlotInfoContent& record) {
  applyFirstSlotInfo = record;
  hasFirstSlotInfo = true;
  freeSpinCount = record.ifs.fs;
}

bool ZuvIzovDataSlotGame::UpdateDataSpinResult(const ZuvIzovSpinSlotResultContent& record, Random& random) {
  std::optional<SpinBoards> read = ReadSpinBoards(record, random);
  // The reels are read into a local first, so a refused record changes no field. A negative count
  // of free spins is refused too.
  if (!read || record.fs < 0) {
    Log::Warn("Dropped a ZuvIzov spin result whose reels name no symbols: {}", json::Serialize(record));
    return false;
  }
  spinResult = record;
  boards = std::move(*read);
  scatterItemCount = record.scl;
  freeSpinCount = record.fs;
  coinWin = record.c;
  return true;
}

void ZuvIzovDataSlotGame::UpdateResultChooseTypeFreeSpin(const ZuvIzovTypeChooseFreeSpinResultContent& record) {
  freeSpinTypeResult = record;
  freeSpinCount = record.fs;
}

void ZuvIzovDataSlotGame::UpdateResultChooseItemMiniGame(const ZuvIzovChooseItemMiniGameResultContent& record) {
  miniGameResult = record;
}

ZUVI_SCRIPT(ZuvIzovDataSlotGame)

}  // namespace ZUVI::XARN::ZUVIZOV
