// The ids of the first-run tutorial's checkpoints, and of the older checkpoint tutorial's. Views register their
// buttons under them; the web service and the games know the numbers.
#pragma once

#include <cstdint>

namespace ZUVI {

enum class TUT_CHECKPOINT : std::int32_t {
  InvalidID = -1,
  FocusGillrun = 101,
  Focus2DNor = 102,
  RoomDuvEz_BackLobby = 103,
  StartTutorial = 104,
  FocusRongVang = 201,
  FocusRongVang_Spin = 202,
  FocusRongVang_BackDuvEz = 203,
  FocusLobby_Event = 301,
  LoginHightLightPolice = 401,
};

enum class TUTORIAL_CHECKPOINT_ID : std::int32_t {
  InvalidID = -1,
  LuckyWheel = 0,
  PopupSettingShow = 1,
  PopupSettingClose = 2,
  OpenSlot = 3,
  SpinSlot = 4,
  BackToLobby = 5,
  ConfirmBackToLobby = 6,
};

/// The last checkpoint that the first-run tutorial reached; -1 while none.
int LastTutorialCheckpoint();

}  // namespace ZUVI
