// A window in one of the lobby's bars that shows one entry of a list at a time and slides the next one in every 3 s:
// the leaderboard's strip in the bottom bar and the jackpot winners' in the top bar.
#pragma once

#include <functional>
#include <string>

#include "base/math.h"
#include "engine/tasks/task.h"
#include "framework/notify/element.h"

namespace ZUVI {

class SlidingStrip : public Element {
 public:
  static constexpr double TIME_DELAY = 3;
  static constexpr float kSlideSeconds = 0.5f;

  /// Key of the entry in the window.
  int CurentIndex = 0;

  bool IsSetUp() const { return static_cast<bool>(objectCenter); }
  void ResetAll();

 protected:
  /// `direction` is the way the window's entry leaves: the new one comes from the other side.
  SlidingStrip(std::string panel, std::string rootPath, Vec3 direction)
      : panel_(std::move(panel)), rootPath_(std::move(rootPath)), direction_(direction) {}

  /// Finds the window's entry and the marker of a slide's end below the root, once it is there.
  virtual void Locate(Node& root, Ref<Node>& window, Ref<Node>& marker) = 0;
  virtual int Count() const = 0;
  /// Whether the entry under the key is one to show; the rotation starts again from key 0 at one that is not.
  virtual bool Shows(int key) const = 0;
  virtual void Fill(Node& entry, int key) = 0;

  /// Looks for the strip's root once per frame, then runs `then`; at once when it is known.
  void SetUpThen(std::function<void()> then);
  /// The window shows entry 0, and the rotation starts from there.
  void RestartFromFirst();

  void OnDisabled() override { ResetAll(); }

 private:
  Task SetUp(std::function<void()> then);
  Task Rotate();
  void Chanage();
  void Place(float value);
  void CompleteMove();

  std::string panel_;
  std::string rootPath_;
  Vec3 direction_;
  Ref<Node> _mainButton;
  Ref<Node> objectCenter;
  Ref<Node> objectClone;
  Vec3 rest_{0};
  float offset_ = 0;
};

}  // namespace ZUVI
