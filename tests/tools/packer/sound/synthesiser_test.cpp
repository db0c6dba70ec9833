/*
 * Renders short sounds through Synthesise and judges the samples by measurement: peak, first and
 * last values, and how strongly a pitch sounds in a window. Playing turns an instrument name and
 * note text into one layer, and Strength supplies the pitch measure. The last test covers input
 * that must end in std::invalid_argument.
 */
#include "tools/packer/sound/synthesiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace ZUVI::tools {
namespace {

// `instrument` must name an entry of Instruments(), because the found iterator is dereferenced
// with no test for the end.
Layer Playing(std::string_view instrument, std::string_view notes, float step) {
  return {.instrument = *std::ranges::find(Instruments(), instrument, &Instrument::name),
          .pattern = ParsePattern(notes),
          .step = step};
}

/// How much of `hertz` there is in the fifth of a second from `from`.
double Strength(const Samples& samples, double hertz, double from) {
  std::complex<double> sum;
  for (std::size_t i = SampleCount(from); i < SampleCount(from + 0.2); ++i) {
    // A tone at `hertz` adds up in one direction while others cancel. The sum is not divided by
    // the sample count, so only ratios between equal windows mean anything.
    sum += std::polar(1.0, kTurn * hertz * static_cast<double>(i) / kSampleRate) * double{samples.at(i)};
  }
  return std::abs(sum);
}

TEST(Synthesiser, EveryInstrumentIsHeardWithoutClippingOrClicks) {
  for (const Instrument& instrument : Instruments()) {
    const Samples samples = Synthesise({.layers = {Playing(instrument.name, "x - -", 0.1f)}});
    float peak = 0;
    // A NaN or infinite sample sets the peak to 9, which then fails the upper bound.
    for (const float sample : samples) peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : 9;
    EXPECT_GT(peak, 0.15f) << instrument.name;
    EXPECT_LT(peak, 0.9f) << instrument.name;
    EXPECT_NEAR(samples.front(), 0, 1e-3f) << instrument.name;
    EXPECT_NEAR(samples.back(), 0, 1e-3f) << instrument.name;
  }
}

TEST(Synthesiser, MusicFollowsItsChordsAndLoopsWithoutASeam) {
  const Samples loop = Synthesise({.music = true,
                                   .layers = {Playing("sine", "2", 1)},
                                   .chords = ParseChords("F Bbm"),
                                   .beatSeconds = 0.5f,
                                   .reverb = 0.3f});
  ASSERT_EQ(loop.size(), SampleCount(4));
  constexpr double kA4 = 440, kDFlat4 = 277.18;
  // Two chords over 4 s last 2 s each, so both windows lie near a chord's end: the same note 2
  // must sound A over F and D flat over Bbm.
  EXPECT_GT(Strength(loop, kA4, 1.6), 20 * Strength(loop, kDFlat4, 1.6));
  EXPECT_GT(Strength(loop, kDFlat4, 3.6), 20 * Strength(loop, kA4, 3.6));
  EXPECT_GT(Strength(loop, kDFlat4, 0), 5 * Strength(loop, kDFlat4, 1.6)) << "the last note rings into the first";
  EXPECT_NEAR(loop.back(), loop.front(), 0.02f);
}

TEST(Synthesiser, RefusesWhatItCannotPlay) {
  for (const char* notes : {"H4", "C", "C44", "0hz", ". -", "C4+y"}) {
    EXPECT_THROW(ParsePattern(notes), std::invalid_argument) << notes;
  }
  EXPECT_THROW(ParseChords("C Amajor"), std::invalid_argument);
  EXPECT_THROW(Synthesise({.layers = {Playing("bell", "1", 1)}}), std::invalid_argument);
  EXPECT_THROW(Synthesise({.layers = {Playing("pad", "C4 - -", 60)}}), std::invalid_argument);
}

}  // namespace
}  // namespace ZUVI::tools
