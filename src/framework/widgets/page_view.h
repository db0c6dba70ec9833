// Makes a horizontal scroll view glide a page to either side after a drag:
//   <scroll direction="horizontal" inertia="false" script="PageView" page-width="800" pages="3"/>
#pragma once

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

class PageView : public Component {
 public:
  void Read(const Markup& markup);

  /// At least one.
  void SetPageCount(int count);
  void SetPageWidth(float width);
  /// Only says where the view is; it moves nothing.
  void SetCurrentPage(int current) { current_page_ = current < 0 ? 0 : current; }
  int currentPage() const { return current_page_; }

  /// Glides there page by page.
  Task MoveToPage(int page);

 private:
  void OnCreated() override;
  void Resize();
  void Glide(int pages);

  float page_width_ = 800;
  int page_count_ = 2;
  int current_page_ = 0;
  float drag_start_x_ = 0;
  bool gliding_ = false;
};

}  // namespace ZUVI
