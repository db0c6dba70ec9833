// A board of closed items that the player turns over one by one, the server saying what each held: a value, or a kind
// whose picture the item then shows. Kinds may fill collection rows, one mark a find, a row closing when it is full.
// Left alone, the board picks for the player, item after item in their order, after a notice counts the last seconds
// down; any touch on the screen calls that sweep off until the machine arms it again. Prize labels show what the
// server's start answer offers. The machine keeps the sequence around it (doors, result, what comes after); the board
// keeps the items, the rows, the sweep and the labels.
//
// Items, rows and labels are found by their paths under the board, or by their names anywhere below it.
//
//   <node name="Board" script="PickBoard">
//     <button name="Coin0" tap="OnPickBoard"><image name="Back"/><image name="Face"/><text name="Value"/></button>
//     ...
//     <node name="Row1"><image name="Mark0"/><image name="Mark1"/><image name="Mark2"/></node>
//     ...
//   </node>
//
// An item's "Face" shows `kindPicture` + its kind, or its "Value" the value; a row's marks show the kind's picture as
// they fill, and a full row shows its child "Full", when it has one.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class SlotNotices;

enum class PickReveal {
  Value,  ///< The item shows `valuePrefix` and a number.
  Kind    ///< The item shows the picture of its kind.
};

struct PickSweep {
  double idleSeconds = 10;      ///< Untouched this long, the board counts down...
  double countdownSeconds = 5;  ///< ...for this long...
  double holdSeconds = 0.5;     ///< ...and a little more, then picks.
  double every = 1;             ///< Between two picks of the sweep.
  /// After a pass over every item the sweep starts over while the board is not over; else it stops after one pass.
  bool repeats = false;
  /// An item already open still takes its turn's time, as the server may not have answered it yet.
  bool waitsOnOpen = true;
  std::string suggestion;  ///< Language key of the notice that arming shows; empty: none.
  std::string countdown;   ///< Language key of the countdown notice.
};

struct PickBoardProfile {
  int items = 12;
  std::string itemPath = "Coin";  ///< Followed by the item's index, under the board's node.
  PickReveal reveal = PickReveal::Kind;
  std::string kindPicture = "pick_kind_";  ///< Followed by the kind.
  std::string valuePrefix = "x";
  /// Whether a pick waits for the answer to the one before; else every closed item may be picked at once.
  bool oneInFlight = true;
  std::string rowPath = "Row";  ///< Followed by the kind; a board without such children has no rows.
  int rowLength = 3;
  PickSweep sweep;
};

struct PickBoardHooks {
  std::function<void(int index)> send;
  std::function<void()> tap;  ///< A pick was made, by the player or the sweep.
  SlotNotices* notices = nullptr;
};

/// How a prize label writes its amount.
struct PrizeLabels {
  std::string path;        ///< Followed by the label's index, under the board's node.
  std::string prefix;      ///< "X" for a multiplier.
  bool grouped = true;     ///< "1.000" rather than "1000".
  float countSeconds = 0;  ///< 0: written at once.
};

class PickBoard : public Component {
 public:
  void Setup(PickBoardProfile profile, PickBoardHooks hooks);
  const PickBoardProfile& profile() const { return profile_; }

  /// Every item closed and pickable, every row empty, the board not over; the sweep is not armed.
  void Reset();
  /// A pick by the player or the sweep. Nothing for an item that is open, out of the board, while the board is over
  /// or locked, or, for a board of one pick at a time, while the last pick is unanswered.
  void Pick(int index);
  /// The server's answer for `index`: the item shows `shown` (its kind, or its value). An answer for an item that was
  /// never picked is shown too: the server knows best what the board holds. False, with nothing changed, for an item
  /// that the board lacks or that has had its answer already (a copy the network delivered again): the caller then
  /// fills no row and counts nothing.
  bool Reveal(int index, int shown);
  /// The server refused the pick without an answer yet: its item closes again and may be picked again. False when
  /// none was out.
  bool Refused();
  /// The items not open yet show what `board` says, by index: the end of a board whose whole layout the server sends.
  void RevealRest(std::span<const int> board);
  /// The next mark of `kind`'s row: how many marks the row has now, or 0 when it has no row or is full already.
  int FillRow(int kind);
  bool RowFull(int kind) const;
  int RowCount(int kind) const;

  /// No more picks: every item is locked and the sweep stops.
  void Over();
  bool IsOver() const { return over_; }
  /// Items may be picked, or not, as a sequence goes; an open item stays locked.
  void Lock(bool locked);

  /// The suggestion, then the sweep after its idle time, starting `delay` seconds from now; a sweep under way goes on
  /// until then. Arming again replaces the arming not yet due; a touch anywhere on the screen calls all of it off.
  void ArmSweep(double delay = 0);
  void StopSweep();
  bool IsSweeping() const;

  /// Label i shows `amounts[i]`; labels beyond the list are emptied.
  void ShowPrizes(std::span<const std::int64_t> amounts, const PrizeLabels& labels);

  bool IsOpen(int index) const { return index >= 0 && index < profile_.items && open_[index]; }
  /// What an item shows once revealed: its kind or value; 0 while closed.
  int ShownAt(int index) const { return index >= 0 && index < profile_.items ? shown_[index] : 0; }
  /// The items that show `shown`.
  std::vector<int> ItemsShowing(int shown) const;

 private:
  void OnUpdate() override;
  Task Sweep();
  void Face(int index, int shown);
  void Unlock();
  std::string Item(int index) const { return profile_.itemPath + std::to_string(index); }
  /// A part of the board by its path, or by its name anywhere below, so that a layout may group them.
  Ref<Node> Part(std::string_view path) const;
  std::string Row(int kind) const { return profile_.rowPath + std::to_string(kind); }

  PickBoardProfile profile_;
  PickBoardHooks hooks_;
  std::vector<bool> open_;
  std::vector<bool> revealed_;  ///< The items whose answer has come.
  std::vector<int> shown_;
  std::vector<std::pair<int, int>> rows_;  ///< Kind and marks, for the rows filled so far.
  int pending_ = -1;                       ///< The pick without an answer yet, for a board of one at a time.
  bool over_ = false;
  bool locked_ = false;
};

}  // namespace ZUVI::SLOTS
