// A fish-trace template file, as the game server and the client both hold it: scripted groups of fish with their
// times. Its JSON is scrambled byte by byte with the mini-file key.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

namespace ZUVI {

struct Point2D {
  std::int32_t x = 0, y = 0;
};
BOOST_DESCRIBE_STRUCT(Point2D, (), (x, y))

/// Fish of one kind that appear `time` milliseconds into the template, on a path of the CC2D design space.
struct ContextFishTraceInfo {
  std::int32_t fishType = 0;
  std::int32_t quantity = 0;
  std::int32_t time = 0;
  std::vector<Point2D> path;
};
BOOST_DESCRIBE_STRUCT(ContextFishTraceInfo, (), (fishType, quantity, time, path))

/// The whole template; `runningTime` is its length in milliseconds.
struct ContextFishTrace {
  std::int32_t contextID = 0;
  std::int32_t runningTime = 0;
  std::vector<ContextFishTraceInfo> fishes;
};
BOOST_DESCRIBE_STRUCT(ContextFishTrace, (), (contextID, runningTime, fishes))

}  // namespace ZUVI
