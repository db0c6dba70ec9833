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

// An avatar that the seats of a table ask for together is read from the device and decoded once, off the frame, in
// time for the next one; bytes that are no picture give none.
TEST_F(DownloadedPictures, AreDecodedOffTheFrameOnceForTheSeatsThatAskTogether) {
  const std::filesystem::path folder = Service<Profile>().folder() / "downloads";
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("face"), Bitmap::Filled(6, 4, Color{1, 0, 0, 1}).EncodePng()));
  ASSERT_TRUE(WriteWholeFile(folder / MD5String("broken"), "not a picture"));

  const auto first = Download("face");
  const auto second = Download("face");
  const auto broken = Download("broken");
  EXPECT_FALSE(first->answered);
  world.Step();
  ASSERT_TRUE(first->answered);
  ASSERT_TRUE(first->picture && second->picture);
  EXPECT_EQ(first->picture->size(), Vec2(6, 4));
  EXPECT_EQ(second->picture->texture(), first->picture->texture());
  EXPECT_TRUE(broken->answered);
  EXPECT_FALSE(broken->picture);

  errors.lines.clear();
}

}  // namespace
}  // namespace ZUVI
