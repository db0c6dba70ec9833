/*
 * Checks the digest, Base64 and hex helpers against fixed values, including the letter case each
 * one writes and what it does with malformed input.
 */
#include "base/digest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ZUVI {
namespace {

TEST(Digest, MatchesKnownMd5Values) {
  EXPECT_EQ(MD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(MD5_encode_utf16("abc"), "ce1473cf80c6b3fda8e3dfc006adc315");
  EXPECT_EQ(MD5StringWithHyphen("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
}

TEST(Digest, ChecksumTellsMissingFromUnreadable) {
  // The process id keeps test runs that share the temporary folder from using the same file.
  const std::filesystem::path file = testing::TempDir() + "checksum" + std::to_string(getpid());
  EXPECT_EQ(GetCheckSum(file), "");
  std::ofstream(file) << std::string(1'000'000, 'a');
  EXPECT_EQ(GetCheckSum(file), "7707d6ae4e027c70eea2a935c2296f21");
  std::filesystem::remove(file);
  // A folder exists but has no bytes to read, so it gives nothing, while the missing file above
  // gave an empty text.
  EXPECT_EQ(GetCheckSum(testing::TempDir()), std::nullopt);
}

TEST(Digest, Base64AndHexRefuseWhatIsMalformed) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // In turn: a length that is no multiple of four, too much padding, data after the padding, and a
  // character outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Z!8="}) EXPECT_FALSE(Base64Decode(text)) << text;
  EXPECT_EQ(FromHex("00 fF1a"), (std::vector<std::uint8_t>{0, 255, 26}));
  EXPECT_FALSE(FromHex("abc"));
  EXPECT_FALSE(FromHex("0g"));
  EXPECT_EQ(ConvertByteToString(std::vector<std::uint8_t>{0x00, 0xab, 0x0f, 0xff}), "00AB0FFF");
  EXPECT_EQ(ConvertByteToString({}), "");
}

}  // namespace
}  // namespace ZUVI
