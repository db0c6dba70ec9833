// A made-up machine's coin board: picks revealed by kind into collection rows that close when full, the server's
// prize labels, and the sweep that picks in order for an idle player until a touch anywhere calls it off.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/install.h"
#include "games/slots/kit/pick_board.h"
#include "games/slots/kit/slot_notices.h"
#include "tests/support/logged_errors.h"

namespace ZUVI::SLOTS {
namespace {

constexpr int kCoins = 6;
constexpr char kKinds[] = "games/slots/kit/slot_symbol_";

class CoinBoard : public testing::Test {
 protected:
  CoinBoard() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Node& root = SceneRoot().AddChild("Machine");
    Node& board = root.AddChild("Board");
    for (int index = 0; index < kCoins; ++index) {
      Node& coin = board.AddChild("Coin" + std::to_string(index));
      coin.Add<Button>();
      coin.AddChild("Back").Add<Image>();
      coin.AddChild("Face").Add<Image>();
    }
    for (int kind = 1; kind <= 2; ++kind) {
      Node& row = board.AddChild("Row" + std::to_string(kind));
      for (int mark = 0; mark < 3; ++mark) row.AddChild("Mark" + std::to_string(mark)).Add<Image>();
      row.AddChild("Full");
    }
    for (int index = 0; index < 3; ++index) {
      board.AddChild("Prize" + std::to_string(index)).Add<Text>();
      board.AddChild("Times" + std::to_string(index)).Add<Text>();
    }
    notices = &root.AddChild("Notices").Add<SlotNotices>();
    world.Step();
  }
  ~CoinBoard() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  PickBoard& Make(PickBoardProfile profile) {
    PickBoard& board = SceneRoot().At("Machine/Board").Add<PickBoard>();
    world.Step();
    board.Setup(std::move(profile), {.send = [this](int index) { sent.push_back(index); }, .notices = notices});
    return board;
  }
  Node& Board() { return SceneRoot().At("Machine/Board"); }
  void Touch() {
    Service<Input>().PointerDown({5, 5});
    world.Step();
    world.Step();
    Service<Input>().PointerUp({5, 5});
    world.Step();
  }

  LoggedErrors errors;
  World world;
  SlotNotices* notices = nullptr;
  std::vector<int> sent;
};

TEST_F(CoinBoard, PicksShowTheirKindAndFillRowsThatCloseWhenFull) {
  PickBoard& board = Make({.items = kCoins, .kindPicture = kKinds, .oneInFlight = false});
  board.Pick(1);
  board.Pick(4);  // many picks may wait for their answers at once
  board.Pick(1);  // but each coin only once
  EXPECT_EQ(sent, (std::vector<int>{1, 4}));
  EXPECT_FALSE(Board().At<Button>("Coin1").IsInteractable());
  EXPECT_TRUE(Board().At<Button>("Coin0").IsInteractable());

  EXPECT_TRUE(board.Reveal(4, 2));
  EXPECT_TRUE(board.Reveal(1, 2));
  EXPECT_FALSE(board.Reveal(4, 1)) << "a copy of an answer taken already changes nothing";
  EXPECT_FALSE(board.Reveal(kCoins, 1)) << "nor does an answer for a coin the board lacks";
  world.Run(0.5);
  EXPECT_EQ(board.ShownAt(4), 2);
  EXPECT_TRUE(Board().At("Coin4/Face").IsActive());
  EXPECT_FALSE(Board().At("Coin4/Back").IsActive());
  EXPECT_EQ(board.ItemsShowing(2), (std::vector<int>{1, 4}));

  // A row takes one mark a find, says when it is full, and takes no more.
  const int fills[] = {board.FillRow(2), board.FillRow(2), board.FillRow(2), board.FillRow(2)};
  EXPECT_EQ(std::vector<int>(std::begin(fills), std::end(fills)), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_TRUE(board.RowFull(2));
  EXPECT_TRUE(Board().At("Row2/Full").IsActive());
  EXPECT_TRUE(Board().At("Row2/Mark2").IsActive());
  EXPECT_FALSE(Board().At("Row1/Mark0").IsActive());
  EXPECT_EQ(board.FillRow(7), 0) << "a kind without a row";

  // The end: no more picks, and what the server's layout says of the closed coins.
  board.Over();
  board.Pick(0);
  EXPECT_EQ(sent.size(), 2u);
  const int layout[] = {1, 2, 1, 1, 2, 2};
  board.RevealRest(layout);
  EXPECT_EQ(board.ShownAt(0), 1);
  EXPECT_EQ(board.ShownAt(4), 2) << "a coin that was answered keeps its answer";
  EXPECT_EQ(board.ShownAt(5), 2);

  // A new bonus starts from a closed board.
  board.Reset();
  EXPECT_FALSE(board.IsOpen(4));
  EXPECT_TRUE(board.Reveal(4, 1)) << "and takes each coin's answer again";
  board.Reset();
  EXPECT_EQ(board.RowCount(2), 0);
  EXPECT_FALSE(Board().At("Row2/Mark0").IsActive());
  EXPECT_FALSE(Board().At("Row2/Full").IsActive());
}

TEST_F(CoinBoard, TheSweepPicksInOrderUntilATouchCallsItOff) {
  PickBoard& board = Make({.items = kCoins,
                           .oneInFlight = false,
                           .sweep = {.repeats = true, .suggestion = "key_DONGY", .countdown = "key_DONGY"}});
  board.Pick(2);  // the player opened one before leaving the board alone
  sent.clear();
  board.ArmSweep();
  world.Run(15);
  EXPECT_TRUE(sent.empty()) << "10 s idle, then 5.5 s of countdown";
  world.Run(1);
  EXPECT_EQ(sent, (std::vector<int>{0}));
  world.Run(1.2);
  EXPECT_EQ(sent, (std::vector<int>{0, 1}));
  Touch();
  world.Run(10);
  EXPECT_EQ(sent, (std::vector<int>{0, 1}));
  EXPECT_FALSE(board.IsSweeping());

  // Armed again, later: a touch before it starts calls that off too.
  board.ArmSweep(10);
  world.Run(5);
  Touch();
  world.Run(30);
  EXPECT_EQ(sent, (std::vector<int>{0, 1}));

  // Left alone, a repeating sweep goes round until the board is over.
  board.ArmSweep();
  world.Run(15.5 + 4.5);
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 3, 4})) << "each open coin still takes its second";
  world.Run(1);
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 3, 4, 5}));
  world.Run(10);
  EXPECT_TRUE(board.IsSweeping()) << "round again, for answers that are still out";
  board.Over();
  EXPECT_FALSE(board.IsSweeping());
}

TEST_F(CoinBoard, OneAtATimeTheSweepWaitsForEachAnswer) {
  PickBoard& board = Make(
      {.items = kCoins, .kindPicture = kKinds, .oneInFlight = true, .sweep = {.every = 0.5, .waitsOnOpen = false}});
  board.ArmSweep();
  world.Run(16);
  EXPECT_EQ(sent, (std::vector<int>{0}));
  board.Pick(3);
  EXPECT_EQ(sent, (std::vector<int>{0})) << "the first is still unanswered";
  world.Run(3);
  EXPECT_EQ(sent, (std::vector<int>{0}));
  board.Reveal(0, 1);
  world.Run(0.1);
  EXPECT_EQ(sent, (std::vector<int>{0, 1}));
  board.Reveal(1, 1);
  board.Reveal(7, 1);  // no such coin: dropped with a warning
  world.Run(0.6);
  EXPECT_EQ(sent, (std::vector<int>{0, 1, 2}));
}

TEST_F(CoinBoard, PrizeLabelsShowTheServersOffer) {
  PickBoard& board = Make({.items = kCoins});
  const std::int64_t prizes[] = {2000, 5000, 10000};
  board.ShowPrizes(prizes, {.path = "Prize", .grouped = false});
  const std::int64_t times[] = {2, 5};
  board.ShowPrizes(times, {.path = "Times", .prefix = "X"});
  EXPECT_EQ(TextAt(Board(), "Prize2").GetText(), "10000");
  EXPECT_EQ(TextAt(Board(), "Times0").GetText(), "X2");
  EXPECT_EQ(TextAt(Board(), "Times2").GetText(), "") << "a label beyond the server's list";
  board.ShowPrizes(prizes, {.path = "Prize", .countSeconds = 1});
  world.Run(1.5);
  EXPECT_EQ(TextAt(Board(), "Prize1").GetText(), "5.000");
}

}  // namespace
}  // namespace ZUVI::SLOTS
