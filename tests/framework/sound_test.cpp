/*
 * Checks the sound manager and its controller by what the audio service reports as audible or
 * played. Clips come from two tables, lobby and game, and loading one replaces the other, so each
 * test first loads the table it needs and steps the world to let the clips arrive. Volume and the
 * stored on/off switch are tested through the controller's notifications.
 */
#include "engine/audio/audio.h"
#include "framework/sound/sound_controller.h"
#include "platform/key_value_store.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

class Sound : public FrameworkWorld {
 protected:
  /// The music's name while it can be heard.
  static std::string Audible() { return Join(Service<Audio>().Audible(), " "); }
};

TEST_F(Sound, EveryClipOfBothTablesIsInTheContent) {
  HeldLoader& loader = HoldLoads();
  SoundManager& sound = SoundManager::Instance();
  for (const auto load : {&SoundManager::LoadDataSoundForLobby, &SoundManager::LoadDataSoundForGame}) {
    (sound.*load)();
    // AnswerAll returns the names it has answered, so the clips checked are exactly those the
    // table asked for.
    for (const std::string& name : SplitNonEmpty(loader.AnswerAll()))
      EXPECT_TRUE(sound.GetAudioClipByPath(name)) << name;
  }
  // The game table was loaded last, so the lobby's button click is no longer held.
  EXPECT_FALSE(sound.GetAudioClipByPath("sound_button"));
}

TEST_F(Sound, MusicAskedForEarlyStartsOnArrivalUnlessItWasStopped) {
  SoundManager& sound = SoundManager::Instance();
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"bgm2", true, ""}, {"bgm2_more", false, ""}, {"bgm2", false, "bgm2"}};
  for (const auto& [name, stop, heard] : cases) {
    sound.LoadDataSoundForLobby();
    sound.LoadDataSoundForGame();
    // The clips have not arrived yet, so the request is remembered and the step below starts the
    // music, unless StopBGM has withdrawn it.
    sound.PlayBGM(name);
    if (stop) sound.StopBGM();
    world.Step();
    EXPECT_EQ(Audible(), heard) << name;
  }
  // The lobby load was asked for first in each round, but the game load after it wins.
  EXPECT_FALSE(sound.GetAudioClipByPath("BGM_Sanh"));
  EXPECT_EQ(errors.lines.size(), 1u) << "bgm2_more is in no table";
  errors.lines.clear();
}

// A name of the other table is silent, as the cannons' room has no button click; a name of neither is a mistake.
TEST_F(Sound, ANameInNoTableIsLoggedAndANameOfTheOtherTableIsQuietlySilent) {
  SoundManager& sound = SoundManager::Instance();
  sound.LoadDataSoundForGame();
  world.Step();
  sound.PlaySoundButtonClick();
  sound.PlaySFX("lucky_spin_win");
  sound.PlaySFX("lucky_spin_winner");
  world.Step();
  EXPECT_EQ(Service<Audio>().TimesPlayed("sound_button"), 0);
  EXPECT_EQ(Service<Audio>().TimesPlayed("lucky_spin_win"), 1);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("lucky_spin_winner"), std::string::npos);
  errors.lines.clear();
}

TEST_F(Sound, TheLobbyIsHeardAtFullVolumeWhateverTheFishRoomLeft) {
  SoundManager& sound = SoundManager::Instance();
  // Both volumes start below 1, so Sound_Init itself must raise them.
  sound.SetBGMVolume(0.6f);
  sound.SetSFXVolume(0.6f);
  root.BindingController<SoundController>();
  world.Step();
  Notify(KeyAction::Sound_Init);
  EXPECT_EQ(sound.GetBGMVolume(), 1);
  EXPECT_EQ(sound.GetSFXVolume(), 1);
}

TEST_F(Sound, AStoredMuteHoldsUntilTheSwitchIsTurnedOn) {
  // A stored 0 means the sound is off when the controller starts.
  Service<KeyValueStore>().SetInt(SoundManager::kStoreKey, 0);
  root.BindingController<SoundController>();
  world.Step();
  Notify(KeyAction::Sound_Init);
  // The payload here is an int, not the bool used below, and it must not turn the sound on.
  Notify(KeyAction::Sound_ChanageStateSound, 1);
  world.Step();
  EXPECT_EQ(Audible(), "");

  Notify(KeyAction::Sound_ChanageStateSound, true);
  EXPECT_EQ(Audible(), "BGM_Sanh");
  EXPECT_TRUE(SoundManager::IsSoundOn());
  Notify(KeyAction::Sound_ChanageStateSound, false);
  EXPECT_EQ(Audible(), "");
  EXPECT_FALSE(SoundManager::IsSoundOn());
}

}  // namespace
}  // namespace ZUVI
