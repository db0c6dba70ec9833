/*
 * Runs the coin board as coroutines that meet over a few shared flags. Play sets the board up
 * behind closed doors, opens them and then waits for `resultShown_`. Meanwhile taps go out through
 * the machine's SendPick, and answers come back through OnPicked or Refused. Each accepted answer
 * starts its own FlipUpCoinStatus, and the one that finds `ended_` set shows the win, works the
 * doors and releases Play.
 */
#include "games/slots/revirod/revirod_mini_game.h"

#include <vector>

#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/pick_board.h"
#include "games/slots/revirod/revirod_machine.h"
#include "games/slots/revirod/revirod_profile.h"

namespace ZUVI::XARN::REVIROD {
namespace {

// Also the bound for an answer's coin index, so 0 to 14 pass.
constexpr int kBoardCoins = 15;
constexpr int kRowLength = 3;
constexpr float kDoorSeconds = 1;
/// Where the doors stand, closed over the screen and open beside it.
constexpr float kDoorClosed = 320;
constexpr float kDoorOpen = 980;
constexpr double kRearm = 10;  ///< An answer arms the sweep again this long after it.
// Both the countdown on screen and the wait behind it use this, so the two end together.
constexpr double kResultSeconds = 3;
constexpr float kGuideAway = 1024;

ReviRodMachine& Machine() { return *ReviRodMachine::instance(); }

}  // namespace

void ReviRodMiniGame::OnInstanceCreated() {
  BindTap(node(), "OnGuide", this, [this] { OnGuideButtonPressed(); });
  node().SetActive(true);
  SetVisible(node(), "Board", false);
  SetVisible(node(), "DoorLeft", false);
  SetVisible(node(), "DoorRight", false);
}

SLOTS::PickBoard& ReviRodMiniGame::board() const { return node().At<SLOTS::PickBoard>("Board"); }

// A call while a board is open returns at once and leaves that board as it is.
Task ReviRodMiniGame::Play(ReviRodStartMiniGameResultContent start) {
  if (open_) co_return;
  open_ = true;
  // The same object plays board after board: a `resultShown_` left true would end the wait below
  // at once, and a `showResult_` left true would keep the next win from showing.
  ended_ = showResult_ = resultShown_ = false;
  won_ = 0;
  start_ = std::move(start);
  ReviRodMachine& machine = Machine();
  board().Setup({.items = kBoardCoins,
                 .itemPath = "Coin",
                 .reveal = SLOTS::PickReveal::Kind,
                 .kindPicture = "rr_coin_",
                 .oneInFlight = false,
                 .rowPath = "Row",
                 .rowLength = kRowLength,
                 .sweep = {.idleSeconds = 10,
                           .countdownSeconds = 5,
                           .holdSeconds = 0.5,
                           .every = 1,
                           .repeats = true,
                           .waitsOnOpen = true,
                           .suggestion = "key_slot_revirod_minigame_suggest_play",
                           .countdown = "key_slot_revirod_message_notify_auto_play_mini_game"}},
                {.send = [](int index) { Machine().SendPick(index); },
                 .tap = [] { Machine().screen().Play(ReviRodSound::soundPickCoinMiniGame); },
                 .notices = &machine.screen().notices()});
  co_await Seconds(1);
  co_await Doors(true);
  // The doors stand shut here, so the board appears and is reset out of sight.
  Node& panel = node().At("Board");
  panel.SetActive(true);
  board().Reset();
  SetVisible(panel, "Result", true);
  panel.At("Result").SetScale(0);
  // Both lists follow the order of the server's table: a base of 500 with multipliers 2 and 10
  // gives prizes 1000 and 5000, labelled X2 and X10.
  std::vector<std::int64_t> prizes;
  std::vector<std::int64_t> times;
  for (const int multiplier : start_.mirg) {
    prizes.push_back(start_.micoin * multiplier * kRate);
    times.push_back(multiplier);
  }
  board().ShowPrizes(prizes, {.path = "Prize", .grouped = false});
  board().ShowPrizes(times, {.path = "Times", .prefix = "X", .grouped = false});
  // Not awaited, so the sweep is armed while the doors still move.
  Start(Doors(false), "doors");
  board().ArmSweep();
  co_await Until([this] { return resultShown_; });
  // `resultShown_` is set only after the doors have opened on the machine, so IsOpen stays true
  // through the whole closing scene.
  open_ = false;
}

void ReviRodMiniGame::OnPicked(const ReviRodChooseItemMiniGameResultContent& record) {
  if (!open_ || ended_) return Log::Warn("ReviRod dropped the answer to a coin of a board that is not open");
  if (!IsValid(record, kBoardCoins)) {
    return Log::Warn("ReviRod dropped the answer to a coin the board lacks: {}", json::Serialize(record));
  }
  // An answer the board does not reveal goes no further: no sound, no status row, no win.
  if (!board().Reveal(record.itx, record.iid)) return;
  Machine().screen().Play(ReviRodSound::soundPickCoinMiniGame);
  // Set before the flip starts, since the flip reads `ended_` and `won_` after its pause to decide
  // whether to show the result.
  ended_ = record.wcoin > 0;
  won_ = record.wcoin;
  Start(FlipUpCoinStatus(record.iid));
  // The answer that wins ends the picks at once; any other brings the sweep back if the player leaves it alone.
  if (ended_) {
    board().Over();
  } else {
    board().ArmSweep(kRearm);
  }
}

void ReviRodMiniGame::Refused() {
  // After the winning answer a refusal must not arm the sweep again.
  if (!open_ || ended_ || !board().Refused()) return;
  board().ArmSweep(kRearm);
}

Task ReviRodMiniGame::FlipUpCoinStatus(int kind) {
  co_await Seconds(1);
  // IsValid leaves the kind unchecked, so a kind of 0 or 6 gets this far and must fill no row.
  if (kind >= 1 && kind <= kCoinKinds) board().FillRow(kind);
  // Flips can overlap: when the winning answer comes within a second of an earlier one, both find
  // `ended_` set. `showResult_` lets only the first go on.
  if (!ended_ || showResult_) co_return;
  showResult_ = true;
  Node& panel = node().At("Board");
  SetText(panel, "Result/Won", std::to_string(won_ * kRate));
  co_await Seconds(1);
  ReviRodMachine& machine = Machine();
  machine.FeatureMusic(true, machine.sounds().winMusic);
  if (const Ref<ParticleEmitter> coins = panel.Find<ParticleEmitter>("Coins")) coins->Play();
  ScaleTo(panel.At("Result"), 1, 0.5f);
  machine.screen().ShowTimeCountdownNotification(Tr("key_slot_revirod_message_notify_auto_off_mini_game"),
                                                 kResultSeconds);
  co_await Seconds(kResultSeconds);
  machine.FeatureMusic(false, machine.sounds().winMusic);
  co_await Doors(true);
  panel.SetActive(false);
  co_await Doors(false);
  resultShown_ = true;
}

// Closing takes two seconds, one for the slide and one standing shut; opening takes one, after
// which the doors are hidden. The left door mirrors the right: -320 and 320 closed, -980 and 980
// open.
Task ReviRodMiniGame::Doors(bool close) {
  Node& left = node().At("DoorLeft");
  Node& right = node().At("DoorRight");
  left.SetActive(true);
  right.SetActive(true);
  if (close) Machine().screen().Play(ReviRodSound::soundDoors);
  const float to = close ? kDoorClosed : kDoorOpen;
  MoveXTo(left, -to, kDoorSeconds).Eased(Ease::Linear);
  MoveXTo(right, to, kDoorSeconds).Eased(Ease::Linear);
  co_await Seconds(close ? 2 * kDoorSeconds : kDoorSeconds);
  if (!close) {
    left.SetActive(false);
    right.SetActive(false);
  }
}

void ReviRodMiniGame::OnGuideButtonPressed() {
  Machine().screen().PlayTap();
  MoveYTo(node().At("Board/Guide"), guideShown_ ? kGuideAway : 0, 0.2f);
  guideShown_ = !guideShown_;
}

ZUVI_SCRIPT(ReviRodMiniGame)

}  // namespace ZUVI::XARN::REVIROD
