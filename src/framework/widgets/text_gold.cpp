/*
 * Counts a shown amount toward a target, one step per update. SetCoin sets the target and starts
 * from the value shown at that moment, so a new non-zero amount in mid-count goes on without a
 * jump. OnUpdate stays idle once the two are equal.
 */
#include "framework/widgets/text_gold.h"

#include "base/coin_text.h"
#include "engine/anim/animator.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

constexpr int kFrames = 30;

}  // namespace

ZUVI_SCRIPT(TextGold)

void TextGold::SetCoin(std::int64_t coin) {
  target_ = coin;
  if (coin == 0) shown_ = 0;
  from_ = shown_;
  frames_ = 0;
  Show();
  Trigger(shown_ == target_ ? "reset" : "play");
}

void TextGold::OnUpdate() {
  if (shown_ == target_) return;
  const auto share = static_cast<long double>(++frames_) / kFrames;
  // The last frame takes the target itself, so rounding can't leave the count short of the
  // equality that ends it; from 0 to 100, frame 15 shows 50.
  shown_ = frames_ == kFrames ? target_
                              : static_cast<std::int64_t>(from_ + (static_cast<long double>(target_) - from_) * share);
  Show();
  if (shown_ == target_) Trigger("reset");
}

void TextGold::Show() { node().Need<Text>().SetText(GoldToStringWithComma(shown_)); }

void TextGold::Trigger(const char* name) {
  if (!node().Peek<Animator>()) {
    auto animator = std::make_unique<Animator>();
    animator->AddState({.name = "reset", .clip = Service<Resources>().Get<Clip>("framework/still")});
    animator->AddState({.name = "play", .clip = Service<Resources>().Get<Clip>("framework/TextGold")});
    node().Add(std::move(animator));
  }
  node().Need<Animator>().SetTrigger(name);
}

}  // namespace ZUVI
