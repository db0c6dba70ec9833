/*
 * Keeps a machine's switches and the stake total in the key-value store. A flag never stored reads
 * as 1, so a new device starts with sound on and the bonus round unopened.
 */
#include "games/slots/kit/slot_settings.h"

#include <algorithm>
#include <limits>

#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kMusicKey[] = "is_music_enabled";
constexpr char kBonusKey[] = "is_first_time_play_bonus_game";
constexpr char kSpendingsKey[] = "TotalSpendings";

}  // namespace

void SlotSettings::Load(bool sound) {
  KeyValueStore& store = Service<KeyValueStore>();
  // Without a sound switch of its own the machine leaves `soundOn` as it was, and `Save` then
  // leaves the stored key alone too.
  if (sound) soundOn = store.GetInt(kMusicKey, 1) != 0;
  firstBonus = store.GetInt(kBonusKey, 1) != 0;
}

void SlotSettings::Save(bool sound) const {
  // The scene may outlive the world at the end of the program.
  if (!World::Exists()) return;
  KeyValueStore& store = Service<KeyValueStore>();
  if (sound) store.SetInt(kMusicKey, soundOn ? 1 : 0);
  store.SetInt(kBonusKey, firstBonus ? 1 : 0);
}

void SlotSettings::AddSpending(std::int64_t total) {
  KeyValueStore& store = Service<KeyValueStore>();
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  // A negative total counts as 0, so the sum never falls. At the top it sticks: 2147483600 plus
  // 100 is stored as 2147483647.
  const std::int64_t sum = std::clamp<std::int64_t>(Spendings() + std::max<std::int64_t>(total, 0), 0, kMost);
  store.SetInt(kSpendingsKey, static_cast<int>(sum));
}

std::int64_t SlotSettings::Spendings() { return Service<KeyValueStore>().GetInt(kSpendingsKey, 0); }

}  // namespace ZUVI::SLOTS
