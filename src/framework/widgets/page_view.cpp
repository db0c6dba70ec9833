/*
 * Turns drags and page requests into tweens of the scroll view's normalized position. A drag's
 * start is compared with its end to pick a direction, and MoveToPage issues one-page steps; both
 * end in Glide. Glide runs one tween at a time and updates the current page only when it
 * completes.
 */
#include "framework/widgets/page_view.h"

#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr float kGlideSeconds = 0.5f;
// Must stay longer than kGlideSeconds: a step that starts while the last one is still gliding is
// dropped by Glide.
constexpr double kSecondsPerPage = 0.6;

}  // namespace

ZUVI_SCRIPT(PageView)

void PageView::Read(const Markup& markup) {
  page_width_ = markup.Float("page-width", page_width_);
  page_count_ = markup.Int("pages", page_count_);
}

void PageView::SetPageCount(int count) {
  page_count_ = std::max(1, count);
  Resize();
}

void PageView::SetPageWidth(float width) {
  page_width_ = std::max(0.0f, width);
  Resize();
}

Task PageView::MoveToPage(int page) {
  // The distance is fixed here, once. With 3 pages and page 0 current, asking for page 9 is
  // clamped to 2 and gives two glides.
  const int pages = std::clamp(page, 0, page_count_ - 1) - current_page_;
  for (int left = std::abs(pages); left > 0; --left) {
    Glide(pages > 0 ? 1 : -1);
    co_await Seconds(kSecondsPerPage);
  }
}

void PageView::OnCreated() {
  ScrollView& scroll = node().Need<ScrollView>();
  scroll.onBeginDrag.Connect(this, [this, &scroll] { drag_start_x_ = scroll.Content().position().x; });
  scroll.onEndDrag.Connect(this, [this, &scroll] {
    // Content dragged left has a smaller x, which means the next page. A drag that ends where it
    // began does nothing.
    if (const float moved = scroll.Content().position().x - drag_start_x_; moved != 0) Glide(moved > 0 ? -1 : 1);
  });
  Resize();
}

void PageView::Resize() {
  node().Need<ScrollView>().Content().Need<UiRect>().SetWidth(page_width_ * static_cast<float>(page_count_));
}

void PageView::Glide(int pages) {
  const int page = current_page_ + pages;
  // The last test also keeps the division by page_count_ - 1 below from dividing by zero.
  if (gliding_ || page < 0 || page >= page_count_ || page_count_ < 2) return;
  gliding_ = true;
  ScrollView& scroll = node().Need<ScrollView>();
  scroll.StopMovement();
  // The first page lies at 0 and the last at 1, so page 1 of 3 is at 0.5.
  const float target = static_cast<float>(page) / static_cast<float>(page_count_ - 1);
  TweenValue(this, scroll.NormalizedPosition().x, target, kGlideSeconds,
             [&scroll](double x) { scroll.SetNormalizedPosition({x, 1}); })
      .Eased(Ease::OutBack)
      .OnComplete([this, page] {
        current_page_ = page;
        gliding_ = false;
      });
}

}  // namespace ZUVI
