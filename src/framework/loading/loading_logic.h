// The one way between scenes after start-up: a loading overlay goes up, the next scene loads behind it, and the overlay
// stays until the new scene says that its objects are ready.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace ZUVI {

class Image;
class ProgressBar;
class Text;

/// The overlay's bar, percentage and note. Its percentage never goes down.
class Loading_UI : public Component {
 public:
  float Value() const { return _valuePercent; }
  void SetValue(float percent);
  /// A start above 0 means a download is awaited: the note says so, and the percentage is written out.
  void Show(float start);
  void UpdateProgress(float percent) { SetValue(percent); }

 private:
  void OnCreated() override;

  float startUI = 0;
  float _valuePercent = 0;
  Ref<ProgressBar> _scrollValue;
  Ref<Image> _scrollSize;
  Ref<Text> _textPercent;
  Ref<Text> _textNote;
};

/// Lives on the persistent node "ZUVI.Loading_Logic", made on first use.
class Loading_Logic : public Component {
 public:
  static constexpr char NAME_LOADING_SCENE[] = "BufferScene";
  /// How long a new scene may take to report ready before `onLoadingTimeOut`.
  static constexpr double kWaitReady = 10;

  static Loading_Logic& Instance();
  /// The manager when one exists; a scene that reports ready does not make one.
  static Loading_Logic* Find();
  /// For a scene that has no transition to end, setting the count is harmless.
  static void ReportReady();

  /// Ignored while a transition runs: neither callback is called then.
  void LoadScene(const std::string& nameNextScene, std::function<void()> onLoadBufferSceneDone = {},
                 std::function<void(const std::string&)> onLoadDone = {});
  /// The overlay without a change of scene; it stays until `HideLoadingUI` or the next transition.
  void OnlyShowUI(std::function<void()> onShowOK);
  /// Takes the overlay down and ends a transition that is under way, which leaves the manager idle.
  void HideLoadingUI();
  void SetStartfloatUI(float start) { startUI = start; }

  /// The deep-link download mode: a game opened from a link shows its download on the overlay, and a game that has
  /// not opened 30 s after its download ended is given up behind a popup. Nothing in the client opens games so yet.
  void StartDeepLinkDownload();
  void UpdateDeepLinkProgressDownload(float progress);
  void EndDeepLinkDownload(bool error = false);
  void OnDeepLinkDownloadError();
  bool isDeepLinkFastPlay() const { return isDeepLinkFastPlay_; }
  /// Disconnects the games' server and forgets its data, for a game given up in the deep-link mode and for a session
  /// that ends after too long in the background. The composition
  /// root sets it, since the games' connection stands above this layer.
  static inline std::function<void()> closeXarnGame;

  bool isLoadding() const { return isLoadding_; }
  Loading_UI* ui() const { return ui_.get(); }

  /// The scene parts that have not reported ready; a transition to a scene that reports sets it to 1.
  std::int32_t countObjectNotLoaded = 0;
  /// Raised once per transition when the new scene is still not ready `kWaitReady` s after it was put in place.
  Signal<> onLoadingTimeOut;

 private:
  void OnSceneLoaded(const std::string& scene) override;
  void OnFixedStep() override;
  void OnDisabled() override { StopAllTasks(); }

  Task Transition(std::string nameNextScene, std::function<void()> onLoadBufferSceneDone,
                  std::function<void(const std::string&)> onLoadDone);
  Task WaitCountObjectNotLoaded(double waitTime);
  /// Asks the resource loader for the overlay; `done` runs when it has answered, either way.
  void RequestOverlay(std::function<void()> done);
  void DestroyOverlay();
  /// Puts the overlay up at once, from the resource loader's open content.
  void ShowOverlayNow(float start);
  /// Tells the player of a damaged store set aside at this start, and of a write that failed.
  void TellOfStorage();
  /// Leaves the deep-link mode for the first scene, behind a popup with this text.
  void GiveUpDeepLink(const char* key, bool closeGame);

  Ref<Loading_UI> ui_;
  Ref<Node> _uiObject;
  std::optional<SceneLoad> asynParam;
  bool isLoadding_ = false;
  bool isDeepLinkFastPlay_ = false;
  float startUI = 0;
  bool toldOfReset_ = false;
  bool toldOfFullStorage_ = false;
};

}  // namespace ZUVI
