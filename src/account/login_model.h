// Login state shared by the login, the after-login fetch, the keep-alive and the lobby's features.
#pragma once

#include <string>

#include "framework/notify/args.h"
#include "net/author_manager.h"
#include "session/session.h"

namespace ZUVI {

class LoginModel : public LoginProgress {
 public:
  /// The saved credentials: the password only as what the logins send of it.
  static inline std::string username;
  static inline PasswordProof pass = PasswordProof::Of("");
  static inline bool inited = false;
  /// From the start of a login's after-login fetch until that fetch is over.
  static inline bool isLoginFirst = true;

  bool isJustMissForcus = false;
  std::string tmpUserName, tmpPass;
  /// Run once after the next successful login; hiding the login popup drops it.
  std::function<void(const Args&)> callbackLoginOK;
  Args paramscallbackLoginOK;
  bool isViewShow = false;
  bool justRegisterface = false;
  /// What the player asked for while that login was under way; it runs once the login has succeeded.
  Action afterSignIn;

  // Set by the features that the after-login fetch waits on.
  bool GetUserBaseInfo_CallAPIBase = false, GetUserBaseInfo_CallAPIFull = false, EventLobby_CallAPI = false,
       Inventory_CallAPI = false, GetVipData = false, Push_CallAPIGetLocalMessage = false,
       BotPanel_UpdateInfoGetReward = false, TutorialQelo_GetServerStat = false, TutorialQelo_GetRewardServer = false,
       LuckyWheel_Close = false;
  /// The daily wheel is on screen, from its fetch until it closes. The login's queue goes on after a while without
  /// it, but its event banners wait for the wheel to close rather than open over it.
  bool LuckyWheel_isShowing = false;
  /// The lobby's events' reward popup is on screen, from their fetch until it closes; the first-run tutorial starts
  /// a little after it has gone, so that the popup is seen, and claimed, first.
  bool EventLobby_isHaveShowPopup = false;

  void ResetAll() {
    isCallLogin = false;
    callbackLoginOK = {};
    paramscallbackLoginOK = {};
    isLoginFirst = true;
  }
};

/// How the player last chose to log in, kept under "tl".
enum class LoginKind { None = 0, Account = 1, Social = 2, QuickPlay = 3 };

}  // namespace ZUVI
