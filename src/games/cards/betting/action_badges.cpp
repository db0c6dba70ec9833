/*
 * Shows and hides one badge per place and keeps timed hides from removing newer badges. Each Show
 * stamps its place with a rising counter, and the delayed hides compare stamps when they fire.
 * Show and Hide share a record of the node that each badge covers, which Uncover empties as it
 * brings the node back.
 */
#include "games/cards/betting/action_badges.h"

#include <utility>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::CARDS::BETTING {
namespace {

std::string Badge(int place) { return "Badge" + std::to_string(place); }

}  // namespace

void ActionBadges::Show(int place, std::string_view text, std::string_view picture, Node* covered) {
  if (place < 0 || place >= kPlaces) return;
  Node& badge = node().At(Badge(place));
  // A different node, or none, gives back the one covered before; the same node just stays hidden.
  if (covered_[place].get() != covered) Uncover(place);
  if (covered) {
    covered_[place] = Ref<Node>(covered);
    covered->SetActive(false);
  }
  shownAt_[place] = ++shows_;
  badge.SetActive(true);
  SetPicture(badge, "", picture);
  SetText(badge, "_txt", text);
  PunchScale(badge, 0.2f, 0.35f);
}

void ActionBadges::Hide(int place) {
  if (place < 0 || place >= kPlaces) return;
  SetVisible(node(), Badge(place), false);
  Uncover(place);
}

void ActionBadges::Uncover(int place) {
  if (const Ref<Node> covered = std::exchange(covered_[place], nullptr)) covered->SetActive(true);
}

void ActionBadges::HideAfter(int place, float seconds) {
  if (place < 0 || place >= kPlaces) return;
  After(seconds, [this, place, shown = shownAt_[place]] {
    if (shownAt_[place] == shown) Hide(place);
  });
}

void ActionBadges::HideAllAfter(float seconds) {
  // If seven shows have happened, until is 7: a badge shown during the wait gets 8 and stays.
  After(seconds, [this, until = shows_] {
    for (int place = 0; place < kPlaces; ++place) {
      if (shownAt_[place] <= until) Hide(place);
    }
  });
}

void ActionBadges::HideAll() {
  for (int place = 0; place < kPlaces; ++place) Hide(place);
}

ZUVI_SCRIPT(ActionBadges)

}  // namespace ZUVI::CARDS::BETTING
