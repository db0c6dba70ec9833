/*
 * Plays a bonus round from the request that opens it to the showing of its win. Play leads: it
 * sends a command through Ask, which sleeps until OnOpened, OnRespun or an error wakes it, hands
 * the checked answer to the machine's LockItLinkRound, and has Open or Respin animate what the
 * round then holds. The round decides which cells are locked and what they are worth; `before_` is
 * the locked board as last drawn, by which Respin tells the cells that still turn. So Open must
 * come before the first Respin.
 */
#include "games/slots/lockitlink/lockitlink_bonus.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/symbol_groups.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/kit/win_settings.h"
#include "games/slots/lockitlink/lockitlink_machine.h"
#include "games/slots/lockitlink/lockitlink_pace.h"
#include "games/slots/lockitlink/lockitlink_table.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

constexpr float kFadeIn = 0.5f;
constexpr float kFadeOut = 1;
constexpr float kGather = 1;
constexpr double kOpened = 0.5;
constexpr double kBordersShown = 2;
constexpr double kValuesPop = 0.75;
constexpr float kEdgeSeconds = 0.06f;  ///< A border grows one cell's edge in this long.
constexpr float kBorderWidth = 10;
constexpr char kRespinsStart[] = "key_slot_lockitlink_message_notify_auto_play_mini_game";
constexpr char kRespinsClose[] = "key_slot_lockitlink_message_notify_auto_off_mini_game";

// These accessors dereference the machine's instance unchecked, so it must exist for as long as a
// round plays.
LockItLinkMachine& Slots() { return *LockItLinkMachine::instance(); }
SLOTS::SlotScreen& Screen() { return Slots().screen(); }
SLOTS::SlotSession& Session() { return Slots().session(); }
SLOTS::ReelSet& Reels() { return Slots().reels(); }

int BigMultiple() { return SLOTS::WinSettingsOf(Service<XarnGameConfigManager>().Config.ThanTai).normal.XTimeWinXu; }

}  // namespace

void LockItLinkRespins::OnInstanceCreated() {
  // Errors that come while no request is out belong to something else and are passed over.
  // Otherwise `refused_` wakes Ask, and `errored_` tells Play that a respin may be asked for
  // again.
  Session().onError.Connect(this, [this](const std::string&) {
    if (!waiting_) return;
    refused_ = errored_ = true;
    Session().StopWatch();
  });
}

void LockItLinkRespins::OnOpened(const LockItLinkBonusStartContent& record) {
  if (!waiting_) return Log::Warn("LockItLink's bonus round was opened with none asked for");
  Checked<LockItLinkBonus> checked = CheckBonusStart(record);
  if (!checked.value) Log::Warn("LockItLink dropped the opening of its bonus round: {}", checked.refused);
  pending_ = std::move(checked.value);
  // A record that fails its check leaves `pending_` empty, and this flag then wakes Ask, so a bad
  // answer ends the wait just as a good one does.
  refused_ = !pending_;
  Session().StopWatch();
}

void LockItLinkRespins::OnRespun(const LockItLinkRespinContent& record) {
  if (!waiting_) return Log::Warn("LockItLink had no respin out for an answer");
  Checked<LockItLinkBonus> checked = CheckRespin(record);
  if (!checked.value) Log::Warn("LockItLink dropped a respin: {}", checked.refused);
  pending_ = std::move(checked.value);
  refused_ = !pending_;
  Session().StopWatch();
}

// Leaves its outcome in the flags: `pending_` holds a valid answer; `refused_` alone means the
// request was not sent or its answer failed the check; `refused_` with `errored_` means that the
// session reported an error.
Task LockItLinkRespins::Ask(int cmd) {
  pending_.reset();
  refused_ = errored_ = false;
  // Raised before the send, after the old outcome is cleared, so that an answer or error arriving
  // during Send itself would still be accepted.
  waiting_ = true;
  if (Session().Send(cmd, LockItLinkBonusRequestContent{})) {
    Session().WatchAnswer();
    co_await Until([this] { return pending_ || refused_; });
  } else {
    refused_ = true;
  }
  waiting_ = false;
}

// The board is a copy because it is read only after the opening request has been answered, when
// the caller's own may have changed.
Task LockItLinkRespins::Play(SLOTS::Board shown) {
  LockItLinkRound& round = Slots().round();
  co_await Ask(LockItLinkCmd::kBonusStart);
  if (!pending_) {
    // A round the server will not open is given up: the spin that won it ends, and the player may play on.
    Log::Warn("LockItLink's bonus round could not be opened");
    round.EndBonus();
    co_return;
  }
  // Open reads the locked cells and values from the round, so the answer has to be handed over
  // first.
  round.BonusStarted(*pending_);
  Screen().PlayMusic(Slots().sounds().bonusMusic);
  co_await Open(shown);
  while (round.bonusOn()) {
    co_await Ask(LockItLinkCmd::kRespin);
    // Failed respins part here: without a reported error the round ends, while with one the loop
    // goes on and asks again.
    if (!pending_ && !errored_) {
      Log::Warn("LockItLink's respin could not be played: the round ends as the server keeps it");
      round.EndBonus();
      break;
    }
    if (!pending_) {
      // The server keeps the round as it was: the respin is asked for again, the error put away by then.
      Log::Warn("LockItLink's respin was refused: it is asked for again");
      co_await Seconds(kRespinAgain);
      // Nothing goes out under the lost connection, whose popup leads out.
      co_await Until([] { return !Screen().IsShown(SLOTS::PopupRole::Disconnect); });
      if (Screen().IsShown(SLOTS::PopupRole::Error)) Screen().popups().Close();
      continue;
    }
    // The round moves on before the animation, while `before_` still holds the old board; Respin
    // works from the difference between the two.
    round.Respun(*pending_, Slots().Stake(), BigMultiple());
    co_await Respin();
    if (round.bonusOn()) co_await Seconds(kBetweenRespins);
  }
  HideMarkers();
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) SetVisible(Reels().CellAt(column, row), "Dim", false);
  }
  Screen().Play(LockItLinkSound::roundEnd);
  // The big popup is awaited, so the win is written to the screen only after it has closed. The
  // false picks the big panel whatever the amount.
  if (round.size() == WinSize::Big) co_await node().Need<SLOTS::WinPopups>().Show(round.won(), false);
  Slots().ShowWin(round.won());
  Screen().UpdateGUI();
  Screen().ShowTimeCountdownNotification(Tr(kRespinsClose), kWinShown);
  co_await Seconds(kWinShown);
  Screen().PlayMusic(round.freeSpins() > 0 || round.inRun() ? Slots().sounds().freeSpinMusic
                                                            : Slots().sounds().mainMusic);
}

Task LockItLinkRespins::Open(const SLOTS::Board& shown) {
  const LockItLinkRound& round = Slots().round();
  Node& overlay = node().At("Frame/Overlay");
  overlay.SetActive(true);
  overlay.SetOpacity(0);
  FadeTo(overlay, 0.8f, kFadeIn);
  co_await Seconds(kFadeIn);

  // The hearts of each row gather onto the cells that the round locks: the nearest on the left goes, else the
  // nearest on the right.
  Node& gather = node().At("Frame/Gather");
  bool moved = false;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kReels; ++column) {
      // Only cells that the round locks but that showed no heart need one to fly in.
      if (round.locked().At(column, row) < 0 || IsHeart(shown.At(column, row))) continue;
      // The left is searched to its end first: with hearts in columns 0 and 3, a locked column 2
      // takes the one from 0, although 3 lies closer.
      std::optional<int> from;
      for (int left = column - 1; left >= 0 && !from; --left) {
        if (IsHeart(shown.At(left, row))) from = left;
      }
      for (int right = column + 1; right < kReels && !from; ++right) {
        if (IsHeart(shown.At(right, row))) from = right;
      }
      // A row without a heart sends no copy; its locked cells simply change below.
      if (!from) continue;
      Node& copy = gather.At("_heart").Clone(gather);
      copy.SetActive(true);
      SetPicture(copy, "", "lil_symbol_" + std::to_string(shown.At(*from, row)));
      copy.SetWorldPosition(Reels().CellAt(*from, row).WorldPosition());
      const Vec3 to = Reels().CellAt(column, row).WorldPosition();
      MoveTo(copy, to, kGather, Space::World).Eased(Ease::OutBack);
      moved = true;
    }
  }
  if (moved) Screen().Play(LockItLinkSound::hearts);
  co_await Seconds(moved ? kGather : 0.2);

  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (round.locked().At(column, row) >= 0) {
        ShowLocked(column, row);
      } else {
        // An open cell gets a random normal symbol for show; the round's own board is not touched.
        Reels().SetSymbol(column, row, World::Current().random().Int(kFirstNormal, kLastNormal + 1));
        SetVisible(Reels().CellAt(column, row), "Dim", true);
      }
    }
  }
  // From here on the drawn board matches the round, which is what the first Respin compares with.
  before_ = round.locked();
  // Going backwards keeps the remaining indices valid even if a destroyed child leaves the list at
  // once. The template `_heart` stays for the next round.
  for (int k = gather.ChildCount() - 1; k >= 0; --k) {
    if (gather.Child(k).name() != "_heart") gather.Child(k).Destroy();
  }
  ShowMarkers();
  FadeTo(overlay, 0, kFadeOut);
  co_await Seconds(kFadeOut);
  overlay.SetActive(false);
  co_await Seconds(kOpened);
  Screen().ShowTimeCountdownNotification(Tr(kRespinsStart), kBordersShown + kValuesPop);
  if (round.valuesGrew()) {
    co_await DrawBorders();
    co_await Seconds(kBordersShown);
  }
  co_await Seconds(kValuesPop);
}

void LockItLinkRespins::ShowLocked(int column, int row) {
  const LockItLinkRound& round = Slots().round();
  const int symbol = round.locked().At(column, row);
  Reels().SetSymbol(column, row, symbol);
  Node& cell = Reels().CellAt(column, row);
  SetVisible(cell, "Picture", true);
  SetVisible(cell, "Dim", false);
  Slots().ShowValue(column, row, symbol, round.values().At(column, row));
  if (const Ref<Animator> anim = cell.Get<Animator>()) anim->SetTrigger(IsHeart(symbol) ? "Beat" : "Idle");
}

// Expects the round to hold the new answer already. Cells locked in `before_` stay still; the
// others turn, to their new heart if the round has locked them and to a random symbol if not.
Task LockItLinkRespins::Respin() {
  const LockItLinkRound& round = Slots().round();
  ShowMarkers();
  Screen().Play(LockItLinkSound::respin);
  // The open cells turn in place, each stopping a little after the one before it, row by row.
  int turning = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kReels; ++column) {
      if (before_.At(column, row) >= 0) continue;
      const int symbol = round.locked().At(column, row) >= 0
                             ? round.locked().At(column, row)
                             : World::Current().random().Int(kFirstNormal, kLastNormal + 1);
      SetVisible(Reels().CellAt(column, row), "Dim", false);
      // Only turning cells are counted, so locked ones leave no gap in the rhythm: the third open
      // cell gets `kRespinTurns` plus two steps.
      Reels().SpinCell(column, row, symbol, kRespinTurns + turning * kRespinStep);
      ++turning;
    }
  }
  co_await Until([] { return !Reels().IsMoving(); });
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // `before_` is still the old board here, so the landing sound and the new value go only to
      // hearts locked by this respin. It is brought up to date after the loop.
      if (before_.At(column, row) >= 0) continue;
      if (round.locked().At(column, row) >= 0) {
        ShowLocked(column, row);
        Screen().Play(LockItLinkSound::heartLands);
      } else {
        SetVisible(Reels().CellAt(column, row), "Dim", true);
      }
    }
  }
  before_ = round.locked();
  if (round.valuesGrew()) {
    // New values can join or enlarge groups, so the old frames are removed and all groups are
    // drawn again.
    ClearBorders();
    co_await DrawBorders();
  }
}

// Corner (x, y) is the top left of cell (x, y), half a pitch from its centre; rows count downwards
// while the world's y points up, hence the minus. With pitches of 100 and 80, corner (2, 1) lies
// 150 right of the first cell's centre and 40 below it.
Vec3 LockItLinkRespins::CornerAt(int x, int y) const {
  const Vec3 first = Reels().CellAt(0, 0).WorldPosition();
  const SLOTS::ReelProfile& profile = Reels().profile();
  return first + Vec3((static_cast<float>(x) - 0.5f) * profile.columnPitch,
                      -(static_cast<float>(y) - 0.5f) * profile.rowPitch, 0);
}

Task LockItLinkRespins::DrawBorders() {
  drawing_ = true;
  const LockItLinkRound& round = Slots().round();
  Node& borders = node().At("Frame/Borders");
  // The groups of hearts that hold a value, each framed on its own.
  SLOTS::Board valued(kReels, kRows, 0);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // A locked heart without a value counts as 0 and stays outside the frames.
      valued.Set(column, row, round.locked().At(column, row) >= 0 && round.values().At(column, row) > 0);
    }
  }
  for (const std::vector<SLOTS::Cell>& group : SLOTS::ConnectedGroups(valued, [](int on) { return on != 0; })) {
    Node& padlock = borders.At("_padlock").Clone(borders);
    padlock.SetName("Padlock");
    padlock.SetActive(true);
    padlock.SetWorldPosition(CornerAt(group.front().column, group.front().row) + Vec3(12, -12, 0));
    Screen().Play(LockItLinkSound::border);
    for (const std::vector<SLOTS::Corner>& loop : SLOTS::Outlines(group)) {
      for (std::size_t k = 0; k < loop.size(); ++k) {
        const SLOTS::Corner from = loop[k];
        // The remainder closes the loop: with four corners, the last edge runs from corner 3 back
        // to corner 0.
        const SLOTS::Corner to = loop[(k + 1) % loop.size()];
        const Vec3 a = CornerAt(from.x, from.y), b = CornerAt(to.x, to.y);
        const bool across = from.y == to.y;
        const float length = across ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
        Node& bar = borders.At("_bar").Clone(borders);
        bar.SetName("Border");
        bar.SetActive(true);
        // The extra width carries the bar half a border past each end, so that bars meeting at a
        // corner fill it: an edge of 100 gets a bar of 110.
        bar.Need<UiRect>().SetSize(across ? Vec2(length + kBorderWidth, kBorderWidth)
                                          : Vec2(kBorderWidth, length + kBorderWidth));
        bar.SetWorldPosition((a + b) * 0.5f);
        // Each edge grows from the corner where the last one ended.
        const float seconds = kEdgeSeconds * std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        bar.SetScale(across ? Vec3(0, 1, 1) : Vec3(1, 0, 1));
        ScaleTo(bar, Vec3(1), seconds);
        // Waiting here draws the edges one after another; one three cells long takes 3 * 0.06 =
        // 0.18 seconds.
        co_await Seconds(seconds);
      }
    }
    if (const Ref<Animator> anim = padlock.Get<Animator>()) anim->SetTrigger("Close");
    Screen().Play(LockItLinkSound::lock);
  }
  drawing_ = false;
}

// Goes by the names that DrawBorders gives its clones, which must stay the same in both; the
// templates `_bar` and `_padlock` are spared.
void LockItLinkRespins::ClearBorders() {
  const Ref<Node> borders = node().Find("Frame/Borders");
  if (!borders) return;
  for (int k = borders->ChildCount() - 1; k >= 0; --k) {
    Node& child = borders->Child(k);
    if (child.name() == "Border" || child.name() == "Padlock") child.Destroy();
  }
}

// Can be called again at any point of the round: markers already there are reused, and clones are
// added only until there are `most()` of them.
void LockItLinkRespins::ShowMarkers() {
  const LockItLinkRound& round = Slots().round();
  Node& panel = node().At("Respins");
  panel.SetActive(true);
  Node& row = panel.At("Row");
  std::vector<Node*> markers;
  for (int k = 0; k < row.ChildCount(); ++k) {
    // Markers destroyed by HideMarkers may still be listed as children for a while; counting them
    // would leave the new row short.
    if (row.Child(k).name() != "_marker" && !row.Child(k).IsDoomed()) markers.push_back(&row.Child(k));
  }
  while (static_cast<int>(markers.size()) < round.most()) {
    Node& marker = row.At("_marker").Clone(row);
    marker.SetName("Marker" + std::to_string(markers.size() + 1));
    marker.SetActive(true);
    SetText(marker, "Text", std::to_string(markers.size() + 1));
    markers.push_back(&marker);
  }
  // The respins left light their marker; more of them than markers light the last.
  const int lit = std::min<int>(round.respins(), static_cast<int>(markers.size()));
  for (std::size_t k = 0; k < markers.size(); ++k) SetVisible(*markers[k], "Lit", static_cast<int>(k) + 1 == lit);
}

// Destroys the clones rather than hiding them, so the next round builds a row of its own length
// from `_marker`.
void LockItLinkRespins::HideMarkers() {
  const Ref<Node> panel = node().Find("Respins");
  if (!panel) return;
  Node& row = panel->At("Row");
  for (int k = row.ChildCount() - 1; k >= 0; --k) {
    if (row.Child(k).name() != "_marker") row.Child(k).Destroy();
  }
  panel->SetActive(false);
}

ZUVI_SCRIPT(LockItLinkRespins)

}  // namespace ZUVI::XARN::LOCKITLINK
