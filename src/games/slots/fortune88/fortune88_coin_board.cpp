#include "games/slots/fortune88/fortune88_coin_board.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/fortune88/fortune88_machine.h"
#include "games/slots/kit/pick_board.h"
#include "games/slots/kit/slot_notices.h"

namespace ZUVI::XARN::FORTUNE88 {
namespace {

constexpr int kCoins = 15;
constexpr int kFaces = 5;
constexpr double kBoxShakes = 3;      ///< The save box shakes this long before the door...
constexpr float kDoorSeconds = 0.5f;  ///< ...whose halves close in this, hold a moment and open, 1.3 s in all.
constexpr double kDoorHolds = 0.3;
constexpr double kBoardOutAfter = 1.6;   ///< From the closing door's start to the board's going...
constexpr double kScatterAfter = 1;      ///< ...and from then to the machine going on.
constexpr float kDoorOpen = 960;         ///< Each half beside the screen.
constexpr float kDoorClosed = 320;       ///< Each half over its side of the screen.
constexpr double kResultAfter = 3;       ///< From the board's end to its win's dialog...
constexpr double kResultSeconds = 5;     ///< ...which stands this long.
constexpr double kCountdownSeconds = 5;  ///< From the first face to the first automatic pick.
constexpr double kPickEvery = 1;
/// An answer out, or every coin open and no win yet: the board waits this long for the server, then closes on nothing.
constexpr double kLastWait = 10;
constexpr double kPoll = 0.1;

Fortune88Machine& Machine() { return *Fortune88Machine::instance(); }

}  // namespace

void Fortune88CoinBoard::OnInstanceCreated() {
  node().SetActive(true);
  SetVisible(node(), "Board", false);
  SetVisible(node(), "Board/HelpBox", false);
  // The board's own help: how its rows pay.
  BindTap(node(), "OnCoinBoardHelp", this, [this] {
    Machine().screen().PlayTap();
    Node& help = node().At("Board/HelpBox");
    help.SetActive(true);
    help.SetScale(0.8f);
    ScaleTo(help, 1, 0.2f).Eased(Ease::OutBack);
  });
  BindTap(node(), "OnCoinBoardHelpClose", this, [this] {
    Machine().screen().PlayTap();
    SetVisible(node(), "Board/HelpBox", false);
  });
  SetVisible(node(), "Door", false);
}

SLOTS::PickBoard& Fortune88CoinBoard::board() const { return node().At<SLOTS::PickBoard>("Board"); }

Task Fortune88CoinBoard::Play(F88StartMiniGameResultContent start) {
  if (open_) co_return;
  open_ = true;
  Stop("auto pick");
  paid_ = finished_ = armed_ = inFlight_ = false;
  won_ = 0;
  Fortune88Machine& machine = Machine();
  // The board's own countdown and picks stand in for the kit's sweep, which a touch would call off.
  board().Setup({.items = kCoins,
                 .itemPath = "Coin",
                 .reveal = SLOTS::PickReveal::Kind,
                 .kindPicture = "f88_face_",
                 .oneInFlight = true,
                 .rowPath = "Row",
                 .rowLength = 3},
                {.send =
                     [this](int index) {
                       inFlight_ = true;
                       Machine().SendPick(index);
                     },
                 .tap = [] { Machine().screen().Play("f88_coin_pick"); },
                 .notices = &machine.screen().notices()});
  Node& panel = node().At("Board");
  board().Reset();
  SetVisible(panel, "Result", false);
  board().ShowPrizes(start.mirg, {.path = "Prize", .grouped = true});
  SetText(panel, "Base/Value", machine.screen().Amount(start.micoin));
  machine.FeatureMusic(true, machine.sounds().winMusic);
  // The save box shakes, then the door opens on the board.
  if (const Ref<Animator> box = machine.node().Find<Animator>("Save/Box")) box->SetTrigger("active");
  machine.screen().Play("f88_bow_shake");
  co_await Seconds(kBoxShakes);
  // The box stands still again, full as the meter is.
  if (const Ref<Animator> box = machine.node().Find<Animator>("Save/Box")) box->SetTrigger("3");
  co_await Door(true, kDoorSeconds + kDoorHolds);
  machine.screen().ShowNotification(Tr("key_slot_Fortune88_mini_choose"));
  // A machine playing by itself does not wait for a first tap: the countdown runs at once.
  if (machine.screen().IsAutoSpin()) Arm();
  co_await Until([this] { return finished_; });
  machine.FeatureMusic(false, machine.sounds().winMusic);
  open_ = false;
}

void Fortune88CoinBoard::Arm() {
  if (armed_ || paid_) return;
  armed_ = true;
  Start(AutoPick(), "auto pick");
}

Task Fortune88CoinBoard::AutoPick() {
  Machine().screen().notices().Countdown(Tr("key_slot_Fortune88_mini_auto"), kCountdownSeconds);
  co_await Seconds(kCountdownSeconds);
  // The first coin still closed each time: one refused on the way is picked again.
  while (!paid_) {
    for (double waited = 0; inFlight_ && !paid_; waited += kPoll) {
      if (waited >= kLastWait) {
        CloseOnNothing("a coin's answer did not come");
        co_return;
      }
      co_await Seconds(kPoll);
    }
    int index = 0;
    while (index < kCoins && board().IsOpen(index)) ++index;
    if (paid_ || index == kCoins) break;
    board().Pick(index);
    co_await Seconds(kPickEvery);
  }
  // Every coin is open: the server's win comes with the answer that fills a row.
  for (double waited = 0; !paid_; waited += kPoll) {
    if (waited >= kLastWait) {
      CloseOnNothing("every coin was turned with no win from the server");
      co_return;
    }
    co_await Seconds(kPoll);
  }
}

void Fortune88CoinBoard::CloseOnNothing(std::string_view why) {
  if (paid_) return;
  Log::Warn("Fortune88's coin board closes on nothing: {}", why);
  paid_ = true;
  board().Over();
  Start(Finish(), "finish");
}

void Fortune88CoinBoard::OnPicked(const F88ChooseItemMiniGameResultContent& record) {
  if (!open_ || paid_) return Log::Warn("Fortune88 dropped a coin answer with no board waiting for it");
  if (record.wcoin > 0) {
    // The server's amount is the board's win, whatever the rows show.
    paid_ = true;
    inFlight_ = false;
    won_ = record.wcoin;
    board().Over();
    Start(Finish(), "finish");
    return;
  }
  if (record.itx < 0 || record.itx >= kCoins || record.iid < 1 || record.iid > kFaces) {
    return Log::Warn("Fortune88 dropped the answer to a coin the board lacks: {}", json::Serialize(record));
  }
  if (!board().Reveal(record.itx, record.iid)) return;
  inFlight_ = false;
  board().FillRow(record.iid);
  Machine().screen().Play("f88_coin_turn");
  // The first face starts the countdown to the automatic picks, which also wait for the server's win once every coin
  // is open.
  Arm();
}

bool Fortune88CoinBoard::Refused() {
  if (!open_ || paid_ || !inFlight_) return false;
  inFlight_ = false;
  board().Refused();
  return true;
}

Task Fortune88CoinBoard::Finish() {
  // The automatic picks see the board paid and end by themselves; this may run inside them.
  co_await Seconds(kResultAfter);
  Fortune88Machine& machine = Machine();
  Node& panel = node().At("Board");
  if (won_ > 0) {
    SetText(panel, "Result/Won", machine.screen().Amount(won_) + " " + Tr("key_slot_Fortune88_mini_coins"));
    SetVisible(panel, "Result", true);
    panel.At("Result").SetScale(0.2f);
    ScaleTo(panel.At("Result"), 1, 0.4f);
    machine.screen().Play("f88_big_win_1");
    co_await Seconds(kResultSeconds);
  }
  co_await Door(false, kBoardOutAfter);
  co_await Seconds(kScatterAfter - kDoorSeconds);
  finished_ = true;
}

Task Fortune88CoinBoard::Door(bool toBoard, double swapAfter) {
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
  co_await Seconds(swapAfter);
  node().At("Board").SetActive(toBoard);
  MoveXTo(left, -kDoorOpen, kDoorSeconds).Eased(Ease::InQuad);
  MoveXTo(right, kDoorOpen, kDoorSeconds).Eased(Ease::InQuad);
  co_await Seconds(kDoorSeconds);
  door.SetActive(false);
}

ZUVI_SCRIPT(Fortune88CoinBoard)

}  // namespace ZUVI::XARN::FORTUNE88
