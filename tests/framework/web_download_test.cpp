#include "framework/loading/web_download.h"

#include <chrono>
#include <thread>

#include "base/digest.h"
#include "base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/decoding_thread.h"
#include "engine/render/picture.h"
#include "platform/profile.h"
#include "tests/framework/framework_world.h"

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
// their own; the seats that show one face share one texture. Bytes that are no picture give none, and a picture
// damaged past its header is shown clear.
TEST_F(DownloadedPictures, AreAnsweredAtOnceAndDecodedOffTheFrame) {
  const std::filesystem::path folder = Service<Profile>().folder() / "downloads";
  const std::string face = Bitmap::Filled(6, 4, Color{1, 0, 0, 1}).EncodePng();
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("face"), face));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("broken"), "not a picture"));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("cut"), face.substr(0, 40)));

  const std::uint64_t decodedWhenAsked = Texture::DecodedWhenAsked();
  const auto first = Download("face");
  const auto second = Download("face");
  const auto broken = Download("broken");
  const auto cut = Download("cut");
  ASSERT_TRUE(first->answered && second->answered && broken->answered && cut->answered);
  ASSERT_TRUE(first->picture && second->picture);
  EXPECT_EQ(first->picture->size(), Vec2(6, 4));
  EXPECT_EQ(second->picture->texture(), first->picture->texture());
  EXPECT_EQ(first->picture->Pixels().At(3, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(Texture::DecodedWhenAsked(), decodedWhenAsked);
  EXPECT_FALSE(broken->picture);
  ASSERT_TRUE(cut->picture);
  EXPECT_EQ(cut->picture->size(), Vec2(6, 4));
  EXPECT_EQ(cut->picture->Pixels().At(3, 2), kClear);
}

// While a scene comes in over the last one's pages, a game's card, too large to share a page, waits to be decoded until
// the scene's first frame is drawn, and a face queued after it goes first, as that frame begins. The card is decoded
// once the hold ends, or at once where its pixels are wanted.
TEST_F(DownloadedPictures, ACardWaitsLongerWhileASceneComesInThanAFace) {
  const std::filesystem::path folder = Service<Profile>().folder() / "downloads";
  const Bitmap card = Bitmap::Filled(300, 20, Color{0, 0, 1, 1});
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("card"), card.EncodePng()));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("other card"), card.EncodePng()));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("face"), Bitmap::Filled(6, 4, Color{1, 0, 0, 1}).EncodePng()));

  HoldDecodingAhead();
  const auto held = Download("card");
  const auto face = Download("face");
  ASSERT_TRUE(held->picture && face->picture);
  LetSmallPicturesGo();
  EXPECT_EQ(face->picture->Pixels().At(3, 2), Color(1, 0, 0, 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(held->picture->texture()->PixelsReady());
  LetDecodingAheadGo();
  for (int waits = 0; waits < 100 && !held->picture->texture()->PixelsReady(); ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(held->picture->texture()->PixelsReady());

  HoldDecodingAhead();
  const auto wanted = Download("other card");
  ASSERT_TRUE(wanted->picture);
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(wanted->picture->Pixels().pixels, card.pixels);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
  EXPECT_FALSE(DecodingAheadHeld(true));
}

}  // namespace
}  // namespace ZUVI
