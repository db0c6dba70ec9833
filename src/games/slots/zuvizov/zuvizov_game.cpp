/*
 * Keeps two static switches in the key-value store, read when the component starts and written
 * back when it is destroyed or a caller asks.
 */
#include "games/slots/zuvizov/zuvizov_game.h"

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kMusicKey[] = "is_music_enabled";
constexpr char kBonusKey[] = "is_first_time_play_bonus_game";

}  // namespace

void ZuvIzovGame::LoadGameSettings() {
  KeyValueStore& store = Service<KeyValueStore>();
  // A key not yet stored reads as 1, so both switches start on.
  isMusicEnabled = store.GetInt(kMusicKey, 1) != 0;
  isFirstTimePlayBonusGame = store.GetInt(kBonusKey, 1) != 0;
}

void ZuvIzovGame::SaveGameSettings() {
  // Without a world nothing is written and the stored values stay.
  if (!World::Exists()) return;
  KeyValueStore& store = Service<KeyValueStore>();
  store.SetInt(kMusicKey, isMusicEnabled ? 1 : 0);
  store.SetInt(kBonusKey, isFirstTimePlayBonusGame ? 1 : 0);
}

ZUVI_SCRIPT(ZuvIzovGame)

}  // namespace ZUVI::XARN::ZUVIZOV
