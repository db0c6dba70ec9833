#include <gtest/gtest.h>

#include <deque>

#include "engine/scene/world.h"
#include "platform/http.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

/// Answers only when the test says so.
class HeldHttp : public Http {
 public:
  std::shared_ptr<HttpCall> Send(Object&, HttpRequest request, OnDone onDone, OnProgress onProgress) override {
    urls.push_back(request.url);
    held.push_back({std::move(onDone), std::move(onProgress)});
    return nullptr;
  }
  struct Held {
    OnDone done;
    OnProgress progress;
  };
  std::deque<std::string> urls;
  std::deque<Held> held;
};

class AwaitedRequests : public testing::Test {
 protected:
  LoggedErrors errors;
  World world;
  HeldHttp& http = static_cast<HeldHttp&>(world.Provide<Http>(std::make_unique<HeldHttp>()));
  Component& owner = world.scene().AddChild("owner").Add<Component>();
  std::string trace;

  void Fetch(std::string url) {
    owner.Start(
        [this, url]() -> Task {
          const HttpPending page = Service<Http>().Await(owner, HttpRequest::Get(url));
          co_await page;
          trace += page.Response().Ok() ? page.Response().body : "error:" + page.Response().error;
        },
        url);
  }
};

// A task reads the answer of a plain request where it waited for it, whatever the order of the answers, and a failed
// request ends the wait too.
TEST_F(AwaitedRequests, ATaskWaitsForItsOwnRequestAndReadsTheAnswer) {
  Fetch("http://a/");
  Fetch("http://b/");
  world.Run(1);
  EXPECT_EQ(trace, "");
  ASSERT_EQ(http.urls.size(), 2u);
  http.held[0].progress(0.5f);
  http.held[1].done({200, "page b", ""});
  world.Step();
  EXPECT_EQ(trace, "page b");
  http.held[0].done({0, "", "refused"});
  world.Step();
  EXPECT_EQ(trace, "page berror:refused");
}

// A cancelled request ends the wait at once, and its late answer changes nothing; one whose owner has gone is never
// read.
TEST_F(AwaitedRequests, ACancelledRequestIsDoneAndItsLateAnswerIsDropped) {
  const HttpPending pending = http.Await(owner, HttpRequest::Get("http://c/"));
  http.held[0].progress(0.25f);
  EXPECT_FLOAT_EQ(pending.Progress(), 0.25f);
  pending.Cancel();
  EXPECT_TRUE(pending.IsDone());
  http.held[0].done({200, "late", ""});
  EXPECT_EQ(pending.Response().error, "cancelled");

  Fetch("http://d/");
  world.Step();
  owner.node().Destroy();
  world.Step();
  http.held[1].done({200, "too late", ""});
  world.Run(1);
  EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace ZUVI
