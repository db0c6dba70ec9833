/*
 * Takes a notice's type from its markup and its text from the caller, and when a self-removing one
 * starts, has its node destroyed after kShowSeconds.
 */
#include "games/table/taixiu/taixiu_notification.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace ZUVI::XARN::TaiXiu {

void TaiXiuNotification::Read(const Markup& markup) { type = markup.Int("type", kSelfRemoving); }

void TaiXiuNotification::SetInfoNotifi(const std::string& info) { SetText(node(), "Text", info); }

void TaiXiuNotification::OnStarted() {
  if (type == kSelfRemoving) node().DestroyAfter(kShowSeconds);
}

ZUVI_SCRIPT(TaiXiuNotification)

}  // namespace ZUVI::XARN::TaiXiu
