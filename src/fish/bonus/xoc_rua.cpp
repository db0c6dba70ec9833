#include "fish/bonus/xoc_rua.h"

#include "base/coin_text.h"
#include "engine/render/text_block.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_table.h"
#include "fish/bonus/pick_panel.h"
#include "fish/room/battle_manager.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_effect.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

constexpr char kRoundTask[] = "round";
constexpr char kTimerTask[] = "timer";
constexpr char kRemoveTask[] = "remove";
/// How high the turtle and the lids start above their dishes, and how far a lid lifts.
constexpr float kDrop = 200, kLift = 100;

}  // namespace

std::vector<std::pair<int, int>> XocRuaLayer::SwapsOf(const std::vector<std::int32_t>& digits) {
  std::vector<std::pair<int, int>> swaps;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int a = digits[i], b = digits[i + 1];
    if (a >= 1 && a <= kDishes && b >= 1 && b <= kDishes && a != b) swaps.emplace_back(a, b);
  }
  return swaps;
}

void XocRuaLayer::Init() {
  if (initialised_) return;
  initialised_ = true;
  for (int n = 1; n <= kDishes; ++n) {
    Node* dish = Dish(n);
    if (!dish) continue;
    home_[n - 1] = dish->position();
    if (const Ref<Button> button = dish->Get<Button>()) button->onClick.Connect(this, [this, n] { OntapDish(n); });
  }
}

Node* XocRuaLayer::Dish(int number) const {
  const Ref<Node> dish = node().Find("Board/Dishes/Dish" + std::to_string(number));
  return dish ? dish.get() : nullptr;
}

bool XocRuaLayer::IsVisible() const { return node().IsActive(); }

void XocRuaLayer::setDataStart(const CMD_S_XocRuaBonus& start, bool mine) {
  Init();
  // A new round cancels whatever the last one still had to do, its closing too.
  Stop(kRoundTask);
  Stop(kTimerTask);
  Stop(kRemoveTask);
  KillTweensBelow(node());
  node().SetActive(true);
  node().SetOpacity(1);
  if (const Ref<Node> board = node().Find("Board")) {
    board->SetScale(0);
    ScaleTo(*board, 1, 1).Eased(Ease::OutBack).OwnedBy(this);
  }
  selected_ = false;
  choiceOpen_ = false;
  mine_ = mine;
  name_ = EscapeTags(start.userName);
  userId_ = start.userIdWin;
  turtle_ = start.index;
  moneyWin_ = start.totalGold;
  swaps_ = SwapsOf(start.arrStep);
  if (const Ref<Text> message = node().Find<Text>("Board/Message"))
    message->SetText(Tr("key_xocrua_title", name_, GroupDigits(moneyWin_)));
  if (const Ref<Text> timer = node().Find<Text>("Board/Timer")) timer->SetText(std::to_string(int(kPickSeconds)));
  for (int n = 1; n <= kDishes; ++n) {
    if (Node* dish = Dish(n)) dish->SetPosition(home_[n - 1]);
  }
  Remove(kLongest);
  StartRound();
}

void XocRuaLayer::StartRound() {
  // Without a dish that hides the turtle there is nothing to play; the round closes by itself.
  if (turtle_ < 1 || turtle_ > kDishes) return;
  for (int n = 1; n <= kDishes; ++n) {
    Node* dish = Dish(n);
    if (!dish) continue;
    if (const Ref<Node> turtle = dish->Find("Turtle")) turtle->SetActive(false);
    if (const Ref<Node> lid = dish->Find("Lid")) lid->SetActive(false);
    dish->SetScale(0);
    ScaleTo(*dish, 1, 0.5f).Eased(Ease::InBounce).OwnedBy(this);
  }
  if (Node* dish = Dish(turtle_)) {
    if (const Ref<Node> turtle = dish->Find("Turtle")) {
      turtle->SetActive(true);
      turtle->SetPosition(Vec2(0, kDrop));
      // The turtle sinks into its dish at an even pace.
      MoveTo(*turtle, Vec2(0, 0), 2).Eased(Ease::Linear).OwnedBy(this);
    }
  }
  After(
      3,
      [this] {
        for (int n = 1; n <= kDishes; ++n) {
          Node* dish = Dish(n);
          const Ref<Node> lid = dish ? dish->Find("Lid") : Ref<Node>();
          if (!lid) continue;
          lid->SetActive(true);
          lid->SetPosition(Vec2(0, kDrop));
          MoveTo(*lid, Vec2(0, 0), 0.5f).Eased(Ease::InQuad).OwnedBy(this);
        }
        After(1, [this] { Shuffle(0); }, kRoundTask);
      },
      kRoundTask);
}

void XocRuaLayer::Shuffle(std::size_t next) {
  if (next >= swaps_.size()) {
    choiceOpen_ = true;
    // The plate keeps the full 10 for the first second; then each second it shows the whole seconds left, rounded
    // down, until the time is up.
    return Countdown(static_cast<int>(kPickSeconds));
  }
  const int first = swaps_[next].first, second = swaps_[next].second;
  Node* a = Dish(first);
  Node* b = Dish(second);
  if (a && b) {
    // The two dishes pass each other on arcs as high as half their distance, one over and one under.
    const Vec3 from = a->position(), to = b->position();
    const Vec3 middle = (from + to) * 0.5f, rise(0, glm::length(to - from) * 0.5f, 0);
    FollowPath(*a, {from, middle + rise, to}, kSwap).OwnedBy(this);
    FollowPath(*b, {to, middle - rise, from}, kSwap).OwnedBy(this);
    After(
        kSwap + kRest,
        [this, first, second, from, to, next] {
          if (Node* dish = Dish(first)) dish->SetPosition(to);
          if (Node* dish = Dish(second)) dish->SetPosition(from);
          Shuffle(next + 1);
        },
        kRoundTask);
    return;
  }
  After(kSwap + kRest, [this, next] { Shuffle(next + 1); }, kRoundTask);
}

void XocRuaLayer::Countdown(int left) {
  // By the clock, as the server keeps the pick's time, whatever pace a tide gives the sea.
  Start(ZUVI::CountDown(ZUVI::Countdown(left),
                        [this](int due) {
                          const Ref<Text> timer = node().Find<Text>("Board/Timer");
                          if (due > 0) {
                            if (timer) timer->SetText(std::to_string(due));
                            return;
                          }
                          // The time is up: a player who has not picked takes the middle dish.
                          if (timer) timer->SetText("");
                          if (mine_ && !selected_) OntapDish(kTimeoutDish);
                          choiceOpen_ = false;
                        }),
        kTimerTask);
}

void XocRuaLayer::OntapDish(int dish) {
  if (selected_ || !mine_ || dish < 1 || dish > kDishes) return;
  selected_ = true;
  Stop(kTimerTask);
  BattleManager::Instance().SendXocRuaChoice(dish);
  OpenDish(dish);
}

void XocRuaLayer::OpenDish(int number) {
  Node* dish = Dish(number);
  if (!dish) return;
  if (const Ref<Node> lid = dish->Find("Lid")) MoveTo(*lid, Vec2(0, kLift), 0.5f).OwnedBy(this);
  if (const Ref<Node> turtle = dish->Find("Turtle")) turtle->SetActive(number == turtle_);
}

void XocRuaLayer::setDataResult(const CMD_S_XocRuaBonusResult& result) {
  choiceOpen_ = false;
  Stop(kTimerTask);
  if (const Ref<Text> timer = node().Find<Text>("Board/Timer")) timer->SetText("");
  const bool won = result.userChoice == result.result;
  if (const Ref<Text> message = node().Find<Text>("Board/Message"))
    message->SetText(Tr(won ? "key_xocrua_win" : "key_xocrua_lose", name_));
  OpenDish(result.userChoice);
  Remove(3);
}

void XocRuaLayer::Remove(float after) {
  Stop(kRemoveTask);
  After(
      after,
      [this] {
        if (!IsVisible()) return;
        Stop(kRoundTask);
        // Every dish opens; 2 s later the turtle goes and the board fades away.
        for (int n = 1; n <= kDishes; ++n) OpenDish(n);
        After(
            2,
            [this] {
              for (int n = 1; n <= kDishes; ++n) {
                Node* dish = Dish(n);
                if (const Ref<Node> turtle = dish ? dish->Find("Turtle") : Ref<Node>()) turtle->SetActive(false);
              }
            },
            kRemoveTask);
        FadeTo(node(), 0, 2.5f).Delay(2).Eased(Ease::OutExpo).OwnedBy(this);
        After(4, [this] { node().SetActive(false); }, kRemoveTask);
      },
      kRemoveTask);
}

namespace BonusGames {

void dealXocRuaDetail(const CMD_S_XocRuaBonus& start) {
  XocRuaLayer* layer = FindOrMakePanel<XocRuaLayer>("XocRuaLayer", true);
  if (!layer) return;
  const bool mine = start.userIdWin == GamerManager::Instance().UserInfo.dwUserID;
  ShowNotify(Tr("key_xocrua_attention", EscapeTags(start.userName)));
  layer->setDataStart(start, mine);
}

void dealXocRuaResult(const CMD_S_XocRuaBonusResult& result) {
  XocRuaLayer* layer = FindOrMakePanel<XocRuaLayer>("XocRuaLayer", false);
  if (!layer) return;
  // The money is the server's even when the board has already gone.
  BonusTable::SetMoney(BonusTable::SeatOf(layer->userId()), result.userCoin);
  if (!layer->IsVisible()) return;
  layer->setDataResult(result);
  if (result.userChoice != result.result) return;
  const int seat = BonusTable::SeatOf(layer->userId());
  PlayAwardCoins(BonusTable::AwardLayerOver(layer->node()), layer->moneyWin(), BonusTable::IsOwnSeat(seat));
}

}  // namespace BonusGames
}  // namespace ZUVI
