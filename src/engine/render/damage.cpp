#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZUVI {
namespace {

/// In cells, the end excluded.
struct CellBox {
  int x0, y0, x1, y1;

  int Area() const { return (x1 - x0) * (y1 - y0); }
  CellBox Union(const CellBox& other) const {
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
  }
};

/// What `Changed` works in.
struct Scratch {
  std::vector<CellBox> pieces;
  std::vector<std::size_t> open, next;
  std::vector<std::vector<Rect>> partsOf;
};

/// Past this many pieces of change before they are joined, the frame is drawn whole.
constexpr std::size_t kMostPieces = 64;

std::uint64_t Mixed(std::uint64_t cell, std::uint64_t print) {
  cell = (cell ^ print) * 0x100000001B3ull;
  return cell ^ cell >> 29;
}

/// A pixel that a shape touches at its edge lies within a pixel of its corners.
constexpr float kReach = 2;

DamageGrid::Cells Within(float x0, float y0, float x1, float y1) {
  constexpr float kSize = DamageGrid::kCellSize;
  return {std::clamp(static_cast<int>(std::floor(x0 / kSize)), 0, DamageGrid::kColumns),
          std::clamp(static_cast<int>(std::floor(y0 / kSize)), 0, DamageGrid::kRows),
          std::clamp(static_cast<int>(std::ceil(x1 / kSize)), 0, DamageGrid::kColumns),
          std::clamp(static_cast<int>(std::ceil(y1 / kSize)), 0, DamageGrid::kRows)};
}

}  // namespace

DamageGrid::Cells DamageGrid::Touched(const Rect& rect) {
  return Within(rect.min.x - kReach, rect.min.y - kReach, rect.max.x + kReach, rect.max.y + kReach);
}

DamageGrid::Cells DamageGrid::Inside(const Rect& rect) {
  // Rounded outwards, the cells around those inside; each end loses the column or row that reaches out of it. The
  // last row ends where the screen does.
  Cells cells = Within(rect.min.x, rect.min.y, rect.max.x, rect.max.y);
  const auto whole = [](float low, float high, float screen, int& first, int& end) {
    if (first < end && static_cast<float>(first * kCellSize) < low) ++first;
    if (first < end && std::min(static_cast<float>(end * kCellSize), screen) > high) --end;
  };
  whole(rect.min.x, rect.max.x, kScreenWidth, cells.x0, cells.x1);
  whole(rect.min.y, rect.max.y, kScreenHeight, cells.y0, cells.y1);
  return cells;
}

Rect DamageGrid::RectOf(const Cells& cells) {
  return Rect{Vec2(static_cast<float>(cells.x0 * kCellSize), static_cast<float>(cells.y0 * kCellSize)),
              Vec2(static_cast<float>(cells.x1 * kCellSize), static_cast<float>(cells.y1 * kCellSize))}
      .Intersection(Rect::Screen());
}

void DamageGrid::Mark(const Rect& seen, std::uint64_t print) {
  marks_.push_back({seen, print});
  const Cells cells = Touched(seen);
  for (int row = cells.y0; row < cells.y1; ++row) {
    for (std::uint64_t& cell :
         std::span(cells_).subspan(static_cast<std::size_t>(Index(cells.x0, row)), cells.x1 - cells.x0)) {
      cell = Mixed(cell, print);
    }
  }
}

void DamageGrid::Hide(int column, int row, std::uint64_t print) {
  cells_[static_cast<std::size_t>(Index(column, row))] = Mixed(kEmpty, print);
}

void DamageGrid::MarkAll(std::uint64_t print) { Mark(Rect::Screen(), print); }

bool DamageGrid::Changed(const DamageGrid& now, const DamageGrid& before, std::size_t most, float share,
                         std::vector<Rect>& regions) {
  regions.clear();
  const int mostCells = static_cast<int>(share * kColumns * kRows);
  // Runs of changed cells in each row, joined with the run of the row below when they span the same columns. The
  // lists are kept from frame to frame, so that telling what changed allocates nothing once they have grown.
  thread_local Scratch scratch;
  std::vector<CellBox>& pieces = scratch.pieces;
  std::vector<std::size_t>&open = scratch.open, &next = scratch.next;
  pieces.clear();
  open.clear();
  // A row holds at most one run in two cells, and past the most pieces the frame is drawn whole.
  pieces.reserve(kMostPieces + 1);
  open.reserve(kColumns);
  next.reserve(kColumns);
  int changed = 0;
  for (int row = 0; row < kRows; ++row) {
    next.clear();
    for (int column = 0; column < kColumns;) {
      const auto differs = [&](int c) {
        const std::size_t cell = static_cast<std::size_t>(row * kColumns + c);
        return now.cells_[cell] != before.cells_[cell];
      };
      if (!differs(column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < kColumns && differs(column)) ++column;
      changed += column - first;
      const auto below = std::ranges::find_if(
          open, [&](std::size_t piece) { return pieces[piece].x0 == first && pieces[piece].x1 == column; });
      if (below != open.end()) {
        pieces[*below].y1 = row + 1;
        next.push_back(*below);
      } else {
        next.push_back(pieces.size());
        pieces.push_back({first, row, column, row + 1});
        if (pieces.size() > kMostPieces) return false;
      }
    }
    open.swap(next);
  }
  if (changed > mostCells || pieces.size() > kMostPieces) return false;
  // Pieces are joined while there are too many, and wherever joining them costs less than half their area again: each
  // region draws every batch that reaches into it once more.
  while (pieces.size() > 1) {
    std::size_t bestA = 0, bestB = 1;
    int bestAdded = std::numeric_limits<int>::max();
    for (std::size_t a = 0; a < pieces.size(); ++a) {
      for (std::size_t b = a + 1; b < pieces.size(); ++b) {
        const int added = pieces[a].Union(pieces[b]).Area() - pieces[a].Area() - pieces[b].Area();
        if (added < bestAdded) {
          bestAdded = added;
          bestA = a;
          bestB = b;
        }
      }
    }
    if (pieces.size() <= most && 2 * bestAdded > pieces[bestA].Area() + pieces[bestB].Area()) break;
    pieces[bestA] = pieces[bestA].Union(pieces[bestB]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
  int covered = 0;
  for (const CellBox& piece : pieces) covered += piece.Area();
  if (covered > mostCells) return false;
  // Each region's tight parts, in turn.
  std::vector<std::vector<Rect>>& kept = scratch.partsOf;
  if (kept.size() < pieces.size()) kept.resize(pieces.size());
  const std::span<std::vector<Rect>> partsOf(kept.data(), pieces.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    TightParts(now, before, RectOf({pieces[i].x0, pieces[i].y0, pieces[i].x1, pieces[i].y1}), partsOf[i]);
    count += partsOf[i].size();
  }
  // Past the most parts that a frame may draw, the region whose parts leave out the fewest pixels for each part
  // past its first is drawn whole, one at a time: the others keep theirs.
  while (count > most) {
    std::size_t least = pieces.size();
    float leastSaved = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (partsOf[i].size() < 2) continue;
      const Rect whole = RectOf({pieces[i].x0, pieces[i].y0, pieces[i].x1, pieces[i].y1});
      float saved = whole.width() * whole.height();
      for (const Rect& part : partsOf[i]) saved -= part.width() * part.height();
      saved /= static_cast<float>(partsOf[i].size() - 1);
      if (saved < leastSaved) {
        leastSaved = saved;
        least = i;
      }
    }
    if (least == pieces.size()) break;
    count -= partsOf[least].size() - 1;
    partsOf[least].assign(1, RectOf({pieces[least].x0, pieces[least].y0, pieces[least].x1, pieces[least].y1}));
  }
  for (const std::vector<Rect>& parts : partsOf) regions.insert(regions.end(), parts.begin(), parts.end());
  return true;
}

void DamageGrid::TightParts(const DamageGrid& now, const DamageGrid& before, const Rect& region,
                            std::vector<Rect>& parts) {
  parts.clear();
  // What draws over a pixel of the region: each mark reaches a little beyond where it is seen, as `Mark` has it.
  const auto reach = [&](const Marked& mark) {
    return Rect{mark.seen.min - kReach, mark.seen.max + kReach}.Intersection(region);
  };
  std::vector<const Marked*> nowIn, beforeIn;
  for (const Marked& mark : now.marks_) {
    if (!reach(mark).empty()) nowIn.push_back(&mark);
  }
  for (const Marked& mark : before.marks_) {
    if (!reach(mark).empty()) beforeIn.push_back(&mark);
  }
  const auto keysOf = [](const std::vector<const Marked*>& marks) {
    std::vector<std::uint64_t> keys;
    keys.reserve(marks.size());
    for (const Marked* mark : marks) {
      FrameHash hash;
      hash.Add(mark->seen);
      hash.Add(mark->print);
      keys.push_back(hash.value());
    }
    return keys;
  };
  const std::vector<std::uint64_t> nowKeys = keysOf(nowIn), beforeKeys = keysOf(beforeIn);
  const auto sorted = [](std::vector<std::uint64_t> keys) {
    std::ranges::sort(keys);
    return keys;
  };
  const std::vector<std::uint64_t> nowSorted = sorted(nowKeys), beforeSorted = sorted(beforeKeys);
  // A mark differs where the other frame has it fewer or more times: both copies of one drawn twice differ.
  const auto count = [](const std::vector<std::uint64_t>& keys, std::uint64_t key) {
    const auto [from, to] = std::ranges::equal_range(keys, key);
    return to - from;
  };
  std::vector<char> nowDiffers(nowIn.size()), beforeDiffers(beforeIn.size());
  std::vector<Rect> boxes;
  const auto differing = [&](const std::vector<const Marked*>& these, const std::vector<std::uint64_t>& keys,
                             const std::vector<std::uint64_t>& theirs, const std::vector<std::uint64_t>& others,
                             std::vector<char>& differs) {
    for (std::size_t i = 0; i < these.size(); ++i) {
      differs[i] = count(theirs, keys[i]) != count(others, keys[i]);
      if (!differs[i]) continue;
      // In whole logical pixels, which a window's pixels round to within the mark's reach.
      const Rect box = reach(*these[i]);
      boxes.push_back(Rect{glm::floor(box.min), glm::ceil(box.max)}.Intersection(region));
    }
  };
  differing(nowIn, nowKeys, nowSorted, beforeSorted, nowDiffers);
  differing(beforeIn, beforeKeys, beforeSorted, nowSorted, beforeDiffers);
  if (boxes.empty()) return parts.assign(1, region);
  // Outside the boxes, the same marks draw in the same order, or the region is drawn whole.
  std::size_t b = 0;
  for (std::size_t a = 0; a < nowIn.size(); ++a) {
    if (nowDiffers[a]) continue;
    while (b < beforeIn.size() && beforeDiffers[b]) ++b;
    if (b == beforeIn.size() || nowKeys[a] != beforeKeys[b]) return parts.assign(1, region);
    ++b;
  }
  while (b < beforeIn.size() && beforeDiffers[b]) ++b;
  if (b != beforeIn.size()) return parts.assign(1, region);
  // Boxes that reach into each other are joined, and so are those whose joining adds less than half their area.
  const auto area = [](const Rect& rect) { return rect.width() * rect.height(); };
  const auto around = [](const Rect& x, const Rect& y) { return Rect{glm::min(x.min, y.min), glm::max(x.max, y.max)}; };
  for (bool joined = true; joined && boxes.size() > 1;) {
    joined = false;
    for (std::size_t x = 0; x < boxes.size() && !joined; ++x) {
      for (std::size_t y = x + 1; y < boxes.size() && !joined; ++y) {
        const float added = area(around(boxes[x], boxes[y])) - area(boxes[x]) - area(boxes[y]);
        if (!boxes[x].Intersection(boxes[y]).empty() || 2 * added <= area(boxes[x]) + area(boxes[y])) {
          boxes[x] = around(boxes[x], boxes[y]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(y));
          joined = true;
        }
      }
    }
  }
  parts = std::move(boxes);
}

}  // namespace ZUVI
