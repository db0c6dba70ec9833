#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

using Notices = FrameworkWorld;

TEST_F(Notices, TickerTextsTakeTurnsAndItsEndLeavesToastsAlone) {
  NotifyManager& notices = NotifyManager::Instance();
  notices.Notify("A", 2);
  notices.Notify("B");
  const Node& ticker = *world.Find("Notices/Ticker");
  std::string order;
  for (float last_x = 0; ticker.active(); world.Step(0.1)) {
    const float x = ticker.At("_strip/_text").position().x;
    if (x > std::exchange(last_x, x)) order += Shown(ticker, "_strip/_text");
    notices.ShowNotify("toast");
    ASSERT_LT(GameTime(), 100);
  }
  EXPECT_EQ(order, "ABAA");
  EXPECT_TRUE(world.Find("Toasts/Toast")->IsActive());
}

// A card game's lobby marks a place in its header and its table one of its own; the lobby's comes first in the
// scene, and while the table shows, the strip runs at the table's.
TEST_F(Notices, TheTickerRunsAtThePlaceOfTheScreenShown) {
  const auto place = [](Node& screen, float width) -> Node& {
    Node& marked = screen.AddChild("Place");
    marked.SetTag("TickerPlace");
    marked.Add<UiRect>().SetSize(Vec2(width, 52));
    return marked;
  };
  Node& lobby = SceneRoot().AddChild("Lobby");
  place(lobby, 206);
  lobby.SetActive(false);
  place(SceneRoot().AddChild("Table"), 400);
  NotifyManager::Instance().Notify("A");
  world.Step(0.5);
  const Node& ticker = *world.Find("Notices/Ticker");
  ASSERT_TRUE(ticker.active());
  EXPECT_EQ(ticker.Need<UiRect>().Size().x, 400);
  lobby.SetActive(true);
  world.Step(0.5);
  EXPECT_EQ(ticker.Need<UiRect>().Size().x, 206);
}

TEST_F(Notices, ToastsAreRefusedWithoutRoomAndAllLeaveInOrder) {
  for (int i = 0; i < 12; ++i) ShowNotify(std::to_string(i));
  const Node& toasts = *world.Find("Notices/Toasts");
  EXPECT_EQ(toasts.ChildCount(), 7);
  // From 0.7 of the screen's height below its bottom up to 0.35 of it above: 1.51 s at 720 lines.
  EXPECT_FLOAT_EQ(toasts.Child(0).WorldPosition().y, -504);
  world.Run(1.4);
  EXPECT_LT(toasts.Child(0).WorldPosition().y, 252);
  world.Run(0.2);
  EXPECT_FLOAT_EQ(toasts.Child(0).WorldPosition().y, 252);
  EXPECT_LT(toasts.Child(1).WorldPosition().y, 0);

  world.Run(2.4);
  const float height = toasts.Child(1).Need<UiRect>().Size().y;
  EXPECT_GT(toasts.Child(0).WorldPosition().y, kScreenHeight);
  EXPECT_FLOAT_EQ(toasts.Child(3).WorldPosition().y, 252 - 2 * height);
  world.Run(14);
  EXPECT_EQ(toasts.ChildCount(), 0);
}

// A server's long text is cut to a few words, before a tag that the cut would split, and its sizes are the toast's.
TEST_F(Notices, ALongToastIsCutBeforeATagAndKeepsItsOwnSize) {
  std::string message;
  while (message.size() < 1000) message += "A gift waits <size=300>";
  ShowNotify(message);
  const std::string shown = Shown(*world.Find("Notices/Toasts/Toast"), "_text");
  EXPECT_TRUE(shown.ends_with("waits …")) << shown;
  EXPECT_EQ(shown.find("size=300"), std::string::npos) << shown;
  EXPECT_LE(TextLength(shown), 201u);
}

TEST_F(Notices, AStaticNoticeReplacesTheLastAndStaysWhereItWasPut) {
  NotifyManager& notices = NotifyManager::Instance();
  const Ref<Node> first = notices.ShowStaticNotify("first", {100, 100});
  const Ref<Node> second = notices.ShowStaticNotify("second", {300, 200});
  world.Run(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Vec2(second->WorldPosition()), Vec2(300, 200));
  world.Run(0.6);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace ZUVI
