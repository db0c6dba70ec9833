/*
 * Shows wins on the reels cell by cell: the board gives the symbol, the profile gives its trigger,
 * and the cell's animator and frame layer take the result. An absent animator or layer and an
 * empty name are passed over, so a machine can do without them. No record is kept of which cells
 * are lit, so putting all out walks the whole board.
 */
#include "games/slots/kit/cell_lights.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/lines.h"

namespace ZUVI::SLOTS {

void CellLights::Animate(int column, int row, const std::string& trigger) {
  if (trigger.empty()) return;
  if (const Ref<Animator> anim = reels_->CellAt(column, row).Get<Animator>()) anim->SetTrigger(trigger);
}

void CellLights::Frame(int column, int row, bool on) {
  if (profile_.frame.empty()) return;
  if (const Ref<Node> frame = reels_->Layer(column, row, profile_.frame)) frame->SetActive(on);
}

void CellLights::Light(int column, int row) {
  const int symbol = reels_->board().At(column, row);
  Animate(column, row, profile_.trigger ? profile_.trigger(symbol) : std::string());
  // A frameless symbol has its frame switched off here, not merely left alone, so one lit earlier
  // goes out.
  Frame(column, row, std::ranges::find(profile_.frameless, symbol) == profile_.frameless.end());
}

void CellLights::LightPlain(int column, int row) {
  Frame(column, row, false);
  Animate(column, row, profile_.trigger ? profile_.trigger(reels_->board().At(column, row)) : std::string());
}

void CellLights::Unlight(int column, int row) {
  Frame(column, row, false);
  Animate(column, row, profile_.idle);
}

void CellLights::UnlightAll() {
  const Board& board = reels_->board();
  for (int column = 0; column < board.columns(); ++column) {
    // The height is asked for each column, so columns may differ in length.
    for (int row = 0; row < board.Height(column); ++row) Unlight(column, row);
  }
}

void CellLights::LightLine(const LineWin& win, bool on) {
  // Cells are not counted by line: putting out one line also darkens a cell that it shares with
  // another line still lit.
  for (const Cell& cell : win.cells) on ? Light(cell.column, cell.row) : Unlight(cell.column, cell.row);
}

int CellLights::LightEvery(int symbol) {
  const Board& board = reels_->board();
  int count = 0;
  for (int column = 0; column < board.columns(); ++column) {
    for (int row = 0; row < board.Height(column); ++row) {
      if (board.At(column, row) != symbol) continue;
      LightPlain(column, row);
      ++count;
    }
  }
  return count;
}

void CellLights::Mark(int column, int row, const Node& mark, double seconds) {
  // The copy joins the mark's own parent, so it is drawn among the same nodes, and the original
  // stays as it was.
  Node& copy = mark.Clone(*mark.parent());
  copy.SetActive(true);
  copy.SetWorldPosition(reels_->CellAt(column, row).WorldPosition());
  copy.SetScale(0.4f);
  ScaleTo(copy, 1, 0.3f).Eased(Ease::OutBack);
  // The timer belongs to the reels and captures only the copy, so it does not depend on this
  // object.
  reels_->After(seconds, [held = Ref<Node>(copy)] {
    if (held) held->Destroy();
  });
}

void ShowColumnWin(Node& root, std::string_view path) {
  Node& effect = root.At(path);
  effect.SetActive(true);
  if (const Ref<Animator> anim = effect.Get<Animator>()) anim->SetTrigger("show");
}

}  // namespace ZUVI::SLOTS
