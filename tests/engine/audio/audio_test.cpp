/*
 * Plays packed sounds through the audio service and checks what can be heard, first with no
 * speakers attached and then through a device that records to a file. The fixture opens a pack
 * with one sound, one piece of music and a prefab that loops the music. A separate test packs
 * faulty recipes and expects the fault to be reported while packing.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/speakers.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Sounding : testing::Test {
  // The members below are built before this body runs, so the content is already packed when it is
  // opened.
  Sounding() { OpenContent(content.options.output); }

  PackedContent content{{{"a/a.xml", R"(<content>
    <sound name="ding" reverb="0"><bell decay="0.5"/></sound>
    <music name="tune" tempo="240" chords="C"><pluck notes="1 2 3"/></music>
    <prefab name="Room"><audio name="Music" sound="tune" loop="true" play="true"/></prefab></content>)"}}};
  LoggedErrors errors;
  World world;
  Audio& audio = Service<Audio>();
};

// With a time scale of 20, 0.4 s would count as 8 s if sounds followed the world's clock, and
// "ding", which is gone by 3.4 s, would be over at the first check. Muting empties what is audible
// and keeps a new "ding" from being counted, yet the looping source still reports that it plays
// until its node is hidden.
TEST_F(Sounding, SoundsLastTheirRealTimeWithoutADevice) {
  Node& room = Service<Resources>().Get<Prefab>("Room")->Instantiate(world.scene());
  auto& music = room.At<AudioSource>("Music");
  world.clock().SetTimeScale(20);
  audio.Play("ding");
  world.Run(0.4);
  EXPECT_THAT(audio.Audible(), ElementsAre("tune", "ding"));
  world.Run(3);
  EXPECT_THAT(audio.Audible(), ElementsAre("tune"));

  audio.SetMuted(true);
  audio.Play("ding");
  EXPECT_THAT(audio.Audible(), IsEmpty());
  EXPECT_EQ(audio.TimesPlayed("ding"), 1);
  EXPECT_TRUE(music.IsPlaying());
  room.SetActive(false);
  EXPECT_FALSE(music.IsPlaying());

  audio.Play("dong");
  EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("dong")));
}

TEST_F(Sounding, APackedSoundReachesTheDevice) {
  // SDL's "disk" device writes what it plays to a file.
  const auto recording = content.options.output / "heard.raw";
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  auto speakers = OpenSpeakers();
  // The driver is read while the speakers open, so the variable must be set before that and can
  // change afterwards.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(speakers);
  audio.SetSpeakers(std::move(speakers));

  audio.Play("ding");
  // Silence is written as zero bytes, so one other byte proves that sound arrived. A file that
  // cannot be read yet counts as empty.
  const auto heard = [&] { return ReadWholeFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; };
  // The device works in real time on its own, hence the sleep: up to 1000 waits of 10 ms, some 10
  // s, before giving up.
  for (int tries = 0; tries < 1000 && !heard(); ++tries) {
    world.Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(heard());
  EXPECT_THAT(errors.lines, IsEmpty());
}

TEST(Recipes, MistakesAreNamedWithTheirLine) {
  const std::pair<std::string, const char*> kCases[] = {
      {"<kazoo/>", "a.xml:2: <kazoo> is not an instrument"},
      {R"(<bell notes="C4 H2"/>)", "a.xml:2: 'H2' is not a note"},
      {R"(<bell step="0"/>)", "a.xml:2: 'step' must be a number from"},
      {R"(<bell loud="1"/>)", "a.xml:2: <bell> has no attribute 'loud'"},
  };
  for (const auto& [layer, problem] : kCases) {
    const PackedContent::Files files = {{"a/a.xml", "<content><sound name=\"s\">\n" + layer + "</sound></content>"}};
    EXPECT_THAT(ContentErrorOf([&] { PackedContent{files}; }), HasSubstr(problem));
  }
}

}  // namespace
}  // namespace ZUVI
