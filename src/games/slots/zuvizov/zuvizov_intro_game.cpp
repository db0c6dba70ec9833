#include "games/slots/zuvizov/zuvizov_intro_game.h"

#include <string>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/common/counting_label.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kSequence[] = "sequence";
constexpr float kChosenScale = 1.12f;

std::string Group(int group) { return "Group" + std::to_string(group); }

}  // namespace

void ZuvIzovIntroGame::OnStarted() {
  BindTap(node(), "OnIntroGroup", this, [this](Node& sender) { Choose(sender.name().back() - '0'); });
  Choose(0);
}

void ZuvIzovIntroGame::Choose(int group) {
  if (group == currentIndex_ || group < 0 || group > 2) return;
  if (currentIndex_ >= 0) {
    Reset(currentIndex_);
    Grow(currentIndex_, 1);
  }
  Stop(kSequence);
  currentIndex_ = group;
  Grow(group, kChosenScale);
  Start(group == 0 ? Blue() : group == 1 ? Green() : Red(), kSequence);
}

void ZuvIzovIntroGame::Grow(int group, float scale) {
  Node& card = node().At(Group(group));
  KillTweens(card);
  ScaleTo(card, scale, 1).Eased(Ease::InOutBack);
}

void ZuvIzovIntroGame::Reset(int group) {
  Node& card = node().At(Group(group));
  if (group == 0) {
    SetText(card, "Count", "39/40");
    GAMES::CountingLabel::On(card.At("Coins")).Show(50'000);
  }
  SetVisible(card, "Big", false);
}

// The envelopes: the counter fills, the pot is won, the counter starts again.
Task ZuvIzovIntroGame::Blue() {
  Node& card = node().At(Group(0));
  Reset(0);
  co_await Seconds(2);
  SetText(card, "Count", "40/40");
  co_await Seconds(1.5);
  SetVisible(card, "Big", true);
  PunchScale(card.At("Big"), 0.2f, 0.6f);
  co_await Seconds(1);
  GAMES::CountingLabel::On(card.At("Coins")).Count(50'000, 5'000'000, 1);
  co_await Seconds(4);
  SetText(card, "Count", "0/40");
  co_await Seconds(4.5);
  Choose(1);
}

// Free spins: the scatters call the series.
Task ZuvIzovIntroGame::Green() {
  Reset(1);
  co_await Seconds(3);
  SetVisible(node().At(Group(1)), "Big", true);
  PunchScale(node().At(Group(1) + "/Big"), 0.2f, 0.6f);
  co_await Seconds(6.5);
  Choose(2);
}

// Heroes: two in a row already win.
Task ZuvIzovIntroGame::Red() {
  Reset(2);
  co_await Seconds(2);
  SetVisible(node().At(Group(2)), "Big", true);
  PunchScale(node().At(Group(2) + "/Big"), 0.2f, 0.6f);
  co_await Seconds(5);
  Choose(0);
}

ZUVI_SCRIPT(ZuvIzovIntroGame)

}  // namespace ZUVI::XARN::ZUVIZOV
