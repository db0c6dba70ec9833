// How a machine's scene starts: the loading panel until the adapter's login (the host takes the player back when none
// comes), the intro if the machine has one, the wait for the player's name, and after the intro's Play the check of
// the least coins and the server's first info, with which a series that the server still holds goes on. Between Play
// and that, the machine is not the player's: a spin tapped then would race the series that the first info brings back,
// and goes out once it is known that none came back. Offline no first info comes: the machine is the player's as soon
// as the start panel has gone.
//
// Its node holds the panels "Loading", "Intro" (with a button bound to "OnIntroPlay") and "StartGame".
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class SlotSession;

/// What follows when the adapter's login does not come in time.
enum class NoLogin {
  Exit,   ///< Back to the host, as disconnected.
  Popup,  ///< The machine says so (`StartUpHooks::noLogin`), and its popup leads out.
  Stay    ///< Nothing: the machine waits on with the loading panel gone.
};

struct StartUpProfile {
  bool intro = true;
  bool waitsForName = true;  ///< The player's name comes before the machine is his.
  NoLogin noLogin = NoLogin::Exit;
  double loginSeconds = 20;
  double startSeconds = 1;       ///< The "good luck" panel after Play...
  std::string startSound;        ///< ...and the sound it comes with; none when empty.
  double firstInfoSeconds = 10;  ///< How long the first info may come after Play.
};

struct StartUpHooks {
  std::function<void()> loggedIn;  ///< The bet and the music, while the intro shows.
  std::function<void()> named;     ///< The player's name has come: the labels and counters.
  std::function<void()> play;      ///< Play was tapped: the least coins are checked.
  std::function<bool()> hasFirstInfo;
  std::function<void()> resume;   ///< The first info has come: a series it holds goes on.
  std::function<void()> ready;    ///< After `resume`, or when no first info comes: the machine is the player's.
  std::function<void()> noLogin;  ///< The popup of `NoLogin::Popup`.
};

class SlotStartUp : public Component {
 public:
  void Setup(StartUpProfile profile, StartUpHooks hooks, SlotSession& session);
  void OnIntroPlay();

 private:
  void OnStarted() override;
  Task Start();
  Task Restore();

  StartUpProfile profile_;
  StartUpHooks hooks_;
  SlotSession* session_ = nullptr;
};

}  // namespace ZUVI::SLOTS
