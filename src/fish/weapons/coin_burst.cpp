/*
 * Runs two separate coin effects and the curve that one of them flies along. The pool makes its
 * coins hidden when it starts, and an explosion wakes them by timers; each then moves itself until
 * its own timer hides it. The bouncing coin samples its whole flight path before the first hop,
 * bounces until it comes to rest or its time is up, then follows that path to the end, where it is
 * destroyed or, if replayed, switched off.
 */
#include "fish/weapons/coin_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {

// The drifting coin.

void CoinEffectLuckySpin::OnCreated() {
  originalScale = node().scale();
  PickDirection();
}

void CoinEffectLuckySpin::OnEnabled() { PickDirection(); }

void CoinEffectLuckySpin::PickDirection() {
  Random& random = Rng();
  // With `speed` at 1.5, a component of 300 moves the coin 450 pixels a second along that axis.
  randomDirection = Vec3(random.Int(-359, 359), random.Int(-359, 359), random.Int(-359, 359));
}

void CoinEffectLuckySpin::PlayCoinUIEffect() {
  node().SetActive(true);
  playEffect = true;
  lockUpdate = false;
  // Drops the timer of a drift still running, which would otherwise hide the restarted coin too
  // early.
  Stop("drift");
  After(
      kDrift,
      [this] {
        playEffect = false;
        lockUpdate = true;
        node().SetScale(originalScale);
        node().SetActive(false);
      },
      "drift");
}

void CoinEffectLuckySpin::OnUpdate() {
  if (!playEffect || lockUpdate) return;
  // The coins lie flat on the screen; depth only keeps them in front of what they burst from.
  const Vec3 step = randomDirection * DeltaTime() * speed;
  node().SetPosition(node().position() + Vec3(step.x, step.y, 0));
}

// The pool.

InstantiateCoinUI& InstantiateCoinUI::Instance() {
  // One that a scene holds made itself known as it came in: the crowded room is not searched for it.
  if (!_instance) {
    Node& pool = EffectLayer().AddChild("InstantiateCoinUI");
    pool.SetPosition(Vec3(kScreenWidth / 2, kScreenHeight / 2, -4));
    _instance = &pool.Add<InstantiateCoinUI>();
  }
  return *_instance;
}

void InstantiateCoinUI::OnCreated() {
  if (!_instance) _instance = this;
}

void InstantiateCoinUI::OnDestroyed() {
  // Only the registered pool clears the pointer; a second one going away leaves the first in
  // place.
  if (_instance.get() == this) _instance = nullptr;
}

Node& InstantiateCoinUI::Parent() { return coinParent ? *coinParent : node(); }

Node& InstantiateCoinUI::MakeCoin() {
  Node& coin = Service<Resources>().Get<Prefab>(coinUITemplate)->Instantiate(Parent());
  PosConverter::AdoptLayer(coin);
  coin.SetPosition(Vec3(0));
  coin.GetOrAdd<CoinEffectLuckySpin>();
  return coin;
}

void InstantiateCoinUI::OnStarted() {
  for (int key = 0; key < kPoolSize; ++key) dicCoin[key] = &MakeCoin();
  DisableAllCoin();
}

Node& InstantiateCoinUI::CoinAt(int key) {
  // A slot that has lost its coin is served by a new one, which is left out of the pool.
  const auto found = dicCoin.find(key);
  return found != dicCoin.end() && found->second ? *found->second : MakeCoin();
}

void InstantiateCoinUI::DisableAllCoin() {
  // Counts keys from 0 up to the size, so the keys must stay without gaps, as OnStarted fills
  // them.
  for (int key = 0; key < std::ssize(dicCoin); ++key) {
    Node& coin = CoinAt(key);
    coin.SetPosition(Vec3(0));
    coin.SetScale(1);
    coin.SetActive(false);
  }
}

void InstantiateCoinUI::CoinExplossion() {
  const int size = static_cast<int>(std::ssize(dicCoin));
  // 150 coins make five streams of 30, the last also taking any remainder. Coin 31 is second in
  // its stream and shows after 0.05 s; the last of each shows after 1.45 s. An empty pool shows
  // nothing.
  const int n = size / kStreams;
  for (int stream = 0; stream < kStreams; ++stream) {
    const int first = stream * n;
    const int end = stream == kStreams - 1 ? size : first + n;
    for (int key = first; key < end; ++key) {
      Node& coin = CoinAt(key);
      // Hidden first, so that showing it later enables it anew and picks a fresh direction.
      coin.SetActive(false);
      After(static_cast<float>(key - first) * kStep, [shown = Ref<Node>(coin)] {
        if (!shown) return;
        if (const Ref<CoinEffectLuckySpin> drift = shown->Get<CoinEffectLuckySpin>()) drift->PlayCoinUIEffect();
      });
    }
  }
}

// The bouncing coin.

std::array<Vec3, 4> CoinEffect::ControlPoints(Vec3 p, Vec3 g) {
  // The curve first leaves away from the cannon, then swings round to it: from (0, 0) to (10, -5)
  // the bends lie at (-2, -0.5) and (-1, 4).
  const float z = (g.z + p.z) / 2;
  const Vec3 p1(g.x < p.x ? p.x + 2 : p.x - 2, g.y < p.y ? p.y - 0.5f : p.y + 0.5f, z);
  const Vec3 p2 = g.y < p.y ? Vec3(p.x - 1, p.y + 4, z) : Vec3(p.x + 1, p.y - 4, z);
  return {p, p1, p2, g};
}

void CoinEffect::OnStarted() {
  started_ = true;
  Begin();
}

void CoinEffect::Replay() {
  reused_ = true;
  SetEnabled(true);
  // A component that has not started yet begins when it does.
  if (started_) Begin();
}

void CoinEffect::Begin() {
  bouncing = true;
  outTime = false;
  currentPathPercent = 0;
  Node& coin = node();
  const Vec3 at = coin.position() / unit;
  groundPos = at.y;
  // Only the sideways lean comes from the coin's rotation; an unrotated coin hops straight up at 3
  // units a second.
  Vec3 up = coin.rotation() * Vec3(0, 1, 0) * 0.3f;
  up.y = 3;
  velocity = up;
  coinMoveSpeed = 15;
  const auto points = ControlPoints(at, gunPos / unit);
  waypointArray.clear();
  // Eleven samples of the cubic Bézier curve, both ends included, which Fly later joins smoothly.
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10, s = 1 - t;
    waypointArray.push_back(s * s * s * points[0] + 3 * s * s * t * points[1] + 3 * s * t * t * points[2] +
                            t * t * t * points[3]);
  }
  After(kBounceTime, [this] {
    const float distance = glm::length(gunPos / unit - node().position() / unit);
    // The floor keeps a frame of zero length from dividing by zero below.
    const float dt = std::max(DeltaTime(), 1e-3f);
    shrink_ = ScaleTo(node(), 0.2f, distance / (coinMoveSpeed * dt)).OwnedBy(this);
  });
  After(kBounceTime, [this] { outTime = true; });
}

void CoinEffect::OnUpdate() {
  const float dt = DeltaTime();
  if (bouncing && !outTime) return Bounce(dt);
  Fly(dt);
}

void CoinEffect::Bounce(float dt) {
  Node& coin = node();
  Vec3 at = coin.position() / unit;
  if (at.y > groundPos) velocity.y += gravity * dt;
  at += velocity * dt;
  if (at.y <= groundPos) {
    at.y = groundPos;
    // Landing at -3 sends the coin up at 1.8; the damping slows its sideways motion as well.
    velocity.y = -velocity.y;
    velocity *= bounceCooef;
  }
  coin.SetPosition(at * unit);
  // Only a bounce on the ground can die out: at the top of a hop the speed passes through nothing.
  if (at.y <= groundPos && glm::dot(velocity, velocity) < sleepThreshold) bouncing = false;
}

void CoinEffect::Fly(float dt) {
  // At 0.8 a second the flight takes 1.25 s, and the cap makes it end exactly on the last point.
  currentPathPercent = std::min(1.0f, currentPathPercent + percentsPerSecond * dt);
  node().SetPosition(PointOnCurve(waypointArray, currentPathPercent) * unit);
  if (currentPathPercent < 1) return;
  if (!reused_) return node().Destroy();
  // The shrink may outlast the flight and would go on scaling a coin already put away.
  shrink_.Kill();
  SetEnabled(false);
  node().SetActive(false);
}

Vec3 PointOnCurve(const std::vector<Vec3>& points, float t) {
  if (points.empty()) return Vec3(0);
  if (points.size() == 1) return points.front();
  const int spans = static_cast<int>(points.size()) - 1;
  const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(spans);
  // With eleven points, t = 0.25 gives 2.5: halfway from point 2 to point 3. At t = 1 the cap
  // picks the last span with u = 1, its far end.
  const int i = std::min(static_cast<int>(along), spans - 1);
  const float u = along - static_cast<float>(i);
  // Clamping repeats the end points as the neighbours that the first and last spans lack.
  const auto at = [&](int k) { return points[static_cast<std::size_t>(std::clamp(k, 0, spans))]; };
  const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
  // Catmull-Rom: the curve passes through every point, its ends through the first and the last.
  return 0.5f * (2.0f * b + (c - a) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u * u +
                 (3.0f * b - a - 3.0f * c + d) * u * u * u);
}

}  // namespace ZUVI
