/*
 * Runs the board that the pick bonuses share, from making it out of its prefab to hiding it.
 * BeginRound finds or makes the board, then calls SetData, which clears what the last round left,
 * and Show, which slides the board in and starts the countdown. A tap locks the items and goes to
 * the subclass through SendPick; the protected helpers then let it open items, count the money and
 * close the board. Tasks, calls and tweens are cancelled when a new round begins, so none of the
 * last round's endings reach into it.
 */
#include "fish/bonus/pick_panel.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/coin_text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_progress.h"
#include "fish/bonus/bonus_table.h"
#include "fish/room/pos_converter.h"
#include "fish/room/table_effects.h"
#include "fish/weapons/coin_effect.h"
#include "framework/scene_panels.h"

namespace ZUVI {
namespace {

constexpr char kCountdownTask[] = "countdown";
constexpr char kWinTask[] = "win";

Text* TextAt(const Node& root, std::string_view path) {
  const Ref<Text> text = root.Find<Text>(path);
  return text.get();
}

}  // namespace

/// Every board is made here and remembered, so that the crowded room is never searched for one.
std::map<std::string, Ref<Node>, std::less<>>& Boards() {
  static std::map<std::string, Ref<Node>, std::less<>> boards;
  return boards;
}

Node* FindOrMakeBoard(std::string_view prefab, bool make) {
  auto& boards = Boards();
  // An entry whose Ref is empty does not count as a board; a new one then takes its place in the
  // map.
  if (const auto shown = boards.find(prefab); shown != boards.end() && shown->second) return shown->second.get();
  const Ref<Node> container = GetParentContainerForPopup();
  const auto found = Service<Resources>().Find<Prefab>(prefab);
  if (!make || !container || !found) return nullptr;
  Node& board = found->Instantiate(*container);
  boards[std::string(prefab)] = &board;
  return &board;
}

void ReadBonusBoards() {
  for (const std::string_view prefab : kBonusBoards) Service<Resources>().Find<Prefab>(prefab);
}

void HoldIdleForRound() { BonusTable::SuspendIdle(true); }

std::optional<std::vector<int>> PickPanel::ParseValues(std::string_view text, int most) {
  // Anything from a NUL on is ignored; without one, find gives npos and the whole text stays.
  text = text.substr(0, text.find('\0'));
  std::vector<int> values;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    int value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // The number has to fill its entry, so "3x", " 3", a negative or overflowing number and the
    // gap in "1,,2" reject the whole text. A comma at the very end passes: "5,3," gives 5 and 3,
    // and an empty text gives an empty list.
    if (error != std::errc() || end != entry.data() + entry.size() || value < 0) return std::nullopt;
    values.push_back(value);
    if (std::ssize(values) > most) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return values;
}

void PickPanel::OnStarted() {
  items_.clear();
  for (int i = 0;; ++i) {
    const Ref<Node> item = node().Find("Board/Items/Item" + std::to_string(i));
    if (!item) break;
    items_.push_back(item.get());
    if (const Ref<Button> button = item->Get<Button>()) button->onClick.Connect(this, [this, i] { onItemClick(i); });
  }
  open_.assign(items_.size(), false);
  board_ = node().Find("Board");
  money_ = node().Find("Board/Money");
  // Read before an ending can move the money; BringMoneyHome puts it back here.
  if (money_) moneyHome_ = money_->position();
  if (Text* instruction = TextAt(node(), "Board/Instruction")) instruction->SetKey(InstructionKey());
}

void PickPanel::OnDisabled() {
  // Ends the countdown with the panel, so that it cannot run out on a hidden board.
  StopAllTasks();
  CancelAllCalls();
  BringMoneyHome();
}

void PickPanel::BringMoneyHome() {
  if (!money_ || !board_) return;
  // A flight still under way would carry the money off again. The parent comes back before the
  // position, because moneyHome_ was read under that parent.
  KillTweens(*money_);
  if (money_->parent() != board_.get()) money_->SetParent(*board_);
  money_->SetPosition(moneyHome_);
  money_->SetScale(1);
  money_->SetOpacity(1);
}

void PickPanel::SetData(std::int32_t userId, std::int32_t bonusId, std::int64_t stake) {
  // The loop below and the money's home position depend on what OnStarted looks up, so it runs now
  // if no items have been found yet.
  if (items_.empty()) OnStarted();
  // A new round cancels whatever the last one still had to do.
  StopAllTasks();
  CancelAllCalls();
  KillTweensBelow(node());
  userId_ = userId;
  bonusId_ = bonusId;
  stake_ = stake;
  locked_ = false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    open_[i] = false;
    Node& item = *items_[i];
    if (const Ref<Image> picture = item.Find<Image>("Picture")) picture->SetPictureNamed(ClosedPicture());
    if (const Ref<Node> value = item.Find("Value")) {
      // Scale and opacity both start at 0, and OpenItem brings both to 1.
      value->SetScale(0);
      value->SetOpacity(0);
    }
  }
  // The last round's win flew off to a gun: it comes back to its plate.
  BringMoneyHome();
  if (const Ref<Node> mask = node().Find("Board/EndMask")) mask->SetActive(false);
  ShowMoney(stake);
}

void PickPanel::Show() {
  node().SetActive(true);
  node().SetOpacity(1);
  if (const Ref<Node> mask = node().Find("Mask")) {
    KillTweens(*mask);
    mask->SetOpacity(1);
  }
  // The board slides in from the right, and the way to the next bonus makes room for it on the left.
  if (board_) {
    KillTweens(*board_);
    board_->SetPosition(Vec3(kScreenWidth, 0, board_->position().z));
    MoveTo(*board_, Vec3(0, 0, board_->position().z), kSlideSeconds).Eased(Ease::Linear).OwnedBy(this);
  }
  BonusProgress::SlideOut();
  StartCountdown();
}

void PickPanel::SlideAway(float delay) {
  if (board_)
    MoveTo(*board_, Vec3(kScreenWidth, 0, board_->position().z), kSlideSeconds)
        .Delay(delay)
        .Eased(Ease::Linear)
        .OwnedBy(this);
  if (const Ref<Node> mask = node().Find("Mask")) FadeTo(*mask, 0, kSlideSeconds).Delay(delay).OwnedBy(this);
  BonusProgress::SlideIn(delay);
}

void PickPanel::HideAfter(float seconds) {
  After(seconds, [this] { node().SetActive(false); }, kWinTask);
}

void PickPanel::Close(float delay) {
  SlideAway(delay);
  // With a delay of 2 s the panel is hidden at 2.5 s, when the slide has ended.
  HideAfter(delay + kSlideSeconds);
}

void PickPanel::KeepOnScreen(Node& shown) {
  // Keep::World holds the node at its place on the screen while its parent changes. For the money,
  // BringMoneyHome undoes this.
  if (shown.parent() != &node()) shown.SetParent(node(), Node::Keep::World);
  shown.MoveToFront();
}

Vec3 PickPanel::WinnerPoint() const {
  const Vec2 at = BonusTable::GunPoint(BonusTable::SeatOf(userId_));
  // Moves the origin to the middle of the screen: a point at half the width and half the height
  // becomes 0, 0.
  return Vec3(at - Vec2(kScreenWidth / 2, kScreenHeight / 2), 0);
}

void PickPanel::ShowEndMask() {
  if (const Ref<Node> mask = node().Find("Board/EndMask")) {
    mask->SetActive(true);
    mask->MoveToFront();
  }
}

void PickPanel::CountMoney(std::int64_t score) {
  // The win counts up from the stake; a negative score counts to nothing.
  const std::int64_t from = stake_, to = std::max<std::int64_t>(0, score);
  // Each step goes through ShowMoney, so shownMoney() reads a passing value until the count ends;
  // the cast drops the fraction.
  TweenValue(this, static_cast<double>(from), static_cast<double>(to), kCountSeconds, [this](double value) {
    ShowMoney(static_cast<std::int64_t>(value));
  }).OwnedBy(this);
}

void PickPanel::StartCountdown() {
  if (Text* text = TextAt(node(), "Board/Countdown")) text->SetText("");
  Countdown(kCountdown);
}

void PickPanel::Countdown(int left) {
  // Each step waits its second first: the full time shows a second after the start, and the step that shows 0,
  // a second later than the time itself, is the one that picks. The seconds are the clock's, as the server's are,
  // whatever pace a tide gives the sea.
  Start(ZUVI::CountDown(ZUVI::Countdown(left + 1),
                        [this, left](int due) {
                          // From 30 the count begins at 31, and that first step is dropped here:
                          // "30s" shows after one second and "0s" after 31.
                          if (due > left) return;
                          if (Text* text = TextAt(node(), "Board/Countdown")) text->SetText(std::to_string(due) + "s");
                          if (due <= 0) OnCountdownEnd();
                        }),
        kCountdownTask);
}

void PickPanel::StopCountdown() { Stop(kCountdownTask); }

void PickPanel::onItemClick(int index) {
  // A second tap before the answer does nothing; SetData is what unlocks the items again.
  if (index < 0 || index >= itemCount() || locked_) return;
  // Locked, not greyed: the chests keep their colours while the answer comes.
  locked_ = true;
  SendPick(bonusId_, index);
}

bool PickPanel::IsItemOpen(int index) const { return index >= 0 && index < itemCount() && open_[index]; }

std::string PickPanel::ItemText(int index) const {
  if (!IsItemOpen(index)) return {};
  const Ref<Text> text = items_[index]->Find<Text>("Value");
  return text ? text->GetText() : std::string();
}

// Changes the text alone. The value of a closed item has scale and opacity 0, so a multiplier can
// be written before OpenItem reveals it.
void PickPanel::SetItemText(int index, int value) {
  if (index < 0 || index >= itemCount()) return;
  if (const Ref<Text> text = items_[index]->Find<Text>("Value")) text->SetText("x" + std::to_string(value));
}

void PickPanel::SetItemTexts(const std::vector<int>& values) {
  // Stops at the shorter of the two lists: surplus values are ignored, and items without a value
  // keep their text.
  for (int i = 0; i < std::min(itemCount(), static_cast<int>(values.size())); ++i) SetItemText(i, values[i]);
}

void PickPanel::OpenItem(int index) {
  if (index < 0 || index >= itemCount()) return;
  // Set at once, so IsItemOpen and ItemText answer for the item while its value is still taking a
  // second to appear.
  open_[index] = true;
  Node& item = *items_[index];
  if (const Ref<Image> picture = item.Find<Image>("Picture")) picture->SetPictureNamed(OpenPicture());
  if (const Ref<Node> value = item.Find("Value")) {
    ScaleTo(*value, 1, 1).OwnedBy(this);
    FadeTo(*value, 1, 1).OwnedBy(this);
  }
}

void PickPanel::ShowMoney(std::int64_t money) {
  // Kept even when the board has no money text, so shownMoney() still gives the amount.
  shownMoney_ = money;
  if (const Ref<Text> text = money_ ? money_->Get<Text>() : Ref<Text>()) text->SetText(GroupDigits(money));
}

}  // namespace ZUVI
