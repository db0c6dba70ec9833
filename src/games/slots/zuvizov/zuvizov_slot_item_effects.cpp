/*
 * Switches a reel cell between its winning and resting looks through its animator and its "Light"
 * child. A cell that lacks either one simply goes without that part.
 */
#include "games/slots/zuvizov/zuvizov_slot_item_effects.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

/// The symbol that a cell shows is the number at the end of its picture's name.
void Animate(Node& cell, int symbol) {
  // The range check guards the trigger table, so an unknown symbol leaves the animation alone.
  if (const Ref<Animator> anim = cell.Get<Animator>(); anim && symbol >= 0 && symbol < kSymbolCount) {
    anim->SetTrigger(kSymbolTriggers[symbol]);
  }
}

}  // namespace

void ZuvIzovSlotItemEffects::HighlightEffect(Node& cell, int symbol) {
  Animate(cell, symbol);
  // Set both ways, so a frame left lit earlier goes out on a wild or scatter.
  if (const Ref<Node> light = cell.Find("Light")) light->SetActive(symbol != kWild && symbol != kScatter);
}

void ZuvIzovSlotItemEffects::HighlightWithoutBox(Node& cell, int symbol) {
  if (const Ref<Node> light = cell.Find("Light")) light->SetActive(false);
  Animate(cell, symbol);
}

void ZuvIzovSlotItemEffects::UnHighlight(Node& cell) {
  if (const Ref<Node> light = cell.Find("Light")) light->SetActive(false);
  if (const Ref<Animator> anim = cell.Get<Animator>()) anim->SetTrigger("Idle");
}

}  // namespace ZUVI::XARN::ZUVIZOV
