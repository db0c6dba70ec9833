// The strip through which the server's announcements run, from right to left.
#pragma once

#include <deque>
#include <string>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

/// Its node is on while it runs. It needs a clipping `_strip` with a `_text`, both with their pivot on the left.
/// A scene whose top has no room for it marks a place with a node tagged `TickerPlace`: while that node is on, the
/// strip runs there, as wide as it, and at the place's own speed when the place has a `TickerPlace` script.
class Ticker : public Component {
 public:
  /// `speed`: pixels a second, 100 unless the markup says otherwise.
  void Read(const class Markup& markup);
  void Queue(std::string message, int repeat);
  /// What is still queued runs with the next announcement.
  void StopNotify();

 private:
  struct NotifyItem {
    int repeat;
    std::string message;
  };

  void OnUpdate() override;
  void UpdateNextMessage();
  void FitToPlace();

  std::deque<NotifyItem> queue_;
  float speed_ = 100;
  float home_speed_ = 100;
  float text_width_ = 0;
  float offset_ = 0;  ///< How far on either side of the strip's left edge a text starts and ends.
  float since_fit_ = 0;
  bool placed_ = false;
  Vec2 home_{0};  ///< Where the markup puts it, and its width.
  float home_width_ = 0;
};

/// A scene's own speed for the strip where it runs in that scene: `speed`, pixels a second.
class TickerPlace : public Component {
 public:
  void Read(const class Markup& markup);
  float speed() const { return speed_; }

 private:
  float speed_ = 0;
};

}  // namespace ZUVI
