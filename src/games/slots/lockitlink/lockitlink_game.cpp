/*
 * Keeps the first-bonus-game flag and a running sum of stakes in the key-value store, each under
 * its own key.
 */
#include "games/slots/lockitlink/lockitlink_game.h"

#include <algorithm>
#include <limits>

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

constexpr char kBonusKey[] = "is_first_time_play_bonus_game";
constexpr char kSpendingsKey[] = "TotalSpendings";

}  // namespace

void LockItLinkGame::LoadGameSettings() {
  // A missing key reads as 1, so the flag starts true.
  isFirstTimePlayBonusGame = Service<KeyValueStore>().GetInt(kBonusKey, 1) != 0;
}

void LockItLinkGame::SaveGameSettings() {
  if (!World::Exists()) return;
  Service<KeyValueStore>().SetInt(kBonusKey, isFirstTimePlayBonusGame ? 1 : 0);
}

void LockItLinkGame::AddSpending(std::int64_t stake) {
  KeyValueStore& store = Service<KeyValueStore>();
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  // Summed in 64 bits and clamped before the narrowing: at 2147483647 a stake of 500 changes
  // nothing, and a negative stake counts as 0.
  const std::int64_t sum =
      std::clamp<std::int64_t>(store.GetInt(kSpendingsKey, 0) + std::max<std::int64_t>(stake, 0), 0, kMost);
  store.SetInt(kSpendingsKey, static_cast<int>(sum));
}

ZUVI_SCRIPT(LockItLinkGame)

}  // namespace ZUVI::XARN::LOCKITLINK
