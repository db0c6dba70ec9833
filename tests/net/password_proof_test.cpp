// Of an account's password only what the logins send is kept, and a password that an older version kept as it was
// is turned into that at the next start.
#include <gtest/gtest.h>

#include "base/digest.h"
#include "engine/scene/world.h"
#include "net/author_manager.h"
#include "platform/profile.h"
#include "platform/secret_store.h"

namespace ZUVI {
namespace {

TEST(PasswordProof, IsWhatTheTwoLoginsSendAndGivesThePasswordNeverBack) {
  const PasswordProof proof = PasswordProof::Of("s3cret pass");
  EXPECT_EQ(proof.web, MD5_encode_utf16("s3cret pass"));
  EXPECT_EQ(proof.master, MD5String("s3cret pass"));
  EXPECT_EQ(PasswordProof::Of("").master, "D41D8CD98F00B204E9800998ECF8427E") << "what a login without one sends";
  EXPECT_EQ(PasswordProof::FromSaved(proof.Saved()), proof);
  EXPECT_EQ(PasswordProof::FromSaved("s3cret pass"), proof) << "as an older version kept it";
  EXPECT_EQ(proof.Saved().find("s3cret"), std::string::npos);
}

TEST(PasswordProof, AnOlderVersionsSavedPasswordIsReplacedByItsProofAtTheFirstStart) {
  World world;
  const std::filesystem::path folder = Service<Profile>().folder();
  Service<SecretStore>().Set("key_password", "mật khẩu 123");
  const AuthorManager author;
  EXPECT_EQ(author.Password, PasswordProof::Of("mật khẩu 123"));
  const std::string kept = SecretStore(folder).Get("key_password");
  EXPECT_EQ(kept, PasswordProof::Of("mật khẩu 123").Saved());
  EXPECT_EQ(kept.find("khẩu"), std::string::npos);
}

}  // namespace
}  // namespace ZUVI
