// ZuvIzov's network spine: the handlers of its commands and the requests it sends. What the adapter's events lead to
// is the kit screen's.
#pragma once

#include <cstdint>

#include "framework/singleton.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/zuvizov/rules/records.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovSlotHandleMessage : public SingletonBehaviour<ZuvIzovSlotHandleMessage> {
 public:
  void RequestSpin(std::int64_t bm, int ddc);
  void RequestChooseFreeSpin(int index);
  void RequestChooseItemMiniGame(int indexItem);

  SLOTS::SlotSession& session() const;

 private:
  void OnInstanceCreated() override;

  void onZuvIzovApplyFirstSlotInfo(const ZuvIzovApplyFirstSlotInfoContent& record);
  void onZuvIzovSpinSlotResult(const ZuvIzovSpinSlotResultContent& record);
  void onZuvIzovChooseTypeFreeSpin(const ZuvIzovTypeChooseFreeSpinResultContent& record);
  void onZuvIzovChooseItemMiniGameResult(const ZuvIzovChooseItemMiniGameResultContent& record);
  void onZuvIzovVinhDanhResult(const ZuvIzovVinhDanhResultContent& record);
};

}  // namespace ZUVI::XARN::ZUVIZOV
