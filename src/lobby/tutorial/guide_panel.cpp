/*
 * Leads the player along the lobby buttons named in the markup, moving a finger and a text from
 * one to the next. `CheckFirt` shows the guide on the first active button and `ClickNextTutorial`
 * goes on from there, passing over inactive ones. `index_` holds the current place in the list,
 * and the texts use the same positions. The end of the list, a skip or a list without active
 * buttons all lead to `Finish`, which notes that the user is done and hides the guide.
 */
#include "lobby/tutorial/guide_panel.h"

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/lobby_user.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// The nodes that `SetShown` switches together; a name that is not found is skipped.
constexpr const char* kParts[] = {"_panel", "_finger", "_btnNext", "_btnSkip", "_text"};
/// The text stands this far above the button that the finger points at.
constexpr float kTextAbove = 120;

}  // namespace

ZUVI_SCRIPT(Tutorial)

void Tutorial::Read(const Markup& markup) { listButtonActive = markup.Words("buttons"); }

void Tutorial::OnCreated() {
  BindTap(node(), "CheckFirt", this, &Tutorial::CheckFirt);
  BindTap(node(), "ClickNextTutorial", this, &Tutorial::ClickNextTutorial);
  BindTap(node(), "SkipTutorial", this, &Tutorial::SkipTutorial);
}

void Tutorial::OnStarted() {
  texts_.clear();
  for (const char* key : kTextKeys) texts_.push_back(Tr(key));
  index_ = 0;
  if (const Ref<Node> skip = node().FindNamed("_btnSkip")) SetText(*skip, "", Tr(kSkipKey));
}

// With no active button the guide is hidden again at once and still counts as done. The first move
// takes 0 seconds, so the finger does not glide in from wherever it stood.
void Tutorial::CheckFirt() {
  SetShown(true);
  const int first = NextActive(0);
  if (first < 0) return Finish();
  MoveOnto(first, 0);
}

void Tutorial::ClickNextTutorial() {
  // `std::ssize` is signed, so an empty list gives -1 and ends the guide; an unsigned size would
  // wrap around to a huge number.
  if (index_ >= std::ssize(listButtonActive) - 1) return Finish();
  // With four buttons, the guide at 1 and button 2 inactive, this gives 3.
  const int next = NextActive(index_ + 1);
  if (next < 0) return Finish();
  MoveOnto(next, kMoveSeconds);
}

void Tutorial::SkipTutorial() { Finish(); }

void Tutorial::HideTutorial() { SetShown(false); }

// Returns the first position at or after `from` whose button exists and is active, or -1. Buttons
// are looked up on each call, because they may appear or go between two taps.
int Tutorial::NextActive(int from) const {
  for (int i = std::max(from, 0); i < std::ssize(listButtonActive); ++i) {
    const Ref<Node> button = World::Current().Find(listButtonActive[i]);
    if (button && button->IsActive()) return i;
  }
  return -1;
}

// `button` must come straight from `NextActive`: the target is used without a test. Since the
// position in the full list also picks the text, skipped buttons do not shift the texts of later
// ones; a position beyond the texts shows an empty one.
void Tutorial::MoveOnto(int button, float seconds) {
  index_ = button;
  const Ref<Node> target = World::Current().Find(listButtonActive[button]);
  const Vec3 onto = target->WorldPosition();
  const std::string text = button < std::ssize(texts_) ? texts_[button] : std::string();
  if (const Ref<Node> finger = node().FindNamed("_finger")) {
    if (seconds > 0) {
      MoveTo(*finger, onto, seconds, Space::World).OwnedBy(this);
    } else {
      finger->SetWorldPosition(onto);
    }
    if (Animator* animator = finger->Peek<Animator>()) animator->SetTrigger("open");
  }
  if (const Ref<Node> label = node().FindNamed("_text")) {
    const Vec3 above = onto + Vec3(0, kTextAbove, 0);
    if (seconds > 0) {
      MoveTo(*label, above, seconds, Space::World).OwnedBy(this);
    } else {
      label->SetWorldPosition(above);
    }
    SetText(*label, "", text);
  }
}

void Tutorial::Finish() {
  // The key ends in the user's id, so each account on the device has its own mark.
  Service<KeyValueStore>().SetInt(kDoneKeyPrefix + std::to_string(CurrentUser().UserId), 1);
  HideTutorial();
}

void Tutorial::SetShown(bool shown) {
  for (const char* part : kParts) {
    if (const Ref<Node> found = node().FindNamed(part)) found->SetActive(shown);
  }
}

}  // namespace ZUVI
