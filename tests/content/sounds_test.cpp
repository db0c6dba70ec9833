// Every sound and piece of music that ships, decoded as the speakers hear it.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "base/text.h"
#include "engine/audio/audio.h"
#include "tests/content/shipped_content.h"

namespace ZUVI {
namespace {

struct Decoded {
  std::vector<float> samples;
  int rate = 0;
};

/// Reads an Ogg Vorbis file held in memory.
class OggReader {
 public:
  explicit OggReader(const std::string& bytes) : bytes_(bytes) {}

  Decoded Decode() {
    const ov_callbacks callbacks{
        .read_func = &OggReader::Read, .seek_func = nullptr, .close_func = nullptr, .tell_func = nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(this, &file, nullptr, 0, callbacks) != 0) return {};
    Decoded decoded{.rate = static_cast<int>(ov_info(&file, -1)->rate)};
    for (;;) {
      float** channels = nullptr;
      int section = 0;
      const long count = ov_read_float(&file, &channels, 4096, &section);
      if (count <= 0) break;
      decoded.samples.insert(decoded.samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return decoded;
  }

 private:
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    auto& reader = *static_cast<OggReader*>(self);
    const std::size_t bytes = std::min(size * count, reader.bytes_.size() - reader.at_);
    std::memcpy(into, reader.bytes_.data() + reader.at_, bytes);
    reader.at_ += bytes;
    return bytes / size;
  }

  const std::string& bytes_;
  std::size_t at_ = 0;
};

/// What a listener notices of a clip, with levels from 0 to 1 of full scale.
struct Figures {
  float seconds = 0;
  float peak = 0;
  /// Root mean square of the loudest fifth of a second: how loud it seems.
  float loudness = 0;
  /// Root mean square of the whole clip.
  float average = 0;
  /// The first and last sample: a sound that starts or stops away from 0 clicks.
  float start = 0;
  float end = 0;
  /// The jump from the last sample to the first, against the largest step inside the clip: above 1 a loop clicks.
  float seam = 0;
  /// The part of the energy above 5 kHz: high for hiss and harsh edges.
  float bright = 0;
};

Figures Measure(const Decoded& sound) {
  const std::vector<float>& x = sound.samples;
  Figures figures{.seconds = static_cast<float>(x.size()) / static_cast<float>(sound.rate)};
  if (x.empty()) return figures;
  const auto window = static_cast<std::size_t>(sound.rate / 5);
  double energy = 0, total = 0, loudest = 0, high = 0;
  float biggestStep = 1e-6f, lowState = 0;
  // A one-pole low pass at 5 kHz; what it leaves out is the bright part.
  const float pole = std::exp(-2 * 3.14159265f * 5000 / static_cast<float>(sound.rate));
  for (std::size_t i = 0; i < x.size(); ++i) {
    energy += double{x[i]} * x[i];
    if (i >= window) energy -= double{x[i - window]} * x[i - window];
    loudest = std::max(loudest, energy);
    total += double{x[i]} * x[i];
    figures.peak = std::max(figures.peak, std::abs(x[i]));
    if (i > 0) biggestStep = std::max(biggestStep, std::abs(x[i] - x[i - 1]));
    lowState = pole * lowState + (1 - pole) * x[i];
    high += double{x[i] - lowState} * (x[i] - lowState);
  }
  figures.loudness = static_cast<float>(std::sqrt(loudest / static_cast<double>(std::min(window, x.size()))));
  figures.average = static_cast<float>(std::sqrt(total / static_cast<double>(x.size())));
  figures.start = std::abs(x.front());
  figures.end = std::abs(x.back());
  figures.seam = std::abs(x.back() - x.front()) / biggestStep;
  figures.bright = total > 0 ? static_cast<float>(high / total) : 0;
  return figures;
}

class Sounds : public ShippedContent {
 protected:
  struct Clip {
    std::string id;
    std::shared_ptr<const AudioClip> clip;
    Figures figures;
  };

  std::vector<Clip> Clips() {
    std::vector<Clip> clips;
    for (const std::string& id : resources.List("sound")) {
      auto clip = resources.Get<AudioClip>(id);
      clips.push_back({id, clip, Measure(OggReader(clip->read()).Decode())});
    }
    return clips;
  }
};

// What is heard often stays short and soft, music lies under the effects whatever its texture, and nothing clips,
// clicks as it starts or stops, or clicks where a loop joins its start.
TEST_F(Sounds, EveryClipIsSoftEvenAndSeamless) {
  const std::vector<Clip> clips = Clips();
  ASSERT_GT(clips.size(), 50u);
  for (const Clip& clip : clips) {
    const Figures& f = clip.figures;
    const bool music = clip.clip->seconds > 5;
    EXPECT_LT(f.peak, 0.9f) << clip.id;
    EXPECT_LT(f.start, 0.05f) << clip.id;
    if (music) {
      EXPECT_LT(f.seam, 0.5f) << clip.id;
      EXPECT_LE(f.seconds, 60) << clip.id;
      EXPECT_NEAR(f.average, 0.045f, 0.01f) << clip.id;
    } else {
      EXPECT_LT(f.end, 0.01f) << clip.id;
      EXPECT_LE(f.seconds, 3.5f) << clip.id;
      EXPECT_GT(f.loudness, 0.03f) << clip.id << " can hardly be heard";
      EXPECT_LT(f.loudness, 0.17f) << clip.id;
    }
  }
}

// Not a check: ZUVI_SOUND_FIGURES=FILE writes the figures of every clip, one line each, to compare a change of the
// recipes or of the synthesiser with what was there before.
TEST_F(Sounds, Figures) {
  const char* const file = std::getenv("ZUVI_SOUND_FIGURES");
  if (!file) GTEST_SKIP();
  std::ofstream out(file);
  out << "clip seconds peak loudness average start end seam bright\n";
  for (const Clip& clip : Clips()) {
    const Figures& f = clip.figures;
    out << fmt::format("{} {:.2f} {:.3f} {:.3f} {:.3f} {:.4f} {:.4f} {:.2f} {:.3f}\n", clip.id, f.seconds, f.peak,
                       f.loudness, f.average, f.start, f.end, f.seam, f.bright);
  }
}

}  // namespace
}  // namespace ZUVI
