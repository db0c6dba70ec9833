// The floating camera button: a tap captures the screen, keeps a small copy on the device, flashes the picture and
// asks whether to share it; a shared picture counts for the daily mission of sharing a screenshot. The button can be
// dragged anywhere on the screen, and stays for the whole run.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/tasks/task.h"
#include "framework/notify/element.h"

namespace ZUVI {

class ScreenshotManager : public Element {
 public:
  /// The small copy that is uploaded, whatever the screen's shape.
  static constexpr int kThumbWidth = 160, kThumbHeight = 90;
  static constexpr char kCounterKey[] = "key_id_screenshot";
  static constexpr char _defaultName[] = "Screenshot{0}.png";

  static ScreenshotManager* Instance();

  void onClickCaptureScreen();
  void CaptureScreenshot();
  void onDragButton(Vec2 position);
  void onEndDragButton();

  /// The name of the next capture's file, from the counter that only grows.
  static std::string NextFileName();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  /// The way back from the system's permission request is the end of a pause.
  void OnPause(bool paused) override;

 private:
  Task TakeScreenshot();
  void onSendScreenshotToWS(const std::string& error, const std::string& text);
  void Flash(const Picture& picture);
  void ShowLook(bool capturing);

  std::string base64Image;
  bool canClick = true;
  float halfButtonWidth = 0, halfButtonHeight = 0;
  bool isInProcessAskPermission = false;
  bool needToShowPopup = false;
};

/// The desktop's stand-ins for the social network's dialogs: the player says whom to invite and whether to share.
void AskToInviteLocally(const std::string& message, std::function<void(int picked)> answer);
void AskToShareLocally(const std::string& link, std::function<void(bool shared)> answer);

}  // namespace ZUVI
