/*
 * Lays out each tide formation as a list of traces, start point first, for a world of a given
 * size. `BuildCaTranCC` picks the builder by scene kind and hands most of them a scale against the
 * reference screen, 0.889 by 0.8 at 1280x720. Two builders make densely stepped traces, the others
 * just a start and an end. A trace's index is its entry in the tide record, so the order of the
 * `push_back` calls and loops is part of the result. `CaTranBurst` and `BuildCC6Entrance` depend
 * on that order too.
 */
#include "fish/objects/ca_tran.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/random.h"

namespace ZUVI {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// The sizes of the formations are given for a 1440x900 screen.
constexpr Vec2 kReference{1440, 900};

Vec2 OnCircle(Vec2 centre, float radius, float radians) {
  return centre + radius * Vec2(std::cos(radians), std::sin(radians));
}

/// Points from `from` towards `to`, `step` apart, the last at or just beyond `to`.
std::vector<Vec2> Straight(Vec2 from, Vec2 to, float step) {
  std::vector<Vec2> points{from};
  const float length = glm::distance(from, to);
  // Equal ends would divide by zero below, and a step of zero or less would never end the loop;
  // both give the single point `from`.
  if (length <= 0 || step <= 0) return points;
  points.reserve(static_cast<std::size_t>(length / step) + 2);
  const Vec2 along = (to - from) / length;
  // The bound is `length + step` so that the end is reached: a length of 10 in steps of 4 gives 0,
  // 4, 8 and 12, while a length of 8 stops exactly at 8.
  for (float at = step; at < length + step; at += step) points.push_back(from + along * at);
  return points;
}

/// A ring of `count` fish about `centre`, each crossing by `shift`.
void Ring(std::vector<TideTrace>& traces, Vec2 centre, float radius, int count, Vec2 shift) {
  for (int i = 0; i < count; ++i) {
    const Vec2 start = OnCircle(centre, radius, 2 * kPi * static_cast<float>(i) / static_cast<float>(count));
    traces.push_back({start, start + shift});
  }
}

std::vector<TideTrace> Burst(Vec2 size) {
  std::vector<TideTrace> traces;
  const Vec2 centre = size * 0.5f;
  // Half the diagonal reaches the corners from the centre, so with the 120 added below a fish ends
  // off screen at any angle: about 734 + 120 at 1280x720.
  const float radius = glm::length(size) * 0.5f;
  for (int burst = 0; burst < kTideBursts; ++burst) {
    // Traces are appended burst by burst, which keeps each one at `first + i` of its
    // `CaTranBurst`.
    const int count = CaTranBurst(burst).count;
    for (int i = 0; i < count; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
      traces.push_back({centre, OnCircle(centre, radius + 120, angle)});
    }
  }
  return traces;
}

std::vector<TideTrace> Winding(Vec2 size, Vec2 scale) {
  // Four rows file in from the right and wind about the middle line in half circles; two big fish cross between them;
  // the whole comes twice, the second 2625 units behind the first.
  std::vector<TideTrace> traces;
  const float middle = size.y / 2;
  struct Row {
    float height;
    int count;
    float spacing;
    float radius;
  };
  const float radius = 240 * scale.y;
  // Each row takes up the same length, 35 * 75 = 25 * 105 = 2625, which is also the shift of the
  // second set. Change a count or a spacing and the rows no longer match that shift.
  const Row rows[] = {{230 * scale.y, 35, 75, radius},
                      {-230 * scale.y, 35, 75, radius},
                      {-150 * scale.y, 25, 105, radius * 2 / std::sqrt(3.0f)},
                      {150 * scale.y, 25, 105, radius * 2 / std::sqrt(3.0f)}};
  std::vector<TideTrace> half;
  for (const Row& row : rows) {
    for (int i = 0; i < row.count; ++i) {
      TideTrace trace;
      const float start = size.x + 60 + static_cast<float>(i) * row.spacing;
      // Straight in to the first bend, then a half circle each 2 r, turning the other way each time.
      const float bend = size.x * 0.85f;
      for (float x = start; x > bend; x -= 12) trace.emplace_back(x, middle + row.height);
      for (float x = bend; x > -120; x -= 12) {
        // The phase is 0 at the bend, where the cosine is 1 and the curve meets the straight part.
        // After 2 * radius it is pi and the row is mirrored about the middle: with a radius of
        // 192, a row 184 above at x = 1088 is 184 below at x = 704.
        const float phase = (bend - x) / (2 * row.radius) * kPi;
        trace.emplace_back(x, middle + row.height * std::cos(phase));
      }
      half.push_back(std::move(trace));
    }
  }
  for (const float start : {size.x + 400, size.x + 1400}) half.push_back({{start, middle}, {-50, middle}});
  // A copy, not a move, because the loop below reads `half` again. Each set holds 120 row fish and
  // then two big ones, so the big ones are entries 120, 121, 242 and 243.
  traces = half;
  for (TideTrace trace : half) {
    for (Vec2& point : trace) point.x += 2625;
    traces.push_back(std::move(trace));
  }
  return traces;
}

std::vector<TideTrace> Convoys(Vec2 size) {
  std::vector<TideTrace> traces;
  const float middle = size.y / 2, end = size.x + 100;
  for (int convoy = 0; convoy < 4; ++convoy) {
    // A convoy reaches from x = -50 back to -1370, so 1600 leaves a gap of 280 before the next
    // one. These distances do not scale with the screen; just the middle line and the end do.
    const float behind = 1600.0f * static_cast<float>(convoy);
    const auto fish = [&](float x, float y) { traces.push_back({{x - behind, y}, {end, y}}); };
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 5; ++column)
        fish(-1050 - 80.0f * static_cast<float>(column), middle - 175 + 50.0f * static_cast<float>(row));
    for (int k = 0; k < 6; ++k) fish(-350 - 120.0f * static_cast<float>(k), middle - 150);
    for (int k = 0; k < 6; ++k) fish(-350 - 120.0f * static_cast<float>(k), middle + 150);
    for (const float x : {-410.0f, -650.0f, -890.0f}) fish(x, middle);
    fish(-200, middle - 175);
    fish(-200, middle + 175);
    fish(-50, middle);
  }
  return traces;
}

std::vector<TideTrace> Circles(Vec2 size, Vec2 scale) {
  std::vector<TideTrace> traces;
  // The ring fits the height less a margin of 120 scaled units above and below: r = (720 - 192) /
  // 2 = 264 at 1280x720. The centre starts r beyond the right edge and the shift takes it to -2 r,
  // so the whole ring starts and ends out of sight.
  const float r = (size.y - 240 * scale.y) / 2;
  const Vec2 centre(size.x + r, 120 * scale.y + r), shift(-(size.x + 3 * r), 0);
  Ring(traces, centre, r, 40, shift);
  for (int k = 0; k < 4; ++k) {
    const float angle = kPi / 4 + kPi / 2 * static_cast<float>(k);
    // 0.354 * sqrt(2) is about a half, so the four small rings sit r / 2 from the centre and, with
    // a radius of r / 3, stay inside the outer one.
    Ring(traces, OnCircle(centre, 0.354f * r * std::sqrt(2.0f), angle), r / 3, 24, shift);
  }
  Ring(traces, centre, r / 4, 24, shift);
  traces.push_back({centre, centre + shift});
  return traces;
}

std::vector<TideTrace> TwoRings(Vec2 size, Vec2 scale) {
  std::vector<TideTrace> traces;
  const float r = (size.y - 240 * scale.y) / 2, y = 120 * scale.y + r;
  const Vec2 right(size.x + r, y), left(-r, y);
  // Each ring starts touching its own edge from outside and ends with its centre 2 r beyond the
  // opposite edge.
  const Vec2 leftwards(-(size.x + 3 * r), 0), rightwards(size.x + 3 * r, 0);
  Ring(traces, right, r, 30, leftwards);
  Ring(traces, right, 0.8f * r, 25, leftwards);
  Ring(traces, left, r, 28, rightwards);
  Ring(traces, left, 0.8f * r, 23, rightwards);
  traces.push_back({right, right + leftwards});
  traces.push_back({left, left + rightwards});
  return traces;
}

std::vector<TideTrace> Diagonals(Vec2 size, Vec2 scale) {
  std::vector<TideTrace> traces;
  const float inset = 152 * scale.y, spacing = 512 * scale.x;
  // Lines through points inset from the edges, crossing corner-ward; each fish enters further back along its line.
  const std::array<std::pair<Vec2, Vec2>, 4> lines{{{{inset, size.y - inset}, {size.x - inset, inset}},
                                                    {{size.x - inset, inset}, {inset, size.y - inset}},
                                                    {{inset, inset}, {size.x - inset, size.y - inset}},
                                                    {{size.x - inset, size.y - inset}, {inset, inset}}}};
  const int counts[] = {8, 8, 4, 4, 8, 6, 4, 4};
  for (int line = 0; line < 8; ++line) {
    const auto& [a, b] = lines[line % 4];
    const Vec2 along = Normalized(b - a);
    const Vec2 side = Vec2(-along.y, along.x) * (line < 4 ? 0.0f : 90.0f);
    // Half a diagonal back from the inset corner puts even the first fish of a line outside the
    // screen.
    const Vec2 entry = a - along * (glm::length(size) * 0.5f) + side;
    for (int i = 0; i < counts[line]; ++i) {
      const Vec2 start = entry - along * (spacing * static_cast<float>(i) + (line < 4 ? 0.0f : 256 * scale.x));
      traces.push_back({start, b + along * glm::length(size) + side});
    }
  }
  return traces;
}

std::vector<TideTrace> Pivots(Vec2 size, Vec2 scale) {
  std::vector<TideTrace> traces;
  const float y0 = 100 * scale.y + (size.y - 200 * scale.y) / 2;
  const Vec2 left(size.x / 4, y0), right(size.x * 3 / 4, y0);
  const int counts[] = {26, 26, 17, 17, 13, 13, 11, 11};
  for (int ring = 0; ring < 8; ++ring) {
    const bool onLeft = ring % 2 == 0;
    const Vec2 pivot = onLeft ? left : right;
    // The integer division gives rings 0 and 1 the same radius, then 2 and 3, one for each pivot:
    // 280, 225.6, 171.2 and 116.8 at a height of 720.
    const float radius = (size.y - 200 * scale.y) / 2 - static_cast<float>(ring / 2) * 68 * scale.y;
    for (int i = 0; i < counts[ring]; ++i) {
      const Vec2 start = OnCircle(pivot, radius, 2 * kPi * static_cast<float>(i) / static_cast<float>(counts[ring]));
      traces.push_back({start, {onLeft ? -300 : size.x + 300, start.y}});
    }
  }
  traces.push_back({left, {-300, left.y}});
  traces.push_back({right, {size.x + 300, right.y}});
  return traces;
}

struct CC6Lengths {
  std::array<float, 7> length{}, sum{};
};
CC6Lengths Lengths(Vec2 scale) {
  CC6Lengths made;
  constexpr float kLengths[] = {270, 226, 375, 420, 540, 454, 600};
  for (int k = 0; k < 7; ++k) {
    made.length[k] = kLengths[k] * scale.x;
    // The sum includes the fish's own length, so before scaling the second one starts at 270 + 226
    // = 496.
    made.sum[k] = made.length[k] + (k > 0 ? made.sum[k - 1] : 0);
  }
  return made;
}

std::vector<TideTrace> Entrance(Vec2 size, Vec2 scale) {
  std::vector<TideTrace> traces;
  const float step = 3 * scale.x;
  // Fixed draws, so that every kind 6 tide of the room shows the same columns.
  Random random(6);
  const int spread = 3 * static_cast<int>(65 * scale.y);
  for (int i = 0; i < kCC6SmallFish; ++i) {
    const float x = 13.5f * scale.x + (size.x - 27 * scale.x) / 55 * static_cast<float>(i % 55);
    // The remainder keeps the sign of the draw, so at a height of 720 the offset lies between -155
    // and 155. There is one draw for each fish in index order; another draw in between would
    // change all the columns after it.
    const float offset = static_cast<float>(random.Int(-10000, 10000) % spread);
    // Traces `i` and `i + 55` share a column, the first going up and the second down.
    const bool fromBelow = i < 55;
    traces.push_back(fromBelow ? Straight({x, -65 - offset}, {x, size.y + 65}, step)
                               : Straight({x, size.y + 65 + offset}, {x, -65}, step));
  }
  const CC6Lengths lengths = Lengths(scale);
  for (int k = 0; k < 7; ++k)
    traces.push_back(Straight({-lengths.sum[k], size.y / 2 - 125 * scale.y},
                              {size.x + lengths.length[k], size.y / 2 - 125 * scale.y}, step));
  for (int k = 0; k < 7; ++k)
    traces.push_back(Straight({size.x + lengths.sum[k], size.y / 2 + 125 * scale.y},
                              {-lengths.length[k], size.y / 2 + 125 * scale.y}, step));
  return traces;
}

}  // namespace

TideBurst CaTranBurst(int burst) {
  // Fourteen bursts of 15 fill entries 0 to 209, then 14 and 10 make up the 234. A burst number
  // above 15 gives the last burst again.
  if (burst < 14) return {15 * burst, 15};
  return burst == 14 ? TideBurst{210, 14} : TideBurst{224, 10};
}

std::vector<TideTrace> BuildCaTranCC(SceneKind kind, Vec2 size) {
  const Vec2 scale = size / kReference;
  switch (kind) {
    case SCENE_KIND_1: return Burst(size);
    case SCENE_KIND_2: return Winding(size, scale);
    case SCENE_KIND_4: return Convoys(size);
    case SCENE_KIND_5: return Circles(size, scale);
    case SCENE_KIND_6: return Entrance(size, scale);
    case SCENE_KIND_7: return TwoRings(size, scale);
    case SCENE_KIND_8: return Diagonals(size, scale);
    case SCENE_KIND_9: return Pivots(size, scale);
    default: return {};
  }
}

// Building the traces again is sound because `Entrance` draws from a fixed seed: the stop indices
// fit the traces made elsewhere for the same size.
CC6Entrance BuildCC6Entrance(Vec2 size) { return BuildCC6Entrance(size, Entrance(size, size / kReference)); }

// `traces` must hold at least the 110 small-fish traces, as they are read without a check. A fish
// stops at the first point 180 scaled units inside its edge: at a height of 720, one rising from y
// = -65 stops at point 79, just past y = 144. If no point qualifies, the index stays 0.
CC6Entrance BuildCC6Entrance(Vec2 size, std::span<const TideTrace> traces) {
  const Vec2 scale = size / kReference;
  CC6Entrance made;
  for (int i = 0; i < kCC6SmallFish; ++i) {
    const TideTrace& trace = traces[i];
    int stop = 0;
    for (int p = 0; p < static_cast<int>(trace.size()); ++p) {
      const bool there = i < 55 ? trace[p].y >= 180 * scale.y : trace[p].y < size.y - 180 * scale.y;
      if (there) {
        stop = p;
        break;
      }
    }
    made.stopIndex.push_back(stop);
  }
  const CC6Lengths lengths = Lengths(scale);
  // Counts the points of the longest big-fish trace, the seventh, so the small fish hold for as
  // many ticks as it has points: 1643 at 1280x720, about 74 s.
  made.holdCount =
      static_cast<int>(Straight({-lengths.sum[6], 0}, {size.x + lengths.length[6], 0}, 3 * scale.x).size());
  return made;
}

Vec2 CC9Pivot(Vec2 firstPoint) {
  const Vec2 left(320, 360), right(960, 360);
  // x alone decides, since the rings of the two pivots do not cross the middle at 1280x720. A
  // point exactly at x = 640 goes to the right.
  return std::abs(firstPoint.x - left.x) < std::abs(firstPoint.x - right.x) ? left : right;
}

}  // namespace ZUVI
