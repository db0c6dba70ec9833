/*
 * Plays a pick bonus as one coroutine that waits on flags set by other calls. Play opens the panel
 * and loops: Unlock and ArmPick let a pick be made, Pick sets picked_ and sends the index,
 * Revealed stores the answer and sets revealed_, and the loop wakes to show it. The last answer
 * leads to Reveal, which shows the values and closes the panel. Setup must come first, since the
 * other methods call the hooks it stores.
 */
#include "games/slots/kit/pick_bonus.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"

namespace ZUVI::SLOTS {
namespace {

// One name for the countdown and the automatic pick, so that a single Stop in Pick calls off both.
constexpr char kPickTask[] = "pick";

}  // namespace

void PickBonus::Setup(PickBonusProfile profile, PickBonusHooks hooks) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  // The item name without its path: "MiniGame/Envelopes/Env" gives "Env", so a tap on "Env3"
  // parses "3". A path without a slash is taken whole, because npos + 1 is 0.
  const std::string prefix = profile_.itemPath.substr(profile_.itemPath.rfind('/') + 1);
  BindTap(node(), "OnPickItem", this, [this, prefix](Node& sender) {
    if (const std::optional<int> index = ParseNumber<int>(sender.name().substr(prefix.size()))) Pick(*index);
  });
  SetVisible(node(), profile_.panel, false);
}

Task PickBonus::Play(std::vector<PickedItem> picked) {
  if (open_) co_return;
  // Set before the first wait, so that a second call during openAfter is turned away too.
  open_ = true;
  picked_ = revealed_ = false;
  opened_.clear();
  hooks_.lock();
  co_await Seconds(profile_.openAfter);
  Node& panel = node().At(profile_.panel);
  panel.SetActive(true);
  panel.SetOpacity(0);
  FadeTo(panel, 1, 0.5f);
  hooks_.play(profile_.soundOpen);
  hooks_.music(true);
  SetText(*panel.FindNamed("Won"), "", "0");
  for (int index = 0; index < profile_.items; ++index) {
    Node& item = node().At(Item(index));
    item.SetActive(true);
    item.SetScale(0.01f);
    // Items pop in one after another: with 8 items the last starts at 0.5 + 0.56 = 1.06 s and ends
    // at 1.46 s, just inside the default liveAfter of 1.5.
    ScaleTo(item, 1, 0.4f).Eased(Ease::OutBack).Delay(0.5f + 0.08f * static_cast<float>(index));
    SetVisible(item, "Value", false);
    SetVisible(item, "Halo", false);
    SetInteractable(item, "", false);
  }
  for (const PickedItem& item : picked) {
    if (item.index < 0 || item.index >= profile_.items) continue;
    // Being in opened_ is what keeps a resumed item out of Unlock and out of the automatic pick.
    opened_.push_back(item.index);
    ShowValue(item.index, item.value, true);
  }
  co_await Seconds(profile_.liveAfter);
  while (true) {
    Unlock();
    ArmPick();
    // The server decides; without its answer the items stay as they are, with no second pick.
    co_await Until([this] { return revealed_; });
    // Without manyPicks the first answer ends the bonus, whatever its `last` says.
    if (result_.last || !profile_.manyPicks) break;
    // One pick of many: its item shows what it held, and the next may be picked.
    hooks_.notices->Clear();
    // A lone value belongs to the picked item whatever its index: picked 5 with {3} shows 3. A
    // longer list is read by index, and one too short to reach the item shows 0.
    const int value = result_.values.size() == 1                                 ? result_.values[0]
                      : result_.picked < static_cast<int>(result_.values.size()) ? result_.values[result_.picked]
                                                                                 : 0;
    ShowValue(result_.picked, value, true);
    GAMES::CountingLabel::On(*panel.FindNamed("Won")).Count(0, result_.coins * profile_.rate, 0.5f, 0, kSlotCount);
    hooks_.play(profile_.soundWin);
    // With revealed_ left set, the next round would take the old answer for its own at once.
    picked_ = revealed_ = false;
  }
  co_await Reveal();
  // Cleared only after Reveal has returned, so IsOpen still holds while hooks_.closed runs.
  open_ = false;
}

// Reads picked_, so callers clear that flag first; otherwise no item becomes pickable.
void PickBonus::Unlock() {
  for (int index = 0; index < profile_.items; ++index) {
    const bool open = std::ranges::find(opened_, index) != opened_.end();
    SetInteractable(node(), Item(index), !picked_ && !open);
  }
}

// Gives a pick its full time: by default the countdown shows after 10 - 5 = 5 s and the automatic
// pick comes at 10 s.
void PickBonus::ArmPick() {
  After(
      profile_.pickSeconds - profile_.countdownFrom,
      [this] { hooks_.notices->Countdown(Tr(profile_.countdown), profile_.countdownFrom); }, kPickTask);
  // Left alone, the bonus picks for the player among the items still closed.
  After(
      profile_.pickSeconds,
      [this] {
        std::vector<int> closed;
        for (int index = 0; index < profile_.items; ++index) {
          if (std::ranges::find(opened_, index) == opened_.end()) closed.push_back(index);
        }
        if (!closed.empty()) Pick(closed[World::Current().random().Index(closed.size())]);
      },
      kPickTask);
}

// Taps and the timer both end here. The flag and opened_ are set before the send, so that an
// answer coming back within that call already passes the test in Revealed.
void PickBonus::Pick(int index) {
  if (!open_ || picked_ || index < 0 || index >= profile_.items) return;
  if (std::ranges::find(opened_, index) != opened_.end()) return;
  picked_ = true;
  opened_.push_back(index);
  Stop(kPickTask);
  hooks_.tap();
  hooks_.send(index);
  Node& item = node().At(Item(index));
  PunchScale(item, 0.2f, 0.6f);
  Shake(item.At("Body"), Vec3(6, 6, 0), 1);
  for (int other = 0; other < profile_.items; ++other) SetInteractable(node(), Item(other), false);
}

// Only stores the answer; Play does the showing when its wait sees revealed_.
void PickBonus::Revealed(PickResult result) {
  if (!open_ || !picked_ || revealed_) return Log::Warn("Dropped the answer to a pick that was not made");
  result_ = std::move(result);
  revealed_ = true;
}

bool PickBonus::Refused() {
  if (!open_ || !picked_ || revealed_) return false;
  picked_ = false;
  // The refused item is the last entry, since picked_ lets no other pick in after it.
  if (!opened_.empty()) opened_.pop_back();
  hooks_.notices->Clear();
  Unlock();
  ArmPick();
  return true;
}

Task PickBonus::Reveal() {
  hooks_.notices->Clear();
  // Only the items that both the answer and the panel have.
  for (int index = 0; index < profile_.items && index < static_cast<int>(result_.values.size()); ++index) {
    // Items picked on the way keep their light.
    const bool picked = index == result_.picked || std::ranges::find(opened_, index) != opened_.end();
    const int held = result_.values[index];
    // The values are captured by copy, as these calls run after the loop has ended.
    After(picked ? 0 : profile_.othersAfter, [this, index, picked, held] { ShowValue(index, held, picked); });
  }
  hooks_.play(profile_.soundWin);
  co_await Seconds(profile_.coinsAfter);
  Node& panel = node().At(profile_.panel);
  if (const Ref<ParticleEmitter> coins = panel.Find<ParticleEmitter>("Coins")) coins->Play();
  co_await Seconds(profile_.closeAfter);
  GAMES::CountingLabel::On(*panel.FindNamed("Won")).Count(0, result_.coins * profile_.rate, 0.5f, 0, kSlotCount);
  for (int index = 0; index < profile_.items; ++index) {
    // The items are gone after 0.6 + 0.5 = 1.1 s, within the 2 s wait before the panel fades.
    ScaleTo(node().At(Item(index)), 0.01f, 0.5f).Eased(Ease::InBack).Delay(0.6f);
  }
  co_await Seconds(2);
  FadeTo(panel, 0, 0.4f);
  co_await Seconds(0.5);
  panel.SetActive(false);
  hooks_.play(profile_.soundEnd);
  hooks_.music(false);
  hooks_.closed();
}

// Writes the value as it comes, without profile_.rate: 5 shows "x5". Reveal may call it again for
// an item already open, which then gets the same look.
void PickBonus::ShowValue(int index, int value, bool picked) {
  Node& shown = node().At(Item(index));
  SetVisible(shown, "Value", true);
  SetText(shown, "Value", "x" + std::to_string(value));
  TextAt(shown, "Value").SetColor(picked ? Color::Hex(0xfff1a0) : Color::Hex(0xd9c3b0));
  SetVisible(shown, "Halo", picked);
  if (picked) ScaleTo(shown, 1.15f, 0.3f).Eased(Ease::OutBack);
}

ZUVI_SCRIPT(PickBonus)

}  // namespace ZUVI::SLOTS
