#include "engine/render/gl/texture_maker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

namespace ZUVI {
namespace {

// A maker whose context cannot be made current answers every order with no texture, and every copy as not done, at
// once and for good, so that the device makes its textures and copies itself; its thread still lets go of what the
// attempt left as it ends.
TEST(TextureMaker, WithoutItsContextAnswersEveryOrderWithNoTexture) {
  std::atomic<int> left = 0;
  std::vector<std::shared_future<GLuint>> made;
  std::vector<std::shared_future<bool>> copied;
  {
    TextureMaker maker([] { return false; }, [&left] { ++left; });
    copied.push_back(maker.Copy(1, 2, 64, 64));
    made.push_back(maker.Make(64, 64, 1, false));
    ASSERT_EQ(made.back().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(maker.working());
    made.push_back(maker.Make(2048, 2048, 2, true));
    copied.push_back(maker.Copy(1, 2, 64, 64));
    made.push_back(maker.Make(16, 16, 5, false));
  }
  for (const std::shared_future<GLuint>& each : made) {
    ASSERT_EQ(each.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(each.get(), 0u);
  }
  for (const std::shared_future<bool>& each : copied) {
    ASSERT_EQ(each.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(each.get());
  }
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace ZUVI
