#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <future>
#include <map>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/decoded_clips.h"

namespace ZUVI {
namespace {

constexpr int kChannels = 48;
/// A clip up to this long decodes within a frame.
constexpr auto kQuickDecode = std::chrono::milliseconds(2);
/// The length of the decoded clips kept while no voice plays them: about 7 MB at the device's rate, the lobby's sounds
/// and a game's.
constexpr float kKeptSeconds = 120;

using Chunk = std::shared_ptr<Mix_Chunk>;

Chunk Decode(const std::string& name, const std::string& bytes) {
  Mix_Chunk* const chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) Log::Error("The sound {} cannot be decoded: {}", name, Mix_GetError());
  return {chunk, Mix_FreeChunk};
}

// The sound library that SDL may open on Linux writes its complaints, such as a missing card, to the terminal. They
// go to the log instead, as debug lines: the one line that matters is ours, "Playing without sound".
using AlsaComplaint = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void LogAlsaComplaint(const char* file, int line, const char*, int, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Log::Debug("ALSA {}:{}: {}", file ? file : "", line, text);
}

void RouteAlsaComplaints() {
  static const bool routed = [] {
    // Kept open for the whole run, so that the library that SDL opens later is this one, with the handler set.
    void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return false;
    using SetHandler = int (*)(AlsaComplaint);
    const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(LogAlsaComplaint) == 0;
  }();
  (void)routed;
}

class MixerSpeakers : public Speakers {
 public:
  ~MixerSpeakers() override {
    Mix_HaltChannel(-1);
    voices_.clear();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(int id, std::shared_ptr<const AudioClip> clip, bool loop) override {
    const std::shared_future<Chunk>& chunk = decoded_.Find(clip, [&] {
      std::shared_future<Chunk> decoding = std::async(std::launch::async, Decode, clip->name, clip->read());
      decoding.wait_for(kQuickDecode);
      return decoding;
    });
    voices_[id] = {.clip = clip.get(), .chunk = chunk, .loop = loop};
    decoded_.Trim([&](const AudioClip& kept) {
      return std::ranges::any_of(voices_, [&](const auto& voice) { return voice.second.clip == &kept; });
    });
  }

  void Update(int id, float gain, bool paused) override {
    const auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice& voice = found->second;
    const bool starting = voice.channel < 0;
    if (starting) {
      if (paused || voice.chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      voice.channel = voice.chunk.get() ? FreeChannel() : -1;
      if (voice.channel < 0) {
        voices_.erase(found);
        return;
      }
    }
    Mix_Volume(voice.channel, static_cast<int>(gain * MIX_MAX_VOLUME));
    if (starting) Mix_PlayChannel(voice.channel, voice.chunk.get().get(), voice.loop ? -1 : 0);
    if (std::exchange(voice.paused, paused) != paused) paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
  }

  void Stop(int id) override {
    const auto voice = voices_.extract(id);
    if (voice && voice.mapped().channel >= 0) Mix_HaltChannel(voice.mapped().channel);
  }

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    std::shared_future<Chunk> chunk;
    bool loop = false;
    bool paused = false;
    int channel = -1;
  };

  int FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (std::ranges::none_of(voices_, [&](const auto& voice) { return voice.second.channel == channel; }))
        return channel;
    }
    return -1;
  }

  DecodedClips<std::shared_future<Chunk>> decoded_{kKeptSeconds};
  std::map<int, Voice> voices_;
};

}  // namespace

std::unique_ptr<Speakers> OpenSpeakers() {
  RouteAlsaComplaints();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // The rate of the packer's clips; SDL converts the mix if the device wants another.
    if (Mix_OpenAudioDevice(32000, AUDIO_S16SYS, 1, 512, nullptr, 0) == 0) {
      // Loaded here, so that the decoding threads do not race to do it.
      Mix_Init(MIX_INIT_OGG);
      Mix_AllocateChannels(kChannels);
      return std::make_unique<MixerSpeakers>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("Playing without sound: {}", SDL_GetError());
  return nullptr;
}

}  // namespace ZUVI
