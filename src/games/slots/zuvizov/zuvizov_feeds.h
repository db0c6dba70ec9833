// ZuvIzov's winners' feed, chat and news strip, on the kit's feeds: its texts for each kind of win.
#pragma once

#include <string>

#include "framework/singleton.h"
#include "games/slots/zuvizov/rules/records.h"

namespace ZUVI::SLOTS {
class SlotFeeds;
}

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovFeeds : public SingletonBehaviour<ZuvIzovFeeds> {
 public:
  void OnReceivedVinhDanh(const ZuvIzovVinhDanhResultContent& record);

 private:
  void OnInstanceCreated() override;
  SLOTS::SlotFeeds& feeds() const;
};

}  // namespace ZUVI::XARN::ZUVIZOV
