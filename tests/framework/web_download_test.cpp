#include "framework/loading/web_download.h"

#include <chrono>
#include <thread>

#include "base/digest.h"
#include "base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "platform/profile.h"
#include "tests/framework/framework_world.h"
#include "tests/support/scripted_network.h"

namespace ZUVI {
namespace {

using DownloadedPictures = FrameworkWorld;

struct Asked {
  bool answered = false;
  std::shared_ptr<const Picture> picture;
};

std::shared_ptr<Asked> Download(const std::string& digest) {
  auto asked = std::make_shared<Asked>();
  DownloadFromWeb(typeid(Picture), "http://127.0.0.1:9/avatar.png", digest, [asked](std::shared_ptr<const void> got) {
    asked->answered = true;
    asked->picture = std::static_pointer_cast<const Picture>(got);
  });
  return asked;
}

// An avatar kept on the device is answered within the call, at its size, while its pixels are decoded on a thread of
// their own; the seats that show one face share one texture, and so do links that give the same picture. Bytes on the
// device that are no picture, or a picture cut short, are dropped and fetched again.
TEST_F(DownloadedPictures, AreAnsweredAtOnceAndDecodedOffTheFrame) {
  ScriptedHttp& http = ScriptedHttp::Install(world);
  const std::filesystem::path folder = Service<Profile>().folder() / "downloads";
  const std::string face = Bitmap::Filled(6, 4, Color{1, 0, 0, 1}).EncodePng();
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("face"), face));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("same face"), face));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("broken"), "not a picture"));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("cut"), face.substr(0, 40)));

  const std::uint64_t decodedWhenAsked = Texture::DecodedWhenAsked();
  const auto first = Download("face");
  const auto second = Download("face");
  const auto elsewhere = Download("same face");
  const auto broken = Download("broken");
  const auto cut = Download("cut");
  ASSERT_TRUE(first->answered && second->answered);
  ASSERT_TRUE(first->picture && second->picture);
  EXPECT_EQ(first->picture->size(), Vec2(6, 4));
  EXPECT_EQ(second->picture->texture(), first->picture->texture());
  ASSERT_TRUE(elsewhere->answered && elsewhere->picture);
  EXPECT_EQ(elsewhere->picture->texture(), first->picture->texture());
  EXPECT_EQ(elsewhere->picture->definition().x, first->picture->definition().x) << "one place in the shared page";
  EXPECT_EQ(elsewhere->picture->definition().y, first->picture->definition().y);
  EXPECT_EQ(first->picture->Pixels().At(3, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(Texture::DecodedWhenAsked(), decodedWhenAsked);
  EXPECT_FALSE(broken->answered || cut->answered);
  EXPECT_EQ(http.requests.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(folder / MD5String("broken")));
  EXPECT_FALSE(std::filesystem::exists(folder / MD5String("cut")));
  // A page that comes in place of a picture is not kept, and the next request fetches again; a whole one is kept.
  http.Answer("<html><body>Sign in to the network</body></html>");
  ASSERT_TRUE(cut->answered);
  EXPECT_FALSE(cut->picture);
  EXPECT_FALSE(std::filesystem::exists(folder / MD5String("cut")));
  http.FailAll();
  EXPECT_TRUE(broken->answered);
  const auto again = Download("cut");
  EXPECT_EQ(http.requests.size(), 3u);
  http.Answer(face);
  ASSERT_TRUE(again->answered && again->picture);
  EXPECT_EQ(again->picture->size(), Vec2(6, 4));
  // It goes to the device once its pixels have been decoded.
  for (int frame = 0; frame < 400 && !ReadWholeFile(folder / MD5String("cut")); ++frame) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ReadWholeFile(folder / MD5String("cut")), face);
}

// A picture whole at both ends but spoilt inside is shown clear and not kept, so that the next request fetches it
// again; one whose header claims more pixels than any field shows is refused before it is decoded.
TEST_F(DownloadedPictures, AreKeptOnlyOnceTheyDecodeAndWithinTheirPixels) {
  ScriptedHttp& http = ScriptedHttp::Install(world);
  const std::filesystem::path folder = Service<Profile>().folder() / "downloads";
  Bitmap noise = Bitmap::Filled(32, 32, Color{1, 0, 0, 1});
  for (std::size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  std::string spoilt = noise.EncodePng();
  for (std::size_t i = spoilt.size() / 3; i < spoilt.size() / 2; ++i) spoilt[i] = static_cast<char>(~spoilt[i]);
  ASSERT_TRUE(WholePicture(spoilt));

  const auto first = Download("spoilt");
  http.Answer(spoilt);
  ASSERT_TRUE(first->answered && first->picture);
  for (int frame = 0; frame < 100; ++frame) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / MD5String("spoilt")));
  errors.lines.clear();
  const std::size_t asked = http.requests.size();
  const auto again = Download("spoilt");
  EXPECT_EQ(http.requests.size(), asked + 1) << "fetched again, not taken from memory";

  std::string huge = Bitmap::Filled(4, 4, Color{0, 1, 0, 1}).EncodePng();
  for (int at : {16, 20}) {
    huge[at + 2] = static_cast<char>(8192 >> 8);
    huge[at + 3] = static_cast<char>(8192 & 0xff);
  }
  const auto icon = Download("huge icon");
  http.Answer(huge);
  ASSERT_TRUE(icon->answered);
  EXPECT_FALSE(icon->picture);
}

TEST(WholePicture, TellsAWholePictureFromACutOneOrAPage) {
  const std::string png = Bitmap::Filled(6, 4, Color{1, 0, 0, 1}).EncodePng();
  const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + std::string(100, 'j') + "\xff\xd9";
  const std::string gif = "GIF89a" + std::string(40, 'g') + ";";
  std::string webp = "RIFF" + std::string(4, '\0') + "WEBP" + std::string(20, 'w');
  webp[4] = static_cast<char>(webp.size() - 8);
  struct Case {
    std::string bytes;
    bool whole;
  };
  const std::vector<Case> cases = {
      {png, true},
      {png.substr(0, png.size() / 2), false},
      {jpeg, true},
      {jpeg.substr(0, 60), false},
      {gif, true},
      {gif.substr(0, 20), false},
      {webp, true},
      {webp.substr(0, 20), false},
      {"<html><body>Sign in</body></html>", false},
      {"", false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(WholePicture(cases[i].bytes), cases[i].whole) << i;
}

}  // namespace
}  // namespace ZUVI
