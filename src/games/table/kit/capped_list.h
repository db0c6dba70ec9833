// What a table lists of its past rounds, the newest last: from its size on, the oldest goes to make room.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ZUVI::XARN::TABLE {

template <class Item>
class CappedList {
 public:
  /// Holds `most` items at the most; a list of none holds one.
  explicit CappedList(std::size_t most) : most_(most == 0 ? 1 : most) {}

  /// Appends `item`; true when the oldest went to make room for it.
  bool Add(Item item) {
    const bool full = items_.size() >= most_;
    if (full) items_.erase(items_.begin());
    items_.push_back(std::move(item));
    return full;
  }
  const std::vector<Item>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const Item& operator[](std::size_t i) const { return items_[i]; }

 private:
  std::size_t most_;
  std::vector<Item> items_;
};

}  // namespace ZUVI::XARN::TABLE
