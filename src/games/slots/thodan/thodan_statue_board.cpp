/*
 * Runs the statue's bonus round: the player picks face-down buttons, and the face the server
 * answers with decides which way the statue walks over a grid of prizes. Play lays out the grid,
 * flies the panel in and then waits on closed_, so its caller resumes only after the result has
 * been shown. A tap or the idle pick goes through OnButton to the server; OnPicked adds the answer
 * to the totals and starts Reveal, which turns the button, moves the statue, starts Collect and
 * opens picking again. Once an answer sets ended_, Reveal hands over to ShowResult, which sets
 * closed_. The canPick_ flag and picked_ tie these steps together, so their order matters.
 */
#include "games/slots/thodan/thodan_statue_board.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/thodan/thodan_profile.h"

namespace ZUVI::XARN::THODAN {
namespace {

constexpr char kPanel[] = "Statue";
constexpr char kWalk[] = "walk";
constexpr double kIdleBeforeCountdown = 10;
constexpr double kAutoCountdown = 5;
constexpr float kTurn = 0.8f;
constexpr float kStep = 0.7f;
constexpr float kItemFlight = 1;
constexpr double kTurnBack = 1;
constexpr double kResultSeconds = 5;
constexpr float kFlyInSeconds = 1;  ///< The board flies in from this far beyond the screen's corners in this.
constexpr float kFlyFrom = 700;
constexpr float kButtonsFall = 1;  ///< The buttons drop from this high in this, and take no pick until they land.
constexpr float kButtonsDrop = 240;
constexpr float kCellWidth = 96, kCellHeight = 64;

// Centres the grid on its parent's origin, with row 0 at the top. With five columns, for example,
// column 0 would lie at (0 - 2) * 96 = -192 and column 2 at 0.
Vec2 CellPosition(const BoardCell& cell) {
  return {(cell.column - (kBoardColumns - 1) / 2.f) * kCellWidth, ((kBoardRows - 1) / 2.f - cell.row) * kCellHeight};
}

const char* StepNotice(Step step) {
  switch (step) {
    case Step::Left: return "key_slot_thodan_bonus_move_item_push_text_3";
    case Step::Up: return "key_slot_thodan_bonus_move_item_push_text_1";
    case Step::Down: return "key_slot_thodan_bonus_move_item_push_text_2";
    case Step::Right: return "key_slot_thodan_bonus_move_item_push_text_4";
  }
  return "";
}

}  // namespace

void ThoDanStatueBoard::OnInstanceCreated() {
  BindTap(node(), "OnStatueButton", this, [this](Node& sender) {
    // Skips the six letters of "Button", so "Button2" gives 2. A node bound to this handler needs
    // a name at least that long, as substr throws past the end; a tail that is no number is
    // ignored.
    if (const std::optional<int> button = ParseNumber<int>(std::string_view(sender.name()).substr(6)))
      OnButton(*button);
  });
  SetVisible(node(), kPanel, false);
}

// Undoes the lock that OnButton set when the pick went out; without this no further tap would be
// taken.
void ThoDanStatueBoard::OnPickRefused() {
  canPick_ = true;
  ArmAutoPick();
}

Node& ThoDanStatueBoard::Button(int button) const {
  return node().At(std::string(kPanel) + "/Buttons/Button" + std::to_string(button));
}

Node& ThoDanStatueBoard::Cell(const BoardCell& cell) const {
  return node().At(std::string(kPanel) + "/Board/Cell" + std::to_string(cell.column) + "_" + std::to_string(cell.row));
}

std::string ThoDanStatueBoard::FacePicture(int face) {
  // The picture is numbered by the step that the face stands for, not by the face itself, so faces
  // with the same step share a picture.
  return "td_arrow_" + std::to_string(static_cast<int>(StepOf(face)));
}

void ThoDanStatueBoard::Layout() {
  for (int column = 0; column < kBoardColumns; ++column) {
    for (int row = 0; row < kBoardRows; ++row) {
      // The board is indexed by column first. A short or uneven one is no error: its absent cells
      // count as 0 and stay empty.
      const int code = column < static_cast<int>(board_.size()) && row < static_cast<int>(board_[column].size())
                           ? board_[column][row]
                           : 0;
      Node& cell = Cell({column, row});
      SetVisible(cell, "Coin", code == 1);
      SetVisible(cell, "Catcher", code == 2);
      for (const char* item : {"Coin", "Catcher"}) {
        Node& picture = cell.At(item);
        // Collect leaves an item at its counter and at half size, so both are put back before the
        // next board.
        picture.SetPosition(Vec2{0, 0});
        picture.SetScale(1.f);
      }
    }
  }
  statue_ = {kStatueColumn, kStatueRow};
  node().At(std::string(kPanel) + "/Board/Statue").SetPosition(CellPosition(statue_));
  TurnDown();
}

void ThoDanStatueBoard::TurnDown() {
  for (int button = 0; button < kButtons; ++button) {
    Node& item = Button(button);
    SetPicture(item, "Face", "td_button_back");
    SetVisible(item, "Lit", false);
    item.SetRotation(Vec3{0, 0, 0});
  }
}

Task ThoDanStatueBoard::Play(std::vector<std::vector<int>> board, std::int64_t pot) {
  board_ = std::move(board);
  coins_ = shownCoins_ = 0;
  spins_ = 0;
  picked_ = -1;
  ClearPick();
  ended_ = false;
  closed_ = false;
  open_ = true;
  Layout();
  // ShowResult hides only the whole panel, so the last round's result box would still be on when
  // the panel shows again.
  SetVisible(node(), std::string(kPanel) + "/Result", false);
  GAMES::CountingLabel::On(node().At("Statue/Counters/Coins/Value")).Show(0);
  SetText(node(), "Statue/Counters/Spins/Value", "0");
  GAMES::CountingLabel::On(node().At("Statue/Counters/Pot/Value"))
      .Count(0, std::max<std::int64_t>(pot, 0), 0.5f, 0, screen().CountStyle());
  SetVisible(node(), kPanel, true);
  screen().Play(ThoDanSound::bonus);
  Music(true);
  // Taps are refused during the flight, and the idle pick is armed only after it.
  canPick_ = false;
  co_await FlyIn();
  canPick_ = true;
  screen().notices().Show(Tr("key_slot_thodan_bonus_result_push_text_1"), 10);
  ArmAutoPick();
  co_await Until([this] { return closed_; });
}

Task ThoDanStatueBoard::FlyIn() {
  // The board and its counters fly in from beyond the corners; then the buttons drop into place, lit, and take a
  // pick a second later.
  Node& board = node().At(std::string(kPanel) + "/Board");
  Node& counters = node().At(std::string(kPanel) + "/Counters");
  Node& buttons = node().At(std::string(kPanel) + "/Buttons");
  // The resting places are read before anything moves, since both the starting offsets and the
  // ends of the tweens are taken from them.
  const Vec3 boardAt = board.position();
  const Vec3 countersAt = counters.position();
  const Vec3 buttonsAt = buttons.position();
  buttons.SetActive(false);
  board.SetPosition(boardAt + Vec3(-kFlyFrom, kFlyFrom, 0));
  counters.SetPosition(countersAt + Vec3(kFlyFrom, kFlyFrom, 0));
  MoveTo(board, Vec2(boardAt.x, boardAt.y), kFlyInSeconds).Eased(Ease::OutCubic);
  MoveTo(counters, Vec2(countersAt.x, countersAt.y), kFlyInSeconds).Eased(Ease::OutCubic);
  co_await Seconds(kFlyInSeconds);
  buttons.SetActive(true);
  for (int button = 0; button < kButtons; ++button) SetVisible(Button(button), "Lit", true);
  buttons.SetPosition(buttonsAt + Vec3(0, kButtonsDrop, 0));
  MoveTo(buttons, Vec2(buttonsAt.x, buttonsAt.y), kButtonsFall).Eased(Ease::OutBounce);
  co_await Seconds(kButtonsFall);
  for (int button = 0; button < kButtons; ++button) SetVisible(Button(button), "Lit", false);
}

void ThoDanStatueBoard::ArmAutoPick() {
  // Dropping the earlier wait first keeps a single idle pick armed, whichever path leads here.
  StopIdlePick();
  if (!open_ || ended_) return;
  ArmIdlePick(kIdleBeforeCountdown, kAutoCountdown, "key_slot_thodan_bonus_result_push_text_count_down",
              [this] { OnButton(World::Current().random().Int(0, kButtons)); });
}

void ThoDanStatueBoard::OnButton(int button) {
  if (!open_ || ended_ || !canPick_ || Picking() || button < 0 || button >= kButtons) return;
  StopIdlePick();
  // One pick at a time: the next tap waits for this one's walk.
  if (!SendPick(ThoDanCmdIndex::ThoDanChooseItemMiniGameCmdIndex, ThoDanChooseItemMiniGameContent{.itx = button}))
    return;
  canPick_ = false;
  picked_ = button;
}

void ThoDanStatueBoard::OnPicked(const ThoDanChooseItemMiniGameResultContent& record) {
  if (!TakeAnswer()) return Log::Warn("ThoDan dropped a pick's answer with no pick out");
  // The answer carries what this pick won, so it is added: 200 after 300 makes 500.
  coins_ += record.wcoin;
  spins_ += record.fs;
  ended_ = ended_ || record.ied;
  faces_ = record.rd;
  // A pick taken while the buttons still turn down ends that turn.
  Stop(kWalk);
  // The old walk had to go first, or it would carry on turning buttons and arm the idle pick in
  // the middle of this one.
  Start(Reveal(record.iid), kWalk);
}

Task ThoDanStatueBoard::Reveal(int face) {
  screen().notices().Clear();
  screen().Play(ThoDanSound::coinPick);
  // A pick taken while the buttons turned down: the others finish their turn at once, the picked one turns from where
  // it stands.
  for (int button = 0; button < kButtons; ++button) {
    if (button == picked_) {
      // Killing the tween keeps the current angle, while completing it, as below, jumps to the
      // end.
      KillTweens(Button(button));
    } else {
      CompleteTweens(Button(button));
      // The stopped walk may not have reached the line in TurnBack that puts the backs on again.
      SetPicture(Button(button), "Face", "td_button_back");
    }
  }
  Node& picked = Button(picked_);
  SetVisible(picked, "Lit", true);
  RotateTo(picked, Vec3{0, 180, 0}, kTurn);
  // At half the turn, 90 degrees, the button is edge-on, which hides the change of picture.
  co_await Seconds(kTurn / 2);
  SetPicture(picked, "Face", FacePicture(face));
  // The last pick's face brings the result at once: the statue stays, and its prize is in the totals only.
  if (ended_) co_return co_await ShowResult();
  co_await Seconds(kTurn / 2);
  const Step step = StepOf(face);
  const BoardCell to = Move(statue_, step);
  // A step off the board leaves statue_ as it was and collects nothing, but the buttons still go
  // through their turns, so the round can continue.
  const bool onBoard = to.column >= 0 && to.column < kBoardColumns && to.row >= 0 && to.row < kBoardRows;
  if (onBoard) {
    screen().notices().Show(Tr(StepNotice(step)), 3);
    statue_ = to;
    MoveTo(node().At("Statue/Board/Statue"), CellPosition(to), kStep);
  } else {
    Log::Warn("ThoDan's statue was told to step off the board at {},{}: it stays", statue_.column, statue_.row);
  }
  co_await Seconds(kStep);
  // Where the statue stands, its item flies to its counter while the other buttons show what they held; a second
  // after the statue's arrival all three turn down again.
  if (onBoard) Start(Collect());
  for (int button = 0; button < kButtons; ++button) {
    if (button == picked_) continue;
    SetVisible(Button(button), "Lit", false);
    RotateTo(Button(button), Vec3{0, 180, 0}, kTurn);
  }
  co_await Seconds(kTurn / 2);
  for (int button = 0; button < kButtons; ++button) {
    // The picked button already shows its face. One that the server sent no face for keeps its
    // back.
    if (button != picked_ && button < static_cast<int>(faces_.size()))
      SetPicture(Button(button), "Face", FacePicture(faces_[button]));
  }
  co_await Seconds(kTurnBack - kTurn / 2);
  picked_ = -1;
  // Picking opens before the buttons turn down, 0.8 + 0.7 + 1 = 2.5 seconds after the answer. The
  // reset of picked_ comes first, so that it cannot wipe out a new pick.
  canPick_ = true;
  co_await TurnBack();
  ArmAutoPick();
}

Task ThoDanStatueBoard::TurnBack() {
  for (int button = 0; button < kButtons; ++button) {
    SetVisible(Button(button), "Lit", false);
    RotateTo(Button(button), Vec3{0, 0, 0}, kTurn);
  }
  co_await Seconds(kTurn / 2);
  for (int button = 0; button < kButtons; ++button) SetPicture(Button(button), "Face", "td_button_back");
}

Task ThoDanStatueBoard::Collect() {
  Node& cell = Cell(statue_);
  // What is visible decides the prize: an item is hidden once collected, so a second visit to its
  // cell ends here.
  const bool coin = cell.At("Coin").active(), catcher = cell.At("Catcher").active();
  if (!coin && !catcher) co_return;
  Node& item = cell.At(coin ? "Coin" : "Catcher");
  screen().notices().Show(Tr("key_slot_thodan_bonus_move_item_push_text_5",
                             Tr(coin ? "key_slot_thodan_bonus_item_coin" : "key_slot_thodan_bonus_item_dream_catcher")),
                          3);
  // The item and the counter's icon sit under different parents, so the flight is worked out in
  // world space.
  const Vec3 target = node().At(coin ? "Statue/Counters/Coins/Icon" : "Statue/Counters/Spins/Icon").WorldPosition();
  MoveTo(item, target, kItemFlight, Space::World);
  ScaleTo(item, 0.5f, kItemFlight);
  co_await Seconds(kItemFlight);
  item.SetActive(false);
  screen().Play(ThoDanSound::collect);
  // The counters show the server's running totals.
  GAMES::CountingLabel::On(node().At("Statue/Counters/Coins/Value"))
      .Count(shownCoins_, coins_, 0.5f, 0, screen().CountStyle());
  // Remembers where the label stopped, so that the next count runs on from there instead of from
  // 0.
  shownCoins_ = coins_;
  SetText(node(), "Statue/Counters/Spins/Value", std::to_string(spins_));
}

Task ThoDanStatueBoard::ShowResult() {
  StopIdlePick();
  screen().Play(ThoDanSound::boardEnd);
  SetVisible(node(), "Statue/Result", true);
  // Uses the totals, which already include the last pick's prize although no item flew for it.
  const bool won = coins_ > 0 || spins_ > 0;
  SetText(node(), "Statue/Result/Box/Title", won ? Tr("key_slot_thodan_bonus_result_content") : "");
  SetText(node(), "Statue/Result/Box/Coins",
          won ? Tr("key_slot_thodan_bonus_result_coin", screen().Amount(coins_)) : "");
  SetText(node(), "Statue/Result/Box/Spins",
          won ? Tr("key_slot_thodan_bonus_result_fs", spins_) : Tr("key_slot_thodan_ui_good_luck"));
  screen().notices().Countdown(Tr("key_slot_thodan_notify_count_down_award"), kResultSeconds);
  co_await Seconds(kResultSeconds);
  screen().notices().Clear();
  open_ = false;
  SetVisible(node(), kPanel, false);
  Music(false);
  screen().UpdateGUI();
  // Set last, because it releases Play: by then the panel is hidden and the board's music is off.
  closed_ = true;
}

ZUVI_SCRIPT(ThoDanStatueBoard)

}  // namespace ZUVI::XARN::THODAN
