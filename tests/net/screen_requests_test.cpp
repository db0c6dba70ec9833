#include "net/web/screen_requests.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

struct Requests : testing::Test, Object {
  WebCall Call() { return WebCall(*this, HttpRequest::Get("http://portal/api")); }
  bool Send(const std::string& control) {
    return requests.OneAtATime(control, [this] { return Call(); }, [this](const WebCall&) { ++answered; });
  }

  World world;
  ScriptedHttp& http = ScriptedHttp::Install(world);
  ScreenRequests requests;
  int answered = 0;
};

TEST_F(Requests, AControlSendsAgainOnceItsAnswerCameOrItsWaitRanOut) {
  EXPECT_TRUE(Send("activate"));
  EXPECT_FALSE(Send("activate"));
  EXPECT_TRUE(Send("removal of 2"));
  EXPECT_EQ(http.requests.size(), 2u);
  // A failed answer frees its control as an answer does.
  http.FailAll();
  EXPECT_EQ(answered, 2);
  EXPECT_TRUE(Send("activate"));
  TheClock().Skip(ScreenRequests::kAnswerWait - 1);
  EXPECT_FALSE(Send("activate"));
  TheClock().Skip(1);
  EXPECT_TRUE(Send("activate"));
  EXPECT_EQ(http.requests.size(), 4u);
}

TEST_F(Requests, OnlyTheNewestAnswerOfAKindLands) {
  std::vector<std::uint64_t> landed;
  const auto land = [&](const WebCall& call) { landed.push_back(call.asked()); };
  const WebCall older = Call(), newer = Call(), detail = Call(), list = Call();
  requests.Newest("mails", older, land);
  requests.Newest("mails", newer, land);
  requests.Newest("detail", detail, land);
  requests.Newest("friends", list, land);
  // The mail whose detail was asked for is no longer shown.
  requests.Forget("detail");
  // The answers come in the order asked: the older list's after the newer was asked for.
  http.FailAll();
  EXPECT_EQ(landed, (std::vector{newer.asked(), list.asked()}));
}

}  // namespace
}  // namespace ZUVI
