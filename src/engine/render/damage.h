// Which parts of the screen a frame changes: a coarse grid of fingerprints, each of everything that draws over its
// cell, in the order it is drawn. Where a cell's fingerprint is that of the last frame, its pixels are as they were.
// Within the cells that changed, what was marked there tells the pixels that can have changed from those that cannot.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "base/math.h"

namespace ZUVI {

/// A running fingerprint of bytes: equal inputs give equal values, and a change anywhere gives another.
class FrameHash {
 public:
  template <class T>
  void Add(const T& value) {
    AddBytes(&value, sizeof(value));
  }
  template <class T>
  void AddAll(std::span<const T> values) {
    Add(values.size());
    AddBytes(values.data(), values.size_bytes());
  }
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    std::uint64_t rest = 0;
    // An empty list has no bytes at all, and maybe no address.
    if (size > i) std::memcpy(&rest, bytes + i, size - i);
    Mix(rest ^ size);
  }
  template <class T>
  static std::uint64_t Of(const T& value) {
    FrameHash hash;
    hash.Add(value);
    return hash.value();
  }
  /// Never 0, which stands for nothing known.
  std::uint64_t value() const { return value_ | 1; }

 private:
  void Mix(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x100000001B3ull;
    value_ ^= value_ >> 29;
  }

  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

class DamageGrid {
 public:
  /// In logical pixels.
  static constexpr int kCellSize = 32;
  static constexpr int kColumns = (static_cast<int>(kScreenWidth) + kCellSize - 1) / kCellSize;
  static constexpr int kRows = (static_cast<int>(kScreenHeight) + kCellSize - 1) / kCellSize;

  /// Cells by column and row, from the bottom left, the ends excluded.
  struct Cells {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  /// The cells whose every pixel lies inside `rect` (logical pixels), and those that it reaches into at all.
  static Cells Inside(const Rect& rect);
  static Cells Touched(const Rect& rect);
  static int Index(int column, int row) { return row * kColumns + column; }
  static Rect RectOf(const Cells& cells);

  void Clear() {
    cells_.fill(kEmpty);
    marks_.clear();
  }
  /// Something that draws inside `seen` (logical pixels), told by `print`, follows all that was marked before.
  void Mark(const Rect& seen, std::uint64_t print);
  /// Something opaque, told by `print`, that fills the cell hides all that was marked there before.
  void Hide(int column, int row, std::uint64_t print);
  /// Everything changes, as when the background or the backdrop does.
  void MarkAll(std::uint64_t print);

  bool operator==(const DamageGrid&) const = default;

  /// The rectangles (logical pixels, at most `most` of them) that cover every pixel that can differ between `now` and
  /// `before`; empty when none does. Each lies within the cells whose print differs, and is drawn tight around the
  /// marks that differ there (a glow that fades, and not the cells around it), where all else that draws over it is
  /// drawn as before and in the same order. Gives false when the cells would cover more than `share` of the screen,
  /// where drawing it all costs less than drawing parts of it.
  static bool Changed(const DamageGrid& now, const DamageGrid& before, std::size_t most, float share,
                      std::vector<Rect>& regions);

  /// Something that was marked: where it draws and its print.
  struct Marked {
    Rect seen;
    std::uint64_t print = 0;

    bool operator==(const Marked&) const = default;
  };

 private:
  static constexpr std::uint64_t kEmpty = 0xCBF29CE484222325ull;

  /// The parts of `region` that can differ between the two frames, in `parts`: `region` itself where no mark over it
  /// differs or those that stay are drawn in another order, as when two shapes trade places in the drawing.
  static void TightParts(const DamageGrid& now, const DamageGrid& before, const Rect& region, std::vector<Rect>& parts);

  std::array<std::uint64_t, kColumns * kRows> cells_{};
  /// In the order marked.
  std::vector<Marked> marks_;
};

}  // namespace ZUVI
