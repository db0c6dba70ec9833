/*
 * Reads a path from markup and sends nodes along it at an even pace, either each time the node is
 * enabled or once when it starts. Read must come before either run, which takes the path's first
 * point without a test; ReadPath throws rather than return fewer than two.
 */
#include "games/slots/kit/path_movers.h"

#include "base/text.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ZUVI::SLOTS {
namespace {

constexpr double kMoverLife = 2;
constexpr double kParticleDelay = 0.25;

}  // namespace

std::vector<Vec3> ReadPath(const Markup& markup) {
  std::vector<Vec3> points;
  for (const std::string& point : Split(markup.String("points"), ',')) {
    const std::vector<std::string> xy = SplitNonEmpty(point);
    const auto x = xy.size() == 2 ? ParseNumber<float>(xy[0]) : std::nullopt;
    const auto y = xy.size() == 2 ? ParseNumber<float>(xy[1]) : std::nullopt;
    if (!x || !y) throw std::invalid_argument(markup.Where() + ": a path's point is two numbers");
    points.emplace_back(*x, *y, 0);
  }
  if (points.size() < 2) throw std::invalid_argument(markup.Where() + ": a path needs two points");
  return points;
}

void PathMover::Read(const Markup& markup) {
  points_ = ReadPath(markup);
  moveTime_ = markup.Float("time", 1);
}

void PathMover::MoveToPath() {
  // A tween left from an earlier showing would pull the node away from the new run.
  KillTweens(node());
  node().SetPosition(points_.front());
  FollowPath(node(), points_, moveTime_).Eased(Ease::Linear);
  // A path of 3 seconds is cut off here at 2, while one of 1.4 rests at its end for 0.6.
  After(kMoverLife, [this] {
    KillTweens(node());
    node().SetActive(false);
    node().SetPosition(Vec3(0, 0, 0));
  });
}

void PathParticle::Read(const Markup& markup) {
  points_ = ReadPath(markup);
  time_ = markup.Float("time", 1);
}

void PathParticle::Run() {
  node().SetPosition(points_.front());
  FollowPath(node(), points_, time_).Eased(Ease::Linear);
  node().SetOpacity(0);
  After(kParticleDelay, [this] { node().SetOpacity(1); });
  // With a time of 1 it appears at 0.25, arrives at 1 and goes at 1.25.
  After(time_ + kParticleDelay, [this] { node().SetOpacity(0); });
}

ZUVI_SCRIPT(PathMover)
ZUVI_SCRIPT(PathParticle)

}  // namespace ZUVI::SLOTS
