// The faces of new players: one of the served faces, the same for the same name, and none without the pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "sandbox/account/player_faces.h"
#include "tests/support/served_files.h"

namespace ZUVI::sandbox {
namespace {

// The folder is built outside the inner block, so it outlives the sandbox that is given its path.
TEST(PlayerFaces, ANewPlayerGetsAServedFaceOfHisOwnAndNoneWhereThereAreNoFaces) {
  const auto content = ServedFiles({{"social/face.png", "."},
                                    {"social/mai.png", "."},
                                    {"social/bao.png", "."},
                                    {"social/linh.png", "."},
                                    {"social/tuan.png", "."},
                                    {"social/sokha.png", "."}});
  {
    Sandbox sandbox({.content = content.path()});
    const WebServer& web = sandbox.Get<WebServer>();
    std::set<std::string> faces;
    for (const char* name : {"guest100001", "guest100002", "guest100003", "guest100004", "guest100005", "lan"}) {
      const std::string face = PlayerFace(web, name);
      EXPECT_NE(face.find("/files/social/"), std::string::npos) << name;
      // Asking twice must give the same answer, so a face may not be drawn anew on each call.
      EXPECT_EQ(PlayerFace(web, name), face);
      faces.insert(face);
    }
    // The set keeps a repeated face once. Six names go in, so asking for four faces leaves room
    // for two of them to collide.
    EXPECT_GE(faces.size(), 4u) << "neighbours' names give different faces";
  }
  // A sandbox made without a content folder answers with an empty text, not an error.
  Sandbox bare;
  EXPECT_EQ(PlayerFace(bare.Get<WebServer>(), "guest100001"), "");
}

}  // namespace
}  // namespace ZUVI::sandbox
