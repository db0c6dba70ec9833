/*
 * Encodes generated pixels and reads them back in bands of rows, which must join up to the same
 * bytes. Damaged input must fail both when decoded whole and when read in bands, with an error
 * that names the page. `Noise` makes the pixels, `Header` forges sizes and `ReadInBands` drains a
 * reader.
 */
#include "engine/content/format/pixels.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// The seed comes from the size, so a given size yields the same pixels on each run.
PackedPixels Noise(int width, int height) {
  PackedPixels pixels(width, height);
  std::mt19937 random(static_cast<unsigned>(width * 131 + height));
  // Runs of one colour, as pages have, among noise.
  for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
    // Of each 97 bytes the first 40 share one value and the other 57 are random.
    pixels.rgba[i] = i % 97 < 40 ? static_cast<std::uint8_t>(i / 97) : static_cast<std::uint8_t>(random());
  }
  return pixels;
}

// Two 16-bit numbers, low byte first: a width of 5000, 0x1388, becomes 0x88, 0x13.
std::string Header(int width, int height) {
  return {static_cast<char>(width), static_cast<char>(width >> 8), static_cast<char>(height),
          static_cast<char>(height >> 8)};
}

std::vector<std::uint8_t> ReadInBands(const std::string& bytes, int rows) {
  PixelRows reader(bytes, "page");
  std::vector<std::uint8_t> whole, band;
  // `Next` returns how many rows it gave, and 0 ends the loop. The last band may be shorter: 70
  // rows in bands of 64 come as 64 and 6. Asking again after the end must still give 0.
  while (const int read = reader.Next(rows, band)) {
    EXPECT_EQ(band.size(), static_cast<std::size_t>(read) * reader.width() * 4);
    whole.insert(whole.end(), band.begin(), band.end());
  }
  EXPECT_EQ(reader.Next(rows, band), 0);
  return whole;
}

TEST(PixelRows, GivesTheStoredPixelsInBandsOfAnyHeight) {
  for (const auto [width, height] : {std::pair{1, 1}, {3, 70}, {17, 5}, {300, 129}}) {
    const PackedPixels pixels = Noise(width, height);
    const std::string bytes = EncodePixels(pixels);
    for (const int rows : {1, 7, 64, 1000}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << " in bands of " << rows);
      PixelRows reader(bytes, "page");
      EXPECT_EQ(reader.width(), width);
      EXPECT_EQ(reader.height(), height);
      EXPECT_EQ(ReadInBands(bytes, rows), pixels.rgba);
    }
  }
}

TEST(PixelRows, DamagedPixelsAreAnErrorThatNamesThemAsWhenDecodedWhole) {
  const std::string good = EncodePixels(Noise(3, 4));
  // Drops the 4 header bytes, so that the same stored rows can be put behind a header that
  // contradicts them.
  const std::string frame = good.substr(4);
  const std::string cases[] = {
      "",
      Header(3, 4),
      good.substr(0, good.size() / 2),
      good + "more",
      Header(0, 4) + frame,
      Header(5000, 4) + frame,
      // The stored rows are fewer, or more, than the header says.
      Header(3, 5) + frame,
      Header(3, 3) + frame,
      Header(3, 4) + "not a frame at all",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
    const auto named = [](const ContentError& error) {
      return std::string(error.what()).find("page") != std::string::npos;
    };
    EXPECT_THROW(DecodePixels(bytes, "page"), ContentError);
    // The error may come after some bands were already given, so the whole read stands inside the
    // try.
    try {
      ReadInBands(bytes, 2);
      ADD_FAILURE() << "read whole";
    } catch (const ContentError& error) {
      EXPECT_TRUE(named(error)) << error.what();
    }
  }
}

}  // namespace
}  // namespace ZUVI
