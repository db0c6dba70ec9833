/*
 * Keeps a list of voices, one for each sound under way, and drives the speakers from it. Sources
 * and Audio::Play add voices through Begin, End removes them, and Advance counts their time down
 * at the end of each frame and passes on gain and pause. Speakers are optional: without them the
 * voices still run and expire. A voice marked `own` is a source's main sound, and the others are
 * one-shots.
 */
#include "engine/audio/audio.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/audio/speakers.h"
#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// More one-shots of a clip at once only add up to distortion, so the oldest gives way.
constexpr int kMostOverlapping = 5;

std::shared_ptr<const AudioClip> LoadClip(const ResourceSource& source) {
  // The details hold the length in milliseconds, so "1500" makes 1.5 seconds. Begin copies the
  // length into the voice, and the countdown in Advance, not the speakers, decides when the sound
  // is over.
  const auto milliseconds = ParseNumber<int>(source.Details());
  if (!milliseconds || *milliseconds < 0) source.Fail("the sound has no length");
  return std::make_shared<AudioClip>(source.Name(), static_cast<float>(*milliseconds) / 1000, source.ReadBytesLater());
}

void ReadSource(Node& node, const Markup& markup) {
  auto& source = node.Add<AudioSource>();
  source.SetClip(markup.Resource<AudioClip>("sound"));
  source.SetLoop(markup.Bool("loop"));
  source.SetVolume(markup.Float("volume", 1));
  source.SetPlayOnEnable(markup.Bool("play"));
}

const bool kRegistered = RegisterResource<AudioClip>("sound", LoadClip) && RegisterNodeElement("audio", ReadSource);

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // A different clip cuts off the source's main sound but not its one-shots; setting the same clip
  // again lets it play on.
  if (clip_ && clip != clip_) {
    Service<Audio>().End([this](const Audio::Voice& voice) { return voice.own && voice.source == this; });
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp01(volume); }

void AudioSource::Play() {
  if (!clip_ || !IsLive()) return;
  paused_ = false;
  auto& audio = Service<Audio>();
  // A source has at most one main voice, so playing again starts over.
  audio.End([this](const Audio::Voice& voice) { return voice.own && voice.source == this; });
  audio.Begin({.clip = clip_, .source = this, .own = true, .loop = loop_});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  if (clip && IsLive()) Service<Audio>().Begin({.clip = std::move(clip), .source = this, .volume = volume});
}

void AudioSource::Stop() {
  paused_ = false;
  // Takes the source's one-shots too, unlike Play and SetClip.
  Service<Audio>().End([this](const Audio::Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
  // A paused source keeps its voice in the list but does not count as playing.
  return !paused_ && std::ranges::any_of(Service<Audio>().voices_, [this](const Audio::Voice& voice) {
    return voice.own && voice.source == this;
  });
}

void AudioSource::OnEnabled() {
  if (play_on_enable_) Play();
}

Audio::Audio() {
  World& world = World::Current();
  world.On(Phase::EndOfFrame).Connect(this, &Audio::Advance);
  // No frames run in the background, so the speakers are told at once.
  world.pause_changed.Connect(this, [this](bool paused) {
    // Only the start of a pause is handled here; the next Advance tells the speakers of its end.
    if (!paused || !speakers_) return;
    for (const Voice& voice : voices_) speakers_->Update(voice.id, Gain(voice), true);
  });
}

Audio::~Audio() = default;

void Audio::SetSpeakers(std::unique_ptr<Speakers> speakers) { speakers_ = std::move(speakers); }

void Audio::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (clip) Begin({.clip = std::move(clip), .volume = volume});
}

void Audio::Play(std::string_view id, float volume) {
  auto clip = Service<Resources>().Find<AudioClip>(id);
  // The null clip is then ignored by the other Play.
  if (!clip) Log::Error("There is no sound named {}", id);
  Play(std::move(clip), volume);
}

std::vector<std::string> Audio::Audible() const {
  std::vector<std::string> names;
  for (const Voice& voice : voices_) {
    // A clip with two voices is listed twice. A pause of the whole world does not count here, only
    // that of the source.
    if (Gain(voice) > 0 && !(voice.source && voice.source->paused())) names.push_back(voice.clip->name);
  }
  return names;
}

int Audio::TimesPlayed(std::string_view name) const {
  const auto found = played_.find(name);
  return found == played_.end() ? 0 : found->second;
}

void Audio::Begin(Voice voice) {
  if (!voice.own) {
    const auto same = [&](const Voice& other) { return !other.own && other.clip == voice.clip; };
    // The limit counts one-shots of the clip from all sources together; main voices are exempt.
    // New voices go to the back and removal keeps the order, so the first match is the oldest.
    if (std::ranges::count_if(voices_, same) >= kMostOverlapping) {
      // The id is copied before End starts, since erasing would spoil an iterator into the list.
      End([oldest = std::ranges::find_if(voices_, same)->id](const Voice& other) { return other.id == oldest; });
    }
  }
  voice.id = ++last_id_;
  voice.left = voice.clip->seconds;
  // A sound that starts muted or at zero volume is not counted, even if it becomes audible later.
  if (Gain(voice) > 0) ++played_[voice.clip->name];
  if (speakers_) Guard("a sound", [&] { speakers_->Start(voice.id, voice.clip, voice.loop); });
  voices_.push_back(std::move(voice));
}

void Audio::End(const std::function<bool(const Voice&)>& which) {
  std::erase_if(voices_, [&](const Voice& voice) {
    const bool ends = which(voice);
    if (ends && speakers_) speakers_->Stop(voice.id);
    return ends;
  });
}

float Audio::Gain(const Voice& voice) const {
  // Either mute silences the voice without ending it, and its time goes on running.
  if (muted_ || (voice.source && voice.source->muted())) return 0;
  return Clamp01(voice.volume) * (voice.source ? voice.source->volume() : 1);
}

// A click of 0.01 seconds at 0.016 a frame goes to -0.006, then to -0.022, and is removed on the
// third call, once it is more than a frame below zero. Looping voices stay until something ends
// them.
void Audio::Advance() {
  // Before the time is taken off, so that even the shortest click has a frame in which to be heard.
  End([](const Voice& voice) { return !voice.loop && voice.left < -TheClock().real_delta(); });
  for (Voice& voice : voices_) {
    // A paused voice loses no time, so it resumes with the rest of its length. The countdown uses
    // real time, whatever the pace of the game's clock.
    const bool paused = World::Current().paused() || (voice.source && voice.source->paused());
    if (!paused) voice.left -= TheClock().real_delta();
    // Sent every frame, which is how a change of volume, mute or pause on a source reaches a sound
    // already playing.
    if (speakers_) speakers_->Update(voice.id, Gain(voice), paused);
  }
}

}  // namespace ZUVI
