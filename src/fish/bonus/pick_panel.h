// The board of a pick bonus: closed items that hide multipliers, a 30 s countdown, the stake that counts up to the
// win, and the win that flies to the winner's gun. The bonus games differ in what a pick sends and what the server
// answers; this is what they share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI {

class PickPanel : public Component {
 public:
  static constexpr int kCountdown = 30;
  /// Seconds that the win takes to count up, and that the other items wait before they open.
  static constexpr float kCountSeconds = 2, kOthersOpen = 1;
  /// Seconds that the board takes to slide in or away.
  static constexpr float kSlideSeconds = 0.5f;

  /// A new round: every item closed and open to a tap, the stake shown.
  void SetData(std::int32_t userId, std::int32_t bonusId, std::int64_t stake);
  /// Shows the board and starts the countdown.
  void Show();
  /// The player's tap on an item: every item locks, and the pick goes to the server.
  virtual void onItemClick(int index);

  int itemCount() const { return static_cast<int>(items_.size()); }
  bool locked() const { return locked_; }
  bool IsItemOpen(int index) const;
  /// What the item's multiplier reads, empty while closed.
  std::string ItemText(int index) const;
  std::int64_t shownMoney() const { return shownMoney_; }
  /// The money's text, which the endings fly; null when the board has none.
  Node* money() const { return money_.get(); }

  /// Multipliers written as decimal numbers between commas; nothing when an entry is not a number or when there are
  /// more entries than `most`.
  static std::optional<std::vector<int>> ParseValues(std::string_view text, int most);

 protected:
  void OnStarted() override;
  void OnDisabled() override;
  /// Sends the pick of an item.
  virtual void SendPick(std::int32_t bonusId, int index) = 0;
  /// The language key of the line that says how to play.
  virtual std::string_view InstructionKey() const = 0;
  /// When the countdown runs out.
  virtual void OnCountdownEnd() {}
  /// The picture of an item before and after it opens.
  virtual std::string_view ClosedPicture() const { return "bonus_chest_closed"; }
  virtual std::string_view OpenPicture() const { return "bonus_chest_open"; }
  /// The items, in order.
  Node* ItemAt(int index) const { return index >= 0 && index < itemCount() ? items_[index] : nullptr; }

  void StopCountdown();
  /// No tap picks any more: the round is decided.
  void Lock() { locked_ = true; }
  /// A fresh 30 s: the label is empty until the first second has gone.
  void StartCountdown();
  void SetItemTexts(const std::vector<int>& values);
  void SetItemText(int index, int value);
  void OpenItem(int index);
  /// The money counts up from the stake to `score` (nothing below 0) in 2 s.
  void CountMoney(std::int64_t score);
  /// After `delay` the board slides off to the right, its veil fades, and the way to the next bonus slides back.
  void SlideAway(float delay);
  /// The whole panel goes after `seconds`.
  void HideAfter(float seconds);
  /// Slides the board away after `delay` and hides the panel once it is gone.
  void Close(float delay);
  /// Puts a node of the board under the panel itself, where it stays, drawn over the board, as the board slides
  /// away.
  void KeepOnScreen(Node& shown);
  /// Where the winner's gun is, in the panel's coordinates; above the top of the screen for no seat.
  Vec3 WinnerPoint() const;
  /// The veil over the items once the round is decided.
  void ShowEndMask();
  /// The money's text, with its thousands grouped.
  void ShowMoney(std::int64_t money);

  std::int32_t userId_ = 0;
  std::int32_t bonusId_ = 0;
  std::int64_t stake_ = 0;

 private:
  void Countdown(int left);
  /// The money's text back on its plate, whole and seen.
  void BringMoneyHome();

  std::vector<Node*> items_;
  std::vector<bool> open_;
  bool locked_ = false;
  std::int64_t shownMoney_ = 0;
  Ref<Node> board_;
  Ref<Node> money_;
  Vec3 moneyHome_{0};
};

/// The board of a bonus, by its prefab's name: the one shown, or (with `make`) a new one over the room.
Node* FindOrMakeBoard(std::string_view prefab, bool make);
/// The prefabs of every bonus's board.
inline constexpr std::string_view kBonusBoards[] = {"BonusGameThanTai", "BonusGameZuvIzov", "BonusGameLatHinh",
                                                    "SpinLucky", "XocRuaLayer"};
/// Reads the boards' templates, so that a bonus that begins in the middle of play only builds its board.
void ReadBonusBoards();
template <class Panel>
Panel* FindOrMakePanel(std::string_view prefab, bool make) {
  Node* board = FindOrMakeBoard(prefab, make);
  return board ? &board->GetOrAdd<Panel>() : nullptr;
}

/// The first of the `count` items whose answer has not come, or -1: the one that a round runs out of time on.
template <class Answered>
int FirstUnanswered(const Answered& answered, int count) {
  for (int item = 0; item < count && item < static_cast<int>(answered.size()); ++item)
    if (!answered[item]) return item;
  return -1;
}

/// Holds off the room's idle check until the round ends.
void HoldIdleForRound();

/// A new round of a pick bonus on its board (the prefab `Panel::kPrefab`) over the room: the board takes the server's
/// start and shows itself.
template <class Panel, class Begin>
void BeginRound(const Begin& begin) {
  Panel* panel = FindOrMakePanel<Panel>(Panel::kPrefab, true);
  if (!panel) return;
  HoldIdleForRound();
  panel->SetData(begin);
  panel->Show();
}

/// The round's board while it is on the screen; null otherwise.
template <class Panel>
Panel* ShownPanel() {
  Panel* panel = FindOrMakePanel<Panel>(Panel::kPrefab, false);
  return panel && panel->node().IsActive() ? panel : nullptr;
}

}  // namespace ZUVI
