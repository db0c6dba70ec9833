/*
 * Pins the scrambled texts and files and the signed request strings to exact outputs, so a change
 * in digit case, byte order or field order fails a comparison.
 */
#include "net/wire/scramble.h"

#include <gtest/gtest.h>

#include "base/digest.h"
#include "net/wire/signature.h"

namespace ZUVI::wire {
namespace {

TEST(Scramble, TextsAreFourDigitsAUnit) {
  // Each unit is xored with the key's letters in turn: 'A' 41 ^ 'a' 61 = 0020, U+9C7C ^ 'b' 62 =
  // 9c1e, 'b' 62 ^ 'a' 61 = 0003.
  EXPECT_EQ(Encrypt("ab", "A鱼b"), "00209c1e0003");
  EXPECT_EQ(Decrypt("ab", "00209C1E0003"), "A鱼b");
  for (const char* bad : {"002000", "00g0", "00\xC3\xA9", "-020"}) EXPECT_EQ(Decrypt("ab", bad), "") << bad;
}

TEST(Scramble, FilesHaveAFullHeadAndASparseTail) {
  // Zeros let the key show through: 61 00 62 00 is "ab" at two bytes a letter, and byte 6 is the
  // first to leave that sequence.
  Bytes bytes(43);
  DecryptBytesFile("ab", bytes);
  EXPECT_EQ(ToHex(bytes), "61006200610000006100000000006200000000000000620000000000000000000000000000000000000000");
  Bytes mini(6);
  DecryptBytesMiniFile("ab", mini);
  EXPECT_EQ(ToHex(mini), "610062006100");
  EXPECT_FALSE(DecryptFile("ab", testing::TempDir()));
  EXPECT_FALSE(DecryptMiniFile("ab", "no such file"));
}

TEST(Signature, CoversUnencodedValuesAndTheMasterLoginsUser) {
  const Caller caller{48, 2, 7, -1, "1.1", "dev", 10, 1, "tok", "vi", "a.b", false, "no_sim"};
  const std::vector<std::string> values{"Spin", "a b&é", "-5", "True"};
  EXPECT_EQ(createAPIName("ApiName={0}&x={1}&y={2}", values), "ApiName=Spin&x=a%20b%26%C3%A9&y=-5");
  EXPECT_EQ(Signature(values, caller), "8E1C2FBCFE79740E1329EE41AC6231CF");
  const std::string head = "&ChannelID=48&PlatformID=2&UserID=7&AppVersion=1.1&HardwareID=dev&Sign=S";
  EXPECT_EQ(createAPIRequire("S", caller),
            head + "&AppId=10&Token=tok&Lang=vi&BundleID=a.b&IsEmulator=0&SimCountry=no_sim");
  EXPECT_EQ(createAPIRequireForSlot("S", caller),
            head + "&AppId=1&Token=tok&Lang=vi&FishAppId=10&BundleID=a.b&IsEmulator=0");
}

}  // namespace
}  // namespace ZUVI::wire
