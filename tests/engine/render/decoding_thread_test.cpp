// Decoding ahead held while a scene comes in: it goes on when it is let go, when its pixels are wanted, or in time.
#include "engine/render/decoding_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/gl/shared_page.h"
#include "engine/render/picture.h"

namespace ZUVI {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Runs each job on a thread of its own once decoding ahead may go on, as the downloads' decoder does.
struct HeldRunner {
  std::vector<std::jthread> threads;
  std::atomic<int> started = 0;

  Texture::Runner Runner() {
    return [this](std::function<void()> job) {
      threads.emplace_back([this, job = std::move(job)](const std::stop_token& stop) {
        if (!WaitToDecodeAhead(stop)) return;
        ++started;
        job();
      });
    };
  }
};

TEST(DecodingAhead, WaitsWhileHeldAndGoesOnOnceLetGoOrAfterASecond) {
  struct Case {
    const char* what;
    bool letGo;
    double atLeast, atMost;
  };
  for (const Case& each : {Case{"let go", true, 0.1, 0.6}, Case{"never let go", false, 0.9, 3}}) {
    SCOPED_TRACE(each.what);
    HoldDecodingAhead();
    const Clock::time_point start = Clock::now();
    std::atomic<double> waited = 0;
    std::jthread waiter([&](const std::stop_token& stop) {
      EXPECT_TRUE(WaitToDecodeAhead(stop));
      waited = SecondsSince(start);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (each.letGo) LetDecodingAheadGo();
    waiter.join();
    EXPECT_GE(waited, each.atLeast);
    EXPECT_LE(waited, each.atMost);
  }
  LetDecodingAheadGo();
  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(WaitToDecodeAhead({}));
  EXPECT_LT(SecondsSince(start), 0.1) << "nothing held";
}

TEST(DecodingAhead, AThreadAskedToStopWhileHeldDecodesNothing) {
  HoldDecodingAhead();
  std::atomic<bool> went = true;
  std::jthread waiter([&went](const std::stop_token& stop) { went = WaitToDecodeAhead(stop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  waiter.request_stop();
  waiter.join();
  EXPECT_FALSE(went);
  LetDecodingAheadGo();
}

// A picture whose pixels are wanted while decoding ahead is held lets it go, rather than wait for the hold to end.
TEST(DecodingAhead, PixelsWantedWhileHeldAreDecodedAtOnce) {
  const Bitmap blue = Bitmap::Filled(300, 20, Color(0, 0, 1)), red = Bitmap::Filled(20, 20, Color(1, 0, 0));
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "in a shared page" : "a texture of its own");
    HeldRunner runner;
    HoldDecodingAhead();
    const Picture picture = shared ? SharedPage::DecodeAhead(red.EncodePng(), "face", runner.Runner())
                                   : Picture::DecodeAhead(blue.EncodePng(), "card", runner.Runner());
    ASSERT_TRUE(picture);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(runner.started, 0);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(picture.Pixels().pixels, (shared ? red : blue).pixels);
    EXPECT_LT(SecondsSince(start), 0.5);
    EXPECT_EQ(runner.started, 1);
  }
}

}  // namespace
}  // namespace ZUVI
