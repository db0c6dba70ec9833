/*
 * Gathers the cells where heroes won and turns them into tall pictures over the reels. The order
 * matters: ResetAllColumn empties wins_ and hides the pictures, CheckItemWinColumn records the
 * winning cells, and ReUpdateTypeColumn shows what they make on each reel, with a sound and the
 * glow.
 */
#include "games/slots/zuvizov/zuvizov_hero_columns.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/slots/zuvizov/zuvizov_machine.h"
#include "games/slots/zuvizov/zuvizov_profile.h"

namespace ZUVI::XARN::ZUVIZOV {

// Each reel's node Hero<reel> holds the pictures Type1 to Type4, whose own children Hero2 to Hero4 are the heroes.
void ZuvIzovHeroColumns::ResetAllColumn() {
  wins_ = {};
  ZuvIzovMachine::instance()->StopColumnWinEffect();
  for (int reel = 0; reel < kReels; ++reel) {
    for (int type = 1; type <= 4; ++type)
      SetVisible(node(), "Hero" + std::to_string(reel) + "/Type" + std::to_string(type), false);
  }
}

void ZuvIzovHeroColumns::CheckItemWinColumn(int column, int row, int hero) {
  // The range tests keep the index inside wins_. A cell shared by two lines writes the same entry
  // twice and so counts once.
  if (column >= 0 && column < kReels && row >= 0 && row < kRows && IsHero(hero)) wins_[column][row] = hero;
}

void ZuvIzovHeroColumns::ReUpdateTypeColumn() {
  const std::array<HeroColumn, kReels> columns = HeroColumns(wins_);
  for (int reel = 0; reel < kReels; ++reel) {
    const HeroColumn& column = columns[reel];
    // Reels without a hero picture are skipped; ResetAllColumn has already hidden theirs.
    if (column.type < 1 || column.hero < kHeroFirst) continue;
    Node& picture = node().At("Hero" + std::to_string(reel) + "/Type" + std::to_string(column.type));
    picture.SetActive(true);
    for (int hero = kHeroFirst; hero <= kHeroLast; ++hero)
      SetVisible(picture, "Hero" + std::to_string(hero), hero == column.hero);
    picture.SetScale(0.6f);
    ScaleTo(picture, 1, 0.35f).Eased(Ease::OutBack);
    if (const Ref<Animator> anim = picture.Get<Animator>()) anim->SetTrigger(std::to_string(column.hero));
    // The sounds are indexed from the first hero, so kHeroFirst plays entry 0.
    ZuvIzovMachine::instance()->screen().Play(ZuvIzovSound::ZuvIzovGeranicWin[column.hero - kHeroFirst]);
    ZuvIzovMachine::instance()->RunColumnWinEffect();
  }
}

ZUVI_SCRIPT(ZuvIzovHeroColumns)

}  // namespace ZUVI::XARN::ZUVIZOV
