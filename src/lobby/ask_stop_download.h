// The question a tap on another room or game asks while a download runs.
#pragma once

#include "base/guard.h"

namespace ZUVI {

/// "Continue" only closes the question; "Stop" stops every download, runs `stopped` and closes all popups.
void AskStopDownload(Action stopped);

}  // namespace ZUVI
