// What a developer puts in a scene to measure it, or to switch features of the lobby and the fish rooms while testing.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::tools {

/// Shows the frames a second, measured every `frequency` seconds of real time, on the first text at or below its node.
/// It stays through scene changes, so give it a canvas of its own:
///   <canvas script="FPSCounter" frequency="0.5" order="40"><text/></canvas>
/// The card games' scenes know it as BaccaratFPSCounter, RazOvurFPSCounter and PhomFPSCounter.
class FPSCounter : public Component {
 public:
  void Read(const Markup& markup);

  int FramesPerSec() const { return frames_per_sec_; }
  void FramesPerSec(int value);

 private:
  void OnStarted() override;
  Task Measure();

  float frequency_ = 0.5f;
  int frames_per_sec_ = 0;
};

/// Asks the device for a report of its memory every 31 frames, and keeps the screen awake.
class StatProfiler : public Component {
 public:
  int reports() const { return reports_; }

 private:
  void OnStarted() override;
  void OnUpdate() override;

  float frames_ = 0;
  int reports_ = 0;
};

/// The switch panel, which stays through scene changes on a canvas of its own: three lists of switches for the lobby,
/// the 2D and the 3D rooms, each shown by its own button.
class ToolTest : public Component {
 public:
  enum Flag {
    keyToggleLobby_ShowAllSlots,
    keyToggleLobby_Shop,
    keyTogglelobby_Bag,
    keyTogglelobby_Achievemet,
    keyTogglelobby_userInfo,
    keyTtoggleDuvEz2D_OneShotFish,
    keytoggleDuvEz2D_OpenAllSkill,
    keytoggleDuvEz2D_OpenAllGun,
    keytoggleTarnix_OneShotFish,
    keytoggletarnix_OpenAllSkill,
    keytoggleTarnix_OpenAllGun,
    kFlagCount
  };

  /// The one in the loaded scenes, or null.
  static ToolTest* Instance();

  void OpenTool();
  void CloseTool();
  void buttonShowListToolLobby() { Flip(listToolLobby_, keyCheckShowLobbyTool_); }
  void ShowHideListCheckDuvEz2D() { Flip(listToolDuvEz2D_, keyCheckShow2DTool_); }
  void ShowHideListChecktarnix() { Flip(listToolTarnix_, keyCheckShow3DTool_); }

  bool flag(Flag which) const { return flags_[which]; }

 private:
  void OnCreated() override;
  void Flip(const char* list, bool& shown);
  void Copy(Flag which, const std::string& toggle);

  /// Anywhere below the panel.
  static constexpr const char* listToolLobby_ = "listToolLobby";
  static constexpr const char* listToolDuvEz2D_ = "listToolDuvEz2D";
  static constexpr const char* listToolTarnix_ = "listToolTarnix";
  bool keyCheckShowLobbyTool_ = false;
  bool keyCheckShow2DTool_ = false;
  bool keyCheckShow3DTool_ = false;
  std::array<bool, kFlagCount> flags_{};
};

/// Shows the shop's answer from the web service on the text of its node, through the Khmer substitution.
class TestUI : public Component {
  void OnStarted() override;
};

/// Lets the back key leave a card, table or slot game for the lobby.
class UIHandleTest : public Component {
  void OnUpdate() override;
};

/// `NavigateTo(level)` loads the scene of that place in the build order.
class Navigator : public Component {
 public:
  static void NavigateTo(int level);
};

}  // namespace ZUVI::tools
