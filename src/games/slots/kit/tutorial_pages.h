// The tutorial's pages in a machine's help dialog: dragged, or turned by their buttons, they glide to the nearest page
// in the direction of the drag, crossing the whole width in a second.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

/// Where a drag over `pages` pages that ends at `position` (0 the first page, 1 the last) glides to, having begun at
/// `from`.
struct TutorialGlide {
  int page = 0;
  float target = 0;
  bool higher = true;  ///< Towards the later pages.
  bool operator==(const TutorialGlide&) const = default;
};
TutorialGlide GlideAfterDrag(float position, float from, int pages = 4);
/// Where page `page` of `pages` rests, from 0 to 1, in hundredths.
float PageStop(int page, int pages);

class TutorialScrollRectScript : public Component {
 public:
  /// At least two.
  void SetPages(int pages);
  int pages() const { return pages_; }
  void SetTap(std::function<void()> tap) { tap_ = std::move(tap); }
  void ButtonNextClick();
  void ButtonPreClick();
  /// Back to the first page, at once.
  void Reset();
  int currentIndex() const { return currentIndex_; }
  float position() const { return position_; }

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void Place();
  void GlideTo(int page, bool higher);
  void UpdateTutorialButton();

  int pages_ = 4;
  int currentIndex_ = 0;
  float position_ = 0;
  float valueEndDrag = 0;
  bool keyCheckCongTru = true;
  bool keyCheckBeginDrag = true;  ///< True while dragged or at rest.
  std::function<void()> tap_;
};

}  // namespace ZUVI::SLOTS
