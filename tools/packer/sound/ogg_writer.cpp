/*
 * Compresses mono samples into an Ogg Vorbis stream in memory. The encoder writes its headers on
 * construction, then each Write carries samples through analysis into packets and from packets
 * into pages. The bytes are complete only after a final empty Write.
 */
#include "tools/packer/sound/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace ZUVI::tools {
namespace {

class Encoder {
 public:
  Encoder() {
    constexpr float kQuality = 0.3f;
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // The stream's serial number is fixed, so that it does not make the output differ between
    // runs.
    ogg_stream_init(&stream_, 1);

    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing ends the page after the headers, because Vorbis audio must begin on a fresh page.
    TakePages(ogg_stream_flush);
  }

  ~Encoder() {
    // Torn down in reverse order of setup, since the block and the state refer to what was set up
    // before them.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  /// No samples end the stream.
  void Write(std::span<const float> samples) {
    const auto count = static_cast<int>(samples.size());
    std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
    vorbis_analysis_wrote(&state_, count);
    // The encoder gathers samples until it has a block, so one Write may give no packets or
    // several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&state_, &packet) == 1) ogg_stream_packetin(&stream_, &packet);
    }
    TakePages(ogg_stream_pageout);
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    ogg_page page;
    // With pageout, packets that do not yet fill a page wait in the stream for a later call.
    while (next(&stream_, &page) != 0) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state state_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Samples& samples) {
  constexpr std::size_t kChunk = 4096;
  Encoder encoder;
  // For example, 10000 samples go in as 4096, 4096 and 1808.
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    encoder.Write(std::span(samples).subspan(at, std::min(kChunk, samples.size() - at)));
  }
  encoder.Write({});
  return encoder.Bytes();
}

}  // namespace ZUVI::tools
