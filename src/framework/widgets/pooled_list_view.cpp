/*
 * Shows a long list through a small set of row nodes that are recycled as it scrolls. Scrolling
 * and Setup both lead to UpdateContentBuffer, which works out the range of data to show, hands
 * rows outside it to the spare list and borrows rows for the gaps. The displayed rows stand for
 * consecutive data starting at head_, and the rest of the class relies on that.
 */
#include "framework/widgets/pooled_list_view.h"

#include "engine/content/prefab.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"

namespace ZUVI {

ZUVI_SCRIPT(ListViewItem)
ZUVI_SCRIPT(PooledListView)

void ListViewItem::Setup(const OneDataCountry& country, const std::string& highlight) {
  node().SetName(country.code);
  SetText(node(), "_itemText", EscapeTags(country.NameShow));
  node().At<Image>("_img").SetPicture(country.sprite);
  SetVisible(node(), "_img", static_cast<bool>(country.sprite));
  SetVisible(node(), "_chosen", country.code == highlight);
}

void ListViewItem::OnCreated() {
  // The name is read at the tap, not captured, because a recycled row is renamed for each country
  // it shows.
  OnTap(node(), "", this, [this] { Notify(KeyAction::PopupChooseCountry_OnCountrySelectedChanged, node().name()); });
}

void PooledListView::Read(const Markup& markup) {
  row_prefab_ = markup.ResourceNamed<Prefab>(markup.String("row", "CountryRow"));
  item_height_ = markup.Float("item-height", item_height_);
  buffer_size_ = markup.Int("buffer", buffer_size_);
  pool_size_ = markup.Int("pool-size", pool_size_);
  if (item_height_ < 1) markup.Fail("item-height", "must be at least 1");
}

void PooledListView::Setup(std::vector<OneDataCountry> data, std::string highlight) {
  // Rows that stay in range are not refilled by UpdateContentBuffer, so all are returned here and
  // set up afresh from the new data.
  for (const Ref<ListViewItem>& row : std::exchange(rows_, {})) ItemReturn(row);
  data_ = std::move(data);
  highlight_ = std::move(highlight);
  ScrollView& scroll = node().Need<ScrollView>();
  const float height = item_height_ * static_cast<float>(data_.size());
  scroll.Content().Need<UiRect>().SetHeight(height);
  // Applies the new height before the scroll position and view height are read.
  LayoutNow(node());
  // Ten rows of 65 are 650 high, so a view of 390 can scroll at most 260. Beyond that the list
  // goes to its end, or to the top when it is shorter than the view.
  if (Scrolled() > height - ViewHeight()) height > ViewHeight() ? scroll.ScrollToBottom() : scroll.ScrollToTop();
  UpdateContentBuffer();
}

void PooledListView::SetHighlight(std::string highlight) {
  highlight_ = std::move(highlight);
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->Setup(data_[head_ + i], highlight_);
}

void PooledListView::OnCreated() {
  node().Need<ScrollView>().onValueChanged.Connect(this, [this] { UpdateContentBuffer(); });
}

float PooledListView::ViewHeight() const { return node().Need<ScrollView>().Viewport().Need<UiRect>().Size().y; }

float PooledListView::Scrolled() const { return node().Need<ScrollView>().Content().position().y; }

void PooledListView::UpdateContentBuffer() {
  const int total = static_cast<int>(data_.size());
  // A view of 390 with rows of 65 needs 6 rows, plus a buffer of 3 makes 9, unless the data or the
  // pool allows fewer.
  const int count =
      std::min({static_cast<int>(std::ceil(ViewHeight() / item_height_)) + buffer_size_, total, pool_size_});
  // Part of the buffer goes above the view: scrolled by 650 with a buffer of 3, the range starts
  // at 10 - 1 = 9. Since count never exceeds total, the upper bound is not negative.
  const int head = std::clamp(static_cast<int>(Scrolled() / item_height_) - (buffer_size_ - 1) / 2, 0, total - count);
  const auto tail = [this] { return head_ + static_cast<int>(rows_.size()); };

  // Rows are returned before others are borrowed, so they are reused and the pool limit holds.
  for (; !rows_.empty() && head_ < head; ++head_, rows_.pop_front()) ItemReturn(rows_.front());
  for (; !rows_.empty() && tail() > head + count; rows_.pop_back()) ItemReturn(rows_.back());
  // After a jump past every displayed row, head_ may still lie far from the new range; without
  // this the loops below would fill everything in between.
  if (rows_.empty()) head_ = head;
  while (head_ > head) rows_.push_front(ItemBorrow(--head_));
  while (tail() < head + count) rows_.push_back(ItemBorrow(tail()));
}

Ref<ListViewItem> PooledListView::ItemBorrow(int index) {
  if (spare_.empty())
    spare_.emplace_back(row_prefab_->Instantiate(node().Need<ScrollView>().Content()).Need<ListViewItem>());
  const Ref<ListViewItem> row = spare_.back();
  spare_.pop_back();
  row->node().SetActive(true);
  // Rows hang down from the content's top, so index 2 sits at -130 with a height of 65.
  row->node().Need<UiRect>().SetAnchoredPosition({0, -item_height_ * static_cast<float>(index)});
  row->Setup(data_[index], highlight_);
  return row;
}

// The node stays a child of the content, inactive, until ItemBorrow takes it again.
void PooledListView::ItemReturn(const Ref<ListViewItem>& row) {
  row->node().SetActive(false);
  spare_.push_back(row);
}

}  // namespace ZUVI
