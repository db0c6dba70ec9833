/*
 * Plans which tide entries swim which path, for how long and after what delay. `PlanCaTranWaves`
 * appends one record for each planned entry, grouped by scene kind, and leaves the list empty for
 * a kind without a case. `SchoolEntry` is a separate lookup that turns a carrier and a place in
 * its school into an entry.
 */
#include "fish/objects/ca_tran_waves.h"

namespace ZUVI {

std::vector<TideWaveFish> PlanCaTranWaves(SceneKind kind, bool flat) {
  // The flat view doubles durations and delays alike, which keeps the spacing along a path; kinds
  // 2 and 8 do not use the factor.
  const float s = flat ? 2.0f : 1.0f;
  std::vector<TideWaveFish> waves;
  const auto add = [&](int entry, int path, float duration, float delay) {
    waves.push_back({entry, path, duration, delay});
  };
  switch (kind) {
    case SCENE_KIND_1: {
      float t = 12;
      for (int e = 0; e <= 209; ++e) {
        // The time grows before it is used: entry 0 waits 12.25 s, entry 149 waits 49.5 s and
        // entry 150 waits 50.05 s, before the factor.
        t += e < 150 ? 0.25f : 0.55f;
        add(e, 0, 25 * s, t * s);
      }
      for (int e = 210; e <= 220; ++e) add(e, 1, 20 * s, (12 + 6.5f * static_cast<float>(e - 210)) * s);
      break;
    }
    case SCENE_KIND_2:
      add(120, 24, 80, 14);
      add(242, 25, 80, 14);
      break;
    case SCENE_KIND_4: {
      const float t0 = flat ? 6 : 11;
      constexpr float kSide[] = {16, 17.5f, 19, 34, 35.5f, 37};
      // Two halves of 116 entries: two runs of 52 on the half's own path, each followed by six on paths 6 and 7.
      for (int half = 0; half < 2; ++half) {
        const int base = half * 116, line = 4 + half;
        const float later = half * 38.0f;
        // `k` runs on through both runs of 52, so the second follows the first without a break:
        // 47.4 s, then 48.1 s when `t0` is 11.
        int k = 0;
        for (int e = base; e < base + 52; ++e) add(e, line, 10 * s, (t0 + 0.7f * static_cast<float>(++k)) * s);
        for (int j = 0; j < 6; ++j) add(base + 52 + j, 6, 15 * s, (kSide[j] + later) * s);
        for (int e = base + 58; e < base + 110; ++e) add(e, line, 10 * s, (t0 + 0.7f * static_cast<float>(++k)) * s);
        for (int j = 0; j < 6; ++j) add(base + 110 + j, 7, 15 * s, (kSide[j] + later) * s);
      }
      break;
    }
    case SCENE_KIND_5: {
      constexpr int kQuad[] = {10, 11, 12, 13};
      for (int j = 0; j < 48; ++j) add(j, 8, 50 * s, (6 + static_cast<float>(j)) * s);
      for (int j = 0; j < 48; ++j) add(48 + j, 9, 50 * s, (6 + static_cast<float>(j)) * s);
      const auto quads = [&](int first, float start) {
        // Four fish start together, one on each path, and the next four a second later: `quads(96,
        // 8)` sends 96 to 99 at 8 s and 100 to 103 at 9 s.
        for (int j = 0; j < 16; ++j) add(first + j, kQuad[j % 4], 50 * s, (start + static_cast<float>(j / 4)) * s);
      };
      quads(96, 8);
      quads(112, 18);
      add(160, 11, 50 * s, 28 * s);
      quads(128, 38);
      quads(144, 48);
      break;
    }
    case SCENE_KIND_6: {
      float t = 8;
      for (int e = 0; e <= 123; ++e) {
        // Each group restarts the clock, so entries 0 and 55 both start at 9 s and entry 110 at 11
        // s.
        if (e == 0 || e == 55 || e == 110) t = 8;
        t += e < 110 ? 1 : 3;
        const int path = e < 55 ? 14 : e < 110 ? 15 : (e % 2 == 0 ? 16 : 17);
        add(e, path, (e < 110 ? 40 : 45) * s, t * s);
      }
      break;
    }
    case SCENE_KIND_7: {
      for (int e = 0; e < 105; ++e) add(e, 18 + e / 35, 40 * s, (13 + 1.25f * static_cast<float>(e % 35)) * s);
      constexpr float kBig[] = {38, 18, 58};
      for (int j = 0; j < 3; ++j) add(105 + j, kDriftingPath, 40 * s, kBig[j] * s);
      break;
    }
    case SCENE_KIND_8:
      for (int e = 0; e <= 45; ++e) {
        const float k = static_cast<float>(e);
        add(e, 22, 30, e == 0 ? 13 : e < 20 ? 13 + 1.5f * k : 22.5f + k);
      }
      break;
    case SCENE_KIND_9:
      for (int e = 0; e <= 135; ++e) add(e, 23, 20 * s, (13.5f + 0.5f * static_cast<float>(e)) * s);
      break;
    default: break;
  }
  return waves;
}

int SchoolEntry(int carrier, int place) {
  // Runs of places and the first entry of each run, for the first and the second carrier.
  struct Run {
    int firstPlace, count, first, second;
  };
  constexpr std::array<Run, 6> kRuns{
      {{0, 24, 0, 122}, {24, 24, 34, 157}, {48, 24, 70, 192}, {72, 24, 95, 217}, {96, 8, 25, 146}, {104, 8, 59, 181}}};
  // The runs cover places 0 to 111 without overlap; other places give -1. Place 30 of the second
  // carrier is 157 + 30 - 24 = 163.
  for (const Run& run : kRuns)
    if (place >= run.firstPlace && place < run.firstPlace + run.count)
      return (carrier == 0 ? run.first : run.second) + place - run.firstPlace;
  return -1;
}

}  // namespace ZUVI
