#include "games/slots/fortune88/fortune88_coin_board.h"

#include <vector>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/fortune88/fortune88_machine.h"
#include "games/slots/kit/pick_board.h"

namespace ZUVI::XARN::FORTUNE88 {
namespace {

constexpr int kCoins = 15;
constexpr int kFaces = 5;
constexpr float kDoorSeconds = 0.8f;
constexpr float kDoorOpen = 960;    ///< Each half beside the screen.
constexpr float kDoorClosed = 320;  ///< Each half over its side of the screen.
constexpr double kResultSeconds = 3;
/// Every coin open and no win yet: the board waits this long for the server, then closes on nothing.
constexpr double kLastWait = 10;

Fortune88Machine& Machine() { return *Fortune88Machine::instance(); }

}  // namespace

void Fortune88CoinBoard::OnInstanceCreated() {
  node().SetActive(true);
  SetVisible(node(), "Board", false);
  SetVisible(node(), "Door", false);
}

SLOTS::PickBoard& Fortune88CoinBoard::board() const { return node().At<SLOTS::PickBoard>("Board"); }

Task Fortune88CoinBoard::Play(F88StartMiniGameResultContent start) {
  if (open_) co_return;
  open_ = true;
  paid_ = finished_ = armed_ = false;
  won_ = 0;
  Fortune88Machine& machine = Machine();
  board().Setup({.items = kCoins,
                 .itemPath = "Coin",
                 .reveal = SLOTS::PickReveal::Kind,
                 .kindPicture = "f88_face_",
                 .oneInFlight = true,
                 .rowPath = "Row",
                 .rowLength = 3,
                 .sweep = {.idleSeconds = 0,
                           .countdownSeconds = 5,
                           .holdSeconds = 0,
                           .every = 1,
                           .repeats = true,
                           .waitsOnOpen = false,
                           .suggestion = "",
                           .countdown = "key_slot_Fortune88_mini_auto"}},
                {.send = [](int index) { Machine().SendPick(index); },
                 .tap = [] { Machine().screen().Play("f88_coin_pick"); },
                 .notices = &machine.screen().notices()});
  Node& panel = node().At("Board");
  board().Reset();
  SetVisible(panel, "Result", false);
  board().ShowPrizes(start.mirg, {.path = "Prize", .grouped = true});
  SetText(panel, "Base/Value", machine.screen().Amount(start.micoin));
  machine.FeatureMusic(true, machine.sounds().winMusic);
  co_await Door(true);
  machine.screen().ShowNotification(Tr("key_slot_Fortune88_mini_choose"));
  // A machine playing by itself does not wait for a first tap: the countdown runs at once.
  if (machine.screen().IsAutoSpin()) {
    board().ArmSweep();
    armed_ = true;
  }
  co_await Until([this] { return finished_; });
  machine.FeatureMusic(false, machine.sounds().winMusic);
  open_ = false;
}

void Fortune88CoinBoard::OnPicked(const F88ChooseItemMiniGameResultContent& record) {
  if (!open_ || paid_) return Log::Warn("Fortune88 dropped a coin answer with no board waiting for it");
  if (record.wcoin > 0) {
    // The server's amount is the board's win, whatever the rows show.
    paid_ = true;
    won_ = record.wcoin;
    board().Over();
    Start(Finish(), "finish");
    return;
  }
  if (record.itx < 0 || record.itx >= kCoins || record.iid < 1 || record.iid > kFaces) {
    return Log::Warn("Fortune88 dropped the answer to a coin the board lacks: {}", json::Serialize(record));
  }
  board().Reveal(record.itx, record.iid);
  board().FillRow(record.iid);
  Machine().screen().Play("f88_coin_turn");
  // The first face starts the countdown to the automatic picks; a touch calls them off until the next face.
  if (!board().IsSweeping()) {
    board().ArmSweep();
    armed_ = true;
  }
  if (board().ItemsShowing(0).empty() && !paid_) {
    Start(
        [this]() -> Task {
          co_await Seconds(kLastWait);
          if (paid_) co_return;
          Log::Warn("Fortune88's coin board was turned whole with no win from the server: it closes on nothing");
          paid_ = true;
          board().Over();
          co_await Finish();
        },
        "last wait");
  }
}

Task Fortune88CoinBoard::Finish() {
  Stop("last wait");
  board().StopSweep();
  co_await Seconds(1);
  Fortune88Machine& machine = Machine();
  Node& panel = node().At("Board");
  if (won_ > 0) {
    SetText(panel, "Result/Won", machine.screen().Amount(won_) + Tr("key_slot_Fortune88_mini_coins"));
    SetVisible(panel, "Result", true);
    panel.At("Result").SetScale(0.2f);
    ScaleTo(panel.At("Result"), 1, 0.4f);
    machine.screen().Play("f88_big_win_1");
    co_await Seconds(kResultSeconds);
  }
  co_await Door(false);
  finished_ = true;
}

Task Fortune88CoinBoard::Door(bool toBoard) {
  // The two halves close over the screen, the board comes or goes behind them, and they open again.
  Node& door = node().At("Door");
  Node& left = door.At("Left");
  Node& right = door.At("Right");
  door.SetActive(true);
  left.SetPosition(Vec2(-kDoorOpen, 0));
  right.SetPosition(Vec2(kDoorOpen, 0));
  Machine().screen().Play("f88_door");
  MoveXTo(left, -kDoorClosed, kDoorSeconds).Eased(Ease::OutQuad);
  MoveXTo(right, kDoorClosed, kDoorSeconds).Eased(Ease::OutQuad);
  co_await Seconds(kDoorSeconds + 0.3);
  node().At("Board").SetActive(toBoard);
  MoveXTo(left, -kDoorOpen, kDoorSeconds).Eased(Ease::InQuad);
  MoveXTo(right, kDoorOpen, kDoorSeconds).Eased(Ease::InQuad);
  co_await Seconds(kDoorSeconds);
  door.SetActive(false);
}

ZUVI_SCRIPT(Fortune88CoinBoard)

}  // namespace ZUVI::XARN::FORTUNE88
