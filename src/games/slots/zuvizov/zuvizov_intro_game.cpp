/*
 * Plays a demonstration on three cards, one at a time. Choose is the one way in: it puts the
 * current card back, records the new one in currentIndex_, starts that card's show under a shared
 * task name and enlarges the card. Each show ends by choosing the next card, blue to green to red
 * and back to blue, so the loop keeps itself going.
 */
#include "games/slots/zuvizov/zuvizov_intro_game.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/common/counting_label.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

// The three shows share this name, so one Stop ends whichever is running.
constexpr char kSequence[] = "sequence";
/// A card grows a little while it plays: more would cover its neighbours.
constexpr float kChosenScale = 1.12f;
constexpr int kItems = 3;

std::string Group(int group) { return "Group" + std::to_string(group); }

void Fire(Node& node, std::string_view trigger) {
  if (const Ref<Animator> anim = node.Get<Animator>()) anim->SetTrigger(trigger);
}

}  // namespace

void ZuvIzovIntroGame::OnStarted() {
  // The last character of the tapped node's name is the card's index: a name ending in 2 gives 2.
  // Choose drops anything outside 0 to 2.
  BindTap(node(), "OnIntroGroup", this, [this](Node& sender) { Choose(sender.name().back() - '0'); });
  Choose(0);
}

void ZuvIzovIntroGame::Choose(int group) {
  // Choosing the card already playing does nothing, so its show is not started over.
  if (group == currentIndex_ || group < 0 || group > 2) return;
  // Before the first choice the index is -1 and there is no card to put back.
  if (currentIndex_ >= 0) {
    Reset(currentIndex_);
    Grow(currentIndex_, 1);
    Fire(node().At(Group(currentIndex_)), "close");
  }
  currentIndex_ = group;
  Fire(node().At(Group(group)), "open");
  Start(group == 0 ? ShowBlueGroup() : group == 1 ? ShowGreenGroup() : ShowRedGroup(), kSequence);
  Grow(group, kChosenScale);
}

void ZuvIzovIntroGame::Grow(int group, float scale) {
  Node& card = node().At(Group(group));
  // A scaling still under way from the last change would pull against the new one.
  KillTweens(card);
  ScaleTo(card, scale, 1).Eased(Ease::InOutBack);
}

void ZuvIzovIntroGame::Reset(int group) {
  // Stopped first, or a later step of the old show could change the card after it has been put
  // back.
  Stop(kSequence);
  Node& card = node().At(Group(group));
  for (int item = 0; item < kItems; ++item) Fire(card.At("Items/Item" + std::to_string(item)), "exit");
  SetVisible(card, "Big", false);
  group == 0 ? ResetBlueGroup() : group == 1 ? ResetGreenGroup() : ReSetRedGroup();
}

void ZuvIzovIntroGame::ResetBlueGroup() {
  Node& card = node().At(Group(0));
  Fire(card.At("Envelope"), "exit");
  SetVisible(card, "Envelope/Value", false);
  SetVisible(card, "Envelope", false);
  SetVisible(card, "Items", true);
  Fire(card.At("Gold"), "exit");
  Fire(card.At("Collect"), "exit");
  Fire(card.At("Fire"), "exit");
  // The state from which ShowBlueGroup starts: it moves the counter on to 40/40 and counts the
  // coins up from the same 50,000.
  SetText(card, "Count", "39/40");
  GAMES::CountingLabel::On(card.At("Coins")).Show(50'000);
}

void ZuvIzovIntroGame::ResetGreenGroup() {
  Node& card = node().At(Group(1));
  Fire(card.At("Fire"), "exit");
  SetVisible(card, "Tall", false);
}

// ShowRedGroup changes only the items and Big, and Reset has put those back already.
void ZuvIzovIntroGame::ReSetRedGroup() {}

// The envelopes: the heroes collect into the pot, the counter fills, the dragon calls the envelopes, one is opened and
// its pot counted, and the counter starts again.
Task ZuvIzovIntroGame::ShowBlueGroup() {
  Node& card = node().At(Group(0));
  co_await Seconds(2);
  for (int item = 0; item < kItems; ++item) Fire(card.At("Items/Item" + std::to_string(item)), "open");
  co_await Seconds(0.5);
  Fire(card.At("Collect"), "open");
  co_await Seconds(1.5);
  SetText(card, "Count", "40/40");
  Fire(card.At("Gold"), "open");
  co_await Seconds(1);
  Fire(card.At("Fire"), "open");
  co_await Seconds(0.5);
  SetVisible(card, "Envelope", true);
  SetVisible(card, "Items", false);
  co_await Seconds(1.5);
  Fire(card.At("Envelope"), "open");
  SetVisible(card, "Envelope/Value", true);
  co_await Seconds(1);
  GAMES::CountingLabel::On(card.At("Coins")).Count(50'000, 5'000'000, 1);
  co_await Seconds(3);
  Fire(card.At("Gold"), "close");
  co_await Seconds(1);
  SetText(card, "Count", "0/40");
  co_await Seconds(1);
  SetVisible(card, "Big", true);
  GAMES::CountingLabel::On(card.At("Coins")).Show(0);
  co_await Seconds(3);
  // Has to stay the last step: Choose stops the task name under which this very show runs.
  ChooseGreen();
}

// Free spins: the scatters light, the dragon's fire turns a reel into a hero, and the series pays.
Task ZuvIzovIntroGame::ShowGreenGroup() {
  Node& card = node().At(Group(1));
  co_await Seconds(2);
  for (int item = 0; item < kItems; ++item) Fire(card.At("Items/Item" + std::to_string(item)), "open");
  co_await Seconds(1);
  Fire(card.At("Fire"), "open");
  co_await Seconds(0.5);
  SetVisible(card, "Tall", true);
  co_await Seconds(3);
  SetVisible(card, "Big", true);
  co_await Seconds(3);
  ChooseRed();
}

// Heroes: two in a row already win.
Task ZuvIzovIntroGame::ShowRedGroup() {
  Node& card = node().At(Group(2));
  co_await Seconds(2);
  for (int item = 0; item < kItems; ++item) Fire(card.At("Items/Item" + std::to_string(item)), "open");
  co_await Seconds(2);
  SetVisible(card, "Big", true);
  co_await Seconds(3);
  ChooseBlue();
}

ZUVI_SCRIPT(ZuvIzovIntroGame)

}  // namespace ZUVI::XARN::ZUVIZOV
