/*
 * Reads the stored tutorial progress, where a 0 counts as no checkpoint.
 */
#include "lobby/tutorial/tut_checkpoint.h"

#include "framework/duv_ez.h"

namespace ZUVI {

int LastTutorialCheckpoint() {
  const int stored = DuvEz::Instance().GetData<int>(DuvEz::kTutorialProgressKey);
  return stored == 0 ? -1 : stored;
}

}  // namespace ZUVI
