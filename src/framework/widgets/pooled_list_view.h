// The list of countries: however long it is, only the rows in view and a few more exist.
//   <scroll script="PooledListView" layout="none" size="520 390"/>
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/notify/element.h"
#include "framework/stores/country_model.h"

namespace ZUVI {

class Markup;
class Prefab;

/// A row, named after its country's code. A tap sends `PopupChooseCountry_OnCountrySelectedChanged` with that code.
class ListViewItem : public Element {
 public:
  void Setup(const OneDataCountry& country, const std::string& highlight);

 private:
  void OnCreated() override;
};

class PooledListView : public Component {
 public:
  /// Attributes: `row` (a prefab with a `ListViewItem`; "CountryRow"), `item-height` (65), `buffer` (3), and
  /// `pool-size`, the most rows it may make.
  void Read(const Markup& markup);

  /// Replaces the data, and keeps the scroll position as far as the new length allows.
  void Setup(std::vector<OneDataCountry> data, std::string highlight);
  void SetHighlight(std::string highlight);
  void ResetData() { Setup({}, {}); }
  /// From top to bottom.
  std::vector<Ref<ListViewItem>> GetCurrentDisplayedItems() const { return {rows_.begin(), rows_.end()}; }

 private:
  void OnCreated() override;
  float ViewHeight() const;
  /// How far the top of the list lies above the top of the view.
  float Scrolled() const;
  /// Makes the rows stand for the data in view.
  void UpdateContentBuffer();
  Ref<ListViewItem> ItemBorrow(int index);
  void ItemReturn(const Ref<ListViewItem>& row);

  std::shared_ptr<const Prefab> row_prefab_;
  float item_height_ = 65;
  int buffer_size_ = 3;
  int pool_size_ = 64;
  std::vector<OneDataCountry> data_;
  std::string highlight_;
  std::deque<Ref<ListViewItem>> rows_;
  std::vector<Ref<ListViewItem>> spare_;
  int head_ = 0;  ///< The index of the data that the first row shows.
};

}  // namespace ZUVI
