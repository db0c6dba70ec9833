/*
 * Switches the pictures of pay lines by their index, and looks at each press of the pointer to see
 * whether it should put them all out. Setup comes first, as it gives the path, the count and the
 * two callbacks.
 */
#include "games/slots/kit/pay_lines_view.h"

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {

void PayLinesView::Setup(PayLinesProfile profile, std::function<void()> tap, std::function<bool()> still) {
  profile_ = std::move(profile);
  tap_ = std::move(tap);
  still_ = std::move(still);
  BindTap(node(), "OnLineButton", this, [this](Node& sender) {
    if (tap_) tap_();
    const std::optional<int> number = ParseNumber<int>(std::string_view(sender.name()).substr(1));
    if (number) Toggle(*number - 1);
  });
}

void PayLinesView::Show(int line, bool on) {
  if (const Ref<Node> picture = node().Find(profile_.path + std::to_string(line))) picture->SetActive(on);
}

void PayLinesView::HideAll() {
  for (int line = 0; line < profile_.lines; ++line) Show(line, false);
}

void PayLinesView::ShowInPlay(int count) {
  for (int line = 0; line < profile_.lines; ++line) Show(line, line < count);
}

void PayLinesView::Toggle(int line) {
  if (const Ref<Node> picture = node().Find(profile_.path + std::to_string(line))) {
    picture->SetActive(!picture->active());
  }
}

void PayLinesView::OnUpdate() {
  Input& input = Service<Input>();
  if (!input.PointerPressed() || (still_ && !still_())) return;
  // A tap on a line's own button shows that line; any other puts the lines out.
  const Ref<Node> hit = HitTest(input.PointerPosition());
  // The hit may be a child of the button, so the tag is looked for up through its parents. A press
  // that hits nothing falls through and puts the lines out.
  for (const Node* at = hit.get(); at; at = at->parent()) {
    if (at->tag() == profile_.buttonTag) return;
  }
  HideAll();
}

ZUVI_SCRIPT(PayLinesView)

}  // namespace ZUVI::SLOTS
