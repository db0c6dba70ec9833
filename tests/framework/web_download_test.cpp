#include "framework/loading/web_download.h"

#include "base/digest.h"
#include "base/files.h"
#include "engine/render/bitmap.h"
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
// their own; the seats that show one face share one texture, and so do links that give the same picture. Bytes that are
// no picture give none, and a picture damaged past its header is shown clear.
TEST_F(DownloadedPictures, AreAnsweredAtOnceAndDecodedOffTheFrame) {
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
  ASSERT_TRUE(first->answered && second->answered && broken->answered && cut->answered);
  ASSERT_TRUE(first->picture && second->picture);
  EXPECT_EQ(first->picture->size(), Vec2(6, 4));
  EXPECT_EQ(second->picture->texture(), first->picture->texture());
  ASSERT_TRUE(elsewhere->answered && elsewhere->picture);
  EXPECT_EQ(elsewhere->picture->texture(), first->picture->texture());
  EXPECT_EQ(elsewhere->picture->definition().x, first->picture->definition().x) << "one place in the shared page";
  EXPECT_EQ(elsewhere->picture->definition().y, first->picture->definition().y);
  EXPECT_EQ(first->picture->Pixels().At(3, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(Texture::DecodedWhenAsked(), decodedWhenAsked);
  EXPECT_FALSE(broken->picture);
  ASSERT_TRUE(cut->picture);
  EXPECT_EQ(cut->picture->size(), Vec2(6, 4));
  EXPECT_EQ(cut->picture->Pixels().At(3, 2), kClear);
}

}  // namespace
}  // namespace ZUVI
