/*
 * Checks how the image text of a server item is sorted into no picture, a web link, a picture of
 * the content or an unknown one, with one table row for each kind of text.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "framework/loading/web_picture.h"

namespace ZUVI {
namespace {

TEST(ServerPicture, FollowsOnlyLinksAndTheContentsOwnPictures) {
  // The content holds just these two names, and a name has to match whole: "coin_pile" is found,
  // while "coin_pile.png" and "fish/coin_pile" are unknown.
  const auto held = [](std::string_view name) { return name == "coin_pile" || name == "item_bomb"; };
  struct Case {
    const char* image;
    ServerPictureSource source;
  };
  for (const Case& c : {
           Case{"", ServerPictureSource::None},
           {"https://cdn.example/items/7.png", ServerPictureSource::Web},
           {"http://127.0.0.1:8080/commerce/bomb.png", ServerPictureSource::Web},
           {"coin_pile", ServerPictureSource::Content},
           {"item_bomb", ServerPictureSource::Content},
           {"item_unheard_of", ServerPictureSource::Unknown},
           {"../../profile/secrets", ServerPictureSource::Unknown},
           {"/etc/passwd", ServerPictureSource::Unknown},
           {"file:///etc/passwd", ServerPictureSource::Unknown},
           {"coin_pile.png", ServerPictureSource::Unknown},
           {"fish/coin_pile", ServerPictureSource::Unknown},
       })
    EXPECT_EQ(ServerPictureSourceOf(c.image, held), c.source) << c.image;
}

}  // namespace
}  // namespace ZUVI
