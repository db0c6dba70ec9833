/*
 * Turns a few init points or a circle into rows of positions, some with a heading. The builders
 * that fill a vector clear it before they check their input, so refused input leaves it empty.
 * Bezier weights rest on the factorials at the end. Headings in traces are signed angles from the
 * x axis, while CalcAngle has its own zero and sense, so the two don't mix.
 */
#include "fish/bosses/cc_math_aide.h"

#include <cmath>
#include <cstdint>

namespace ZUVI::CCMathAide {
namespace {

/// The heading of the step from `from` to `to`: `same` when they coincide.
float Heading(float x, float y, float fromX, float fromY, float same) {
  const float d = CalcDistance(x, y, fromX, fromY);
  if (d == 0) return same;
  // acos yields 0 to π and can't tell up from down, so the sign comes from y: a step of (0, -2)
  // gives acos(0) = π/2, returned as -π/2.
  const float heading = std::acos((x - fromX) / d);
  return y - fromY < 0 ? -heading : heading;
}

FPoint Bezier(const float init_x[], const float init_y[], int init_count, float t) {
  const int n = init_count - 1;
  FPoint point;
  for (int k = 0; k <= n; ++k) {
    // The Bernstein weight of the k-th init point. At t = 0, pow(0, 0) counts as 1, so the curve
    // starts on the first point. Combination is exact up to n = 12, that is for up to 13 init
    // points.
    const float weight = std::pow(t, static_cast<float>(k)) * std::pow(1 - t, static_cast<float>(n - k)) *
                         static_cast<float>(Combination(n, k));
    point.x += weight * init_x[k];
    point.y += weight * init_y[k];
  }
  return point;
}

void SampleBezier(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                  float distance, float step) {
  trace_vector.clear();
  if (init_count < 1) return;
  for (float t = 0; t <= 1; t += step) {
    const FPoint point = Bezier(init_x, init_y, init_count, t);
    // The first sample is kept unconditionally; after that the gap is measured straight from the
    // last kept point, not along the curve. A tail shorter than `distance` adds no point, so the
    // trace may stop short of the curve's end.
    if (trace_vector.empty() ||
        CalcDistance(point.x, point.y, trace_vector.back().x, trace_vector.back().y) >= distance)
      trace_vector.push_back(point);
  }
}

/// The unsigned product keeps the wrap of 32-bit arithmetic well defined.
std::uint32_t Product(int number) {
  std::uint32_t product = 1;
  for (int i = number; i > 1; --i) product *= static_cast<std::uint32_t>(i);
  return product;
}

}  // namespace

float CalcDistance(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2, dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

float CalcAngle(float x1, float y1, float x2, float y2) {
  const float d = CalcDistance(x1, y1, x2, y2);
  if (d == 0) return 0;
  float angle = std::acos((x1 - x2) / d);
  // acos covers half a turn, and a larger y1 takes the other half. From the origin towards (0, 1):
  // acos(0) = π/2, mirrored to 3π/2, plus π/2 gives 2π, whose cosine is 1 and sine 0.
  if (y1 > y2) angle = kTwoPi - angle;
  return angle + kHalfPi;
}

void BuildCircle(float center_x, float center_y, float radius, FPoint* fish_pos, int fish_count) {
  for (int i = 0; i < fish_count; ++i) {
    const float theta = kTwoPi / static_cast<float>(fish_count) * static_cast<float>(i);
    fish_pos[i] = {center_x + radius * std::cos(theta), center_y + radius * std::sin(theta)};
  }
}

void BuildCircle(float center_x, float center_y, float radius, FPointAngle* fish_pos, int fish_count, float rotate,
                 float rotate_speed) {
  for (int i = 0; i < fish_count; ++i) {
    const float theta = kTwoPi / static_cast<float>(fish_count) * static_cast<float>(i) + rotate;
    const float px = center_x + radius * std::cos(theta), py = center_y + radius * std::sin(theta);
    // The heading runs along the chord from the place one step earlier, so a negative
    // `rotate_speed` turns it about. At speed 0 both places coincide and the heading is π/2.
    const float before = theta - rotate_speed;
    const float qx = center_x + radius * std::cos(before), qy = center_y + radius * std::sin(before);
    fish_pos[i] = {px, py, Heading(px, py, qx, qy, kHalfPi)};
  }
}

namespace {

/// The straight line of both `BuildLinear` forms: calls `next(k)` for the step of the k-th point and appends the point
/// that it gives, until one lies at or past the end.
struct Line {
  float fx = 0, fy = 0, total = 0, sinA = 0, cosA = 0;
  bool left = false, down = false;

  static bool Make(const float init_x[], const float init_y[], int init_count, float distance, Line& line) {
    // A `distance` of 0 would keep the builders' loops on the start point for ever.
    if (init_count < 2 || distance <= 0) return false;
    line.fx = init_x[0];
    line.fy = init_y[0];
    const float lx = init_x[init_count - 1], ly = init_y[init_count - 1];
    line.total = CalcDistance(lx, ly, line.fx, line.fy);
    if (line.total <= 0) return false;
    // alpha is measured from the y axis, without signs; `left` and `down` put them back. From (0,
    // 0) to (3, -4): total 5, sinA 0.6, cosA 0.8 and down, so At(5) gives (3, -4).
    const float alpha = std::acos(std::abs(ly - line.fy) / line.total);
    line.sinA = std::sin(alpha);
    line.cosA = std::cos(alpha);
    line.left = lx < line.fx;
    line.down = ly < line.fy;
    return true;
  }
  FPoint At(float s) const { return {left ? fx - s * sinA : fx + s * sinA, down ? fy - s * cosA : fy + s * cosA}; }
  bool Reached(float x, float y) const { return CalcDistance(x, y, fx, fy) >= total; }
};

}  // namespace

void BuildLinear(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                 float distance) {
  trace_vector.clear();
  Line line;
  if (!Line::Make(init_x, init_y, init_count, distance, line)) return;
  trace_vector.push_back({line.fx, line.fy});
  while (!line.Reached(trace_vector.back().x, trace_vector.back().y))
    trace_vector.push_back(line.At(static_cast<float>(trace_vector.size()) * distance));
}

void BuildLinear(const float init_x[], const float init_y[], int init_count, std::vector<FPointAngle>& trace_vector,
                 float distance, float factor) {
  trace_vector.clear();
  Line line;
  if (!Line::Make(init_x, init_y, init_count, distance, line)) return;
  trace_vector.push_back({line.fx, line.fy, 1});
  float sum = 0;
  FPoint previous{0, 0};
  while (!line.Reached(trace_vector.back().x, trace_vector.back().y)) {
    // `sum` lags one point behind, so the first gap is plain: with distance 10 and factor 0.5 the
    // points lie 0, 10, 25 and 40 from the start.
    const FPoint next = line.At((sum + static_cast<float>(trace_vector.size())) * distance);
    trace_vector.push_back({next.x, next.y, Heading(next.x, next.y, previous.x, previous.y, 1)});
    previous = next;
    sum += factor;
  }
}

void BuildBezier(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                 float distance) {
  SampleBezier(init_x, init_y, init_count, trace_vector, distance, 0.00001f);
}

void BuildBezierFast(const float init_x[], const float init_y[], int init_count, std::vector<FPoint>& trace_vector,
                     float distance) {
  // Where neighbouring samples lie further apart than `distance`, the samples set the spacing
  // instead.
  SampleBezier(init_x, init_y, init_count, trace_vector, distance, 0.01f);
}

void BuildBezier(const float init_x[], const float init_y[], int init_count, std::vector<FPointAngle>& trace_vector,
                 float distance) {
  trace_vector.clear();
  if (init_count < 1) return;
  trace_vector.push_back({init_x[0], init_y[0], 1});
  FPoint previous{0, 0};
  for (float t = 0; t < 1; t += 0.00001f) {
    const FPoint point = Bezier(init_x, init_y, init_count, t);
    if (CalcDistance(point.x, point.y, trace_vector.back().x, trace_vector.back().y) < distance) continue;
    trace_vector.push_back({point.x, point.y, Heading(point.x, point.y, previous.x, previous.y, 1)});
    previous = point;
  }
}

int Factorial(int number) { return static_cast<int>(Product(number)); }

int Combination(int count, int r) {
  // The product wraps in 32 bits before it is read as signed. Combination(5, 2) is 120 / (2 * 6) =
  // 10.
  const int divisor = static_cast<int>(Product(r) * Product(count - r));
  // In 64 bits, so that a wrapped quotient cannot trap.
  return divisor == 0 ? 0 : static_cast<int>(std::int64_t{Factorial(count)} / divisor);
}

}  // namespace ZUVI::CCMathAide
