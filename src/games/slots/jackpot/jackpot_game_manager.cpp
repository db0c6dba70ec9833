/*
 * Turns, dims and resets the coins, looking each one up under this script's node at every call. It
 * keeps no state of its own: whether a coin is closed is read back from its button, so switching
 * that button off is what marks a coin as turned. The pick and the reveal share one step for the
 * face and its animation.
 */
#include "games/slots/jackpot/jackpot_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "games/slots/jackpot/jackpot_sounds.h"
#include "games/slots/jackpot/rules/jackpot_rules.h"
#include "games/slots/kit/slot_screen.h"

namespace ZUVI::XARN::JACKPOT {

Node* JackpotGameManager::Coin(int index) const {
  if (index < 0 || index >= kBoardCoins) return nullptr;
  const Ref<Node> coin = node().Find("Board/Coins/Coin" + std::to_string(index));
  return coin ? coin.get() : nullptr;
}

bool JackpotGameManager::IsClosed(int index) const {
  const Node* coin = Coin(index);
  return coin && coin->Need<Button>().IsInteractable();
}

void JackpotGameManager::OpenCardIndex(int index, int value) {
  Node* coin = Coin(index);
  const std::optional<JackpotTier> tier = TierOfValue(value);
  if (!coin || !tier) return;
  SetPicture(*coin, "Face", "jp_face_" + std::string(FaceOf(*tier)));
  coin->Need<Animator>().SetTrigger(FaceOf(*tier));
}

void JackpotGameManager::ShowResultItemSelected(int index, int value) {
  node().Need<SLOTS::SlotScreen>().Play(JackpotSounds::kCoinPick);
  OpenCardIndex(index, value);
  // Done whatever the turn came to: a value of no tier leaves the picture alone, yet the coin
  // still takes no more taps.
  if (Node* coin = Coin(index)) coin->Need<Button>().SetInteractable(false);
}

void JackpotGameManager::ShowALlItem(const std::vector<int>& values) {
  for (int index = 0; index < static_cast<int>(values.size()) && index < kBoardCoins; ++index) {
    // Coins the player turned keep their full opacity. A closed coin is also one that was found,
    // which the dereference below relies on.
    if (!IsClosed(index)) continue;
    OpenCardIndex(index, values[index]);
    Node& coin = *Coin(index);
    coin.Need<Button>().SetInteractable(false);
    coin.At("Face").SetOpacity(kRevealedOpacity);
  }
}

void JackpotGameManager::ResetBoard() {
  for (int index = 0; index < kBoardCoins; ++index) {
    Node* coin = Coin(index);
    if (!coin) continue;
    coin->Need<Button>().SetInteractable(true);
    coin->At("Face").SetOpacity(1);
    SetPicture(*coin, "Face", "jp_coin_back");
    coin->Need<Animator>().SetTrigger("closed");
  }
}

ZUVI_SCRIPT(JackpotGameManager)

}  // namespace ZUVI::XARN::JACKPOT
