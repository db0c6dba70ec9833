/*
 * Builds a button for each line count and each bet by cloning a template in its row, and turns a
 * tap back into an index through the button's name. Filling ends by marking the current choices; a
 * later change of choice needs only the marking, as long as the lists stay the same. The open flag
 * holds the wanted state, and the delayed hiding reads it.
 */
#include "games/slots/kit/bet_drop_up.h"

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kHideTask[] = "hide";
constexpr double kHideSeconds = 0.2;

}  // namespace

void BetDropUp::OnCreated() {
  BindTap(node(), "OnDropUpChoice", this, [this](Node& sender) {
    // Skips the six letters of "Choice", so "Choice12" gives 12; a name without a number there
    // emits nothing.
    const std::optional<int> index = ParseNumber<int>(sender.name().substr(6));
    if (!index || !sender.parent()) return;
    sender.parent()->name() == "Lines" ? onLines.Emit(*index) : onBet.Emit(*index);
  });
}

void BetDropUp::Fill(const char* row, int count, const std::function<std::string(int)>& text) {
  Node& list = node().At(row);
  for (const Ref<Node>& child : list.ChildList()) {
    // The template outlives each refill, since the new buttons are cloned from it.
    if (child->name() != "_choice") child->Destroy();
  }
  for (int index = 0; index < count; ++index) {
    Node& choice = list.At("_choice").Clone(list);
    choice.SetName("Choice" + std::to_string(index));
    // On a second filling the template is already inactive, so the clone is switched on
    // explicitly.
    choice.SetActive(true);
    SetText(choice, "", text(index));
  }
  list.At("_choice").SetActive(false);
}

void BetDropUp::SetChoices(const BetLadder& ladder, const std::function<std::string(std::int64_t)>& amount) {
  Fill("Lines", static_cast<int>(ladder.lineCounts().size()),
       [&](int index) { return std::to_string(ladder.lineCounts()[index]); });
  Fill("Bets", static_cast<int>(ladder.bets().size()), [&](int index) { return amount(ladder.bets()[index]); });
  Mark(ladder);
}

void BetDropUp::Mark(const BetLadder& ladder) {
  const auto mark = [this](const char* row, int chosen) {
    for (const Ref<Node>& child : node().At(row).ChildList()) {
      if (const Ref<Node> ring = child->Find("Chosen"))
        ring->SetActive(child->name() == "Choice" + std::to_string(chosen));
    }
  };
  mark("Lines", ladder.lineIndex());
  mark("Bets", ladder.betIndex());
}

void BetDropUp::Toggle() {
  if (open_) return Close();
  open_ = true;
  // Reopening within the 0.2 seconds of a closing cancels the pending hide.
  Stop(kHideTask);
  node().SetActive(true);
  if (const Ref<Animator> anim = node().Get<Animator>()) anim->SetTrigger("show");
}

void BetDropUp::Close() {
  if (!open_) return;
  open_ = false;
  if (const Ref<Animator> anim = node().Get<Animator>()) anim->SetTrigger("hide");
  After(kHideSeconds, [this] { node().SetActive(open_); }, kHideTask);
}

ZUVI_SCRIPT(BetDropUp)

}  // namespace ZUVI::SLOTS
