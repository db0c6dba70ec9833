// Decoding ahead held while a scene comes in: small pictures go on as its first frame begins and large ones once it is
// drawn, and the hold ends after a second where nothing lets it go.
#include "engine/render/decoding_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ZUVI {
namespace {

TEST(DecodingAhead, IsHeldUntilLetGoOrForASecondAtTheMost) {
  const auto held = [] { return std::pair(DecodingAheadHeld(false), DecodingAheadHeld(true)); };
  EXPECT_EQ(held(), std::pair(false, false));
  HoldDecodingAhead();
  EXPECT_EQ(held(), std::pair(true, true));
  LetSmallPicturesGo();
  EXPECT_EQ(held(), std::pair(false, true));
  LetDecodingAheadGo();
  EXPECT_EQ(held(), std::pair(false, false));

  HoldDecodingAhead();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // Held again, it is held a second from then.
  HoldDecodingAhead();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(held(), std::pair(true, true));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(held(), std::pair(false, false));
}

}  // namespace
}  // namespace ZUVI
