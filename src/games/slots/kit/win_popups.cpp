/*
 * Shows a win in one of two panels and sees it through to its close. Show opens the panel, starts
 * the count, sounds and shake, then waits on the game clock and on `showing_`. A tap or the close
 * button reaches Hide, which drops that flag and so ends the wait early. Setup must come first,
 * since the profile names the nodes and the hooks supply the bet and the music.
 */
#include "games/slots/kit/win_popups.h"

#include "engine/audio/audio.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/grown_copies.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kCanHide[] = "can hide";

}  // namespace

// A fixed count of 5 with a countdown of 3 stays 5 + 3 + 1 = 9 seconds, which agrees with the four
// one-second passes that CountDown makes from 3 to 0.
PopupTiming PopupTimingOf(std::int64_t won, std::int64_t totalBet, bool superBig, const WinPopupProfile& profile) {
  if (profile.fixedCount > 0) return {profile.fixedCount, profile.fixedCount + profile.countdownAfterCount + 1};
  const std::int64_t multiples = WholeMultiples(won, totalBet);
  const double seconds = superBig ? profile.superCount : profile.bigCount;
  const double cap = superBig ? profile.superCap : profile.cap;
  // `exactRatio` is asked first, so it wins over `wholeSteps` when a profile sets both.
  const double count = profile.exactRatio   ? RatioCount(won, totalBet, seconds, profile.multiple, cap)
                       : profile.wholeSteps ? SteppedCount(multiples, seconds, profile.multiple, cap)
                                            : ProportionalCount(multiples, seconds, profile.multiple, cap);
  return {count, profile.staysExactly ? count + 1 : StaySeconds(count)};
}

// The hooks `tap`, `totalBet`, `closed` and `music` and the pointer `notices` are used without a
// check and must be set; `soundOn`, `shake` and `still` may stay empty.
void WinPopups::Setup(WinPopupProfile profile, WinPopupHooks hooks) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  BindTap(node(), "OnCloseBigWin", this, [this] {
    hooks_.tap();
    if (profile_.closeEndsCountFirst) {
      if (const Ref<Node> amount = Amount()) {
        GAMES::CountingLabel& label = GAMES::CountingLabel::On(*amount);
        // Returning here leaves the popup open; once the label no longer counts, the next press
        // falls through to Hide.
        if (label.IsCounting()) return label.Show(won_ * profile_.rate);
      }
    }
    Hide();
  });
  BindTap(node(), "OnTapBigWin", this, [this] { TapToClose(); });
  SetVisible(node(), profile_.big, false);
  SetVisible(node(), profile_.superBig, false);
}

void WinPopups::Prepare(bool superBig) {
  PrepareGrownCopies(node().At(superBig ? profile_.superBig : profile_.big).At("Group"));
}

Task WinPopups::Show(std::int64_t won, bool superBig) {
  const auto [count, stay] = PopupTimingOf(won, hooks_.totalBet(), superBig, profile_);
  Node& popup = node().At(superBig ? profile_.superBig : profile_.big);
  popup.SetActive(true);
  SetTouchable(popup, true);
  showing_ = true;
  superBig_ = superBig;
  won_ = won;
  canHide_ = false;
  Node& group = popup.At("Group");
  group.SetScale(0.01f);
  ScaleTo(group, 1, 0.25f).Eased(Ease::OutBack);
  popup.SetOpacity(0);
  FadeTo(popup, 1, 0.2f);
  GAMES::CountingLabel::On(*popup.FindNamed("Amount"))
      .Count(0, won * profile_.rate, static_cast<float>(count), 0, profile_.count);
  if (const Ref<ParticleEmitter> coins = popup.Find<ParticleEmitter>("Coins")) coins->Play();
  hooks_.music(true);
  if (const Ref<AudioSource> own = popup.Find<AudioSource>("Sound"); own && (!hooks_.soundOn || hooks_.soundOn())) {
    own->Play();
  }
  const double shakeSeconds = profile_.shakePastCount ? count + *profile_.shakePastCount : profile_.shakeSeconds;
  // The machine's own shake gets the first try; the node shakes only when that hook is unset or
  // returns false.
  if ((superBig ? profile_.superShakes : profile_.bigShakes) && !(hooks_.shake && hooks_.shake(shakeSeconds)))
    Shake(node().At(profile_.shakes), Vec3(12, 12, 0), static_cast<float>(shakeSeconds));
  // The name lets Hide stop this timer, so one left from a popup closed early cannot make the next
  // popup closable too soon.
  After(profile_.canCloseAfter, [this] { canHide_ = showing_; }, kCanHide);
  if (profile_.countdownAfterCount > 0) {
    co_await CountDown(popup);
  } else {
    hooks_.notices->Countdown(Tr(profile_.countdown), stay);
    const double closeAt = World::Current().clock().game_time() + stay;
    co_await Until([this, closeAt] { return !showing_ || World::Current().clock().game_time() >= closeAt; });
  }
  if (showing_) Hide();
  // Half a second outlasts Hide's fade of 0.4, so the panel is switched off before the caller can
  // show another popup.
  co_await Seconds(0.5);
}

Ref<Node> WinPopups::Amount() const {
  if (!showing_) return {};
  return node().At(superBig_ ? profile_.superBig : profile_.big).FindNamed("Amount");
}

Task WinPopups::CountDown(Node& popup) {
  SetText(popup, profile_.countdownText, "");
  const Ref<Node> amount = Amount();
  // A popup closed during the count, or one without an amount, ends this wait as well, so the
  // coroutine cannot hang on a label.
  co_await Until([this, amount] { return !showing_ || !amount || !GAMES::CountingLabel::On(*amount).IsCounting(); });
  const std::string text = Tr(profile_.countdown);
  for (int left = profile_.countdownAfterCount; left >= 0 && showing_; --left) {
    // Each number stands a second, and the popup closes a second after the last.
    if (left > 0) SetText(popup, profile_.countdownText, text + " " + std::to_string(left) + "s");
    const double by = World::Current().clock().game_time() + 1;
    co_await Until([this, by] { return !showing_ || World::Current().clock().game_time() >= by; });
  }
}

void WinPopups::TapToClose() {
  if (showing_ && canHide_ && profile_.tapCloses) Hide();
}

// The flag falls before any hook runs, so a second call, even one made from within a hook, returns
// at once and the closing happens once.
void WinPopups::Hide() {
  if (!showing_) return;
  showing_ = false;
  canHide_ = false;
  Stop(kCanHide);
  hooks_.closed();
  hooks_.notices->Clear();
  hooks_.music(false);
  KillTweens(node().At(profile_.shakes));
  if (hooks_.still) hooks_.still();
  for (const std::string& name : {profile_.big, profile_.superBig}) {
    Node& popup = node().At(name);
    if (!popup.active()) continue;
    SetTouchable(popup, false);  // a closing popup no longer stands in the way of the machine
    if (const Ref<ParticleEmitter> coins = popup.Find<ParticleEmitter>("Coins")) coins->Stop();
    if (const Ref<AudioSource> own = popup.Find<AudioSource>("Sound")) own->Stop();
    ScaleTo(popup.At("Group"), 0.01f, 0.2f).Eased(Ease::InBack);
    FadeTo(popup, 0, 0.4f).OnComplete([&popup] { popup.SetActive(false); });
  }
}

ZUVI_SCRIPT(WinPopups)

}  // namespace ZUVI::SLOTS
