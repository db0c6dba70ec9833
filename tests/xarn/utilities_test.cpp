/*
 * Pins the helpers around the protocol: the bounds on coin amounts, the reading of user records,
 * the conversion of texts and bytes, signed web links and the recording of sent messages. The
 * tests do not build on each other; the last three each create a World before they call anything
 * and keep it to their end.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "platform/profile.h"
#include "xarn/game_utils.h"
#include "xarn/offline/record_data_util.h"
#include "xarn/protocol/bounds.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN {
namespace {

using namespace std::string_literals;

// The probe types put 64-bit amounts in a base, a list, a map and an optional, since the check has
// to reach all of these. The plain int fields are not amounts, which is why a count of -7 passes.
struct CoinsProbeLine {
  int id = 0;
  std::int64_t wcoin = 0;
};
BOOST_DESCRIBE_STRUCT(CoinsProbeLine, (), (id, wcoin))
struct CoinsProbeBase {
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(CoinsProbeBase, (), (c))
struct CoinsProbe : CoinsProbeBase {
  int count = 0;
  std::vector<CoinsProbeLine> rd;
  std::map<int, std::int64_t> byKind;
  std::optional<std::int64_t> bonus;
  std::string text;
};
BOOST_DESCRIBE_STRUCT(CoinsProbe, (CoinsProbeBase), (count, rd, byKind, bonus, text))

TEST(XarnBounds, EveryCoinOfARecordIsHeldToTheBound) {
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  // Every case starts from a fresh record that fits, so a refusal can only come from the one
  // change made to it.
  const auto probe = [](auto change) {
    CoinsProbe record;
    record.c = 5000;
    record.rd = {{1, 200}, {2, 300}};
    record.byKind = {{1, 10}};
    record.count = -7;  // not coins: left to the reader
    change(record);
    return CoinsFit(record);
  };
  EXPECT_TRUE(probe([](CoinsProbe&) {}));
  EXPECT_TRUE(probe([](CoinsProbe& r) { r.c = kMostAmount; }));
  EXPECT_FALSE(probe([](CoinsProbe& r) { r.c = kMostAmount + 1; })) << "a member of the base record";
  EXPECT_FALSE(probe([&](CoinsProbe& r) { r.c = kHuge; }));
  EXPECT_FALSE(probe([](CoinsProbe& r) { r.c = -1; }));
  EXPECT_FALSE(probe([&](CoinsProbe& r) { r.rd[1].wcoin = kLeast; })) << "an item of a list";
  EXPECT_FALSE(probe([&](CoinsProbe& r) { r.byKind[2] = kHuge; })) << "a value of a map";
  EXPECT_FALSE(probe([](CoinsProbe& r) { r.bonus = -5; })) << "an optional one";
  EXPECT_TRUE(probe([](CoinsProbe& r) { r.bonus = 5; }));

  EXPECT_TRUE(AmountsFit({0, kMostAmount}));
  EXPECT_FALSE(AmountsFit({0, -1}));
  EXPECT_TRUE(SignedAmountsFit({-kMostAmount, kMostAmount}));
  // The least 64-bit number has no positive counterpart, so a check that took its absolute value
  // would overflow.
  EXPECT_FALSE(SignedAmountsFit({0, kLeast}));
}

TEST(XarnUserStruct, AUserRecordWithAFieldOfAnotherTypeIsNotRead) {
  const std::optional<XarnUserStruct> user = XarnUserStruct::Read(json::Array{1, "guest", 0, 3});
  ASSERT_TRUE(user);
  EXPECT_EQ(user->Id, 1);
  EXPECT_EQ(user->PlayerId, 3);
  // A seat of another type, an id given as a list; the third field is read by nothing, and a short record
  // keeps the rest.
  EXPECT_FALSE(XarnUserStruct::Read(json::Array{1, "guest", 0, json::Object{}}));
  EXPECT_FALSE(XarnUserStruct::Read(json::Array{json::Value(json::Array{1}), "guest", 0, 3}));
  EXPECT_TRUE(XarnUserStruct::Read(json::Array{1, "guest", "anything", 3}));
  EXPECT_EQ(XarnUserStruct::Read(json::Array{7, "bot"})->PlayerId, -1);
}

TEST(XarnGameUtils, TextsAndBytesConvert) {
  const World world;
  using namespace XarnGameUtils;
  EXPECT_EQ(StringToByteArray("aéệ"), "a\xE9\\u1ec7");
  EXPECT_EQ(CharArrayToString("A\xE9"), "Aé");
  EXPECT_EQ(CharArrayToString(u"ab\0c"s), "ab");
  // Bytes pair up with the low one first, so C7 1E is U+1EC7; the odd byte left at the end becomes
  // the replacement character.
  EXPECT_EQ(CharArrayToStringUTF16("\xC7\x1E!"), "ệ\uFFFD");
  EXPECT_EQ(DecodeChatText("ệ"), "ệ");
  EXPECT_EQ(ByteArrayToStringFormat("\1\2\377"), "[1,2,255]");
  EXPECT_EQ(Convert("1g"), 15);
  // Each four hex digits are one character, XORed with the key's character at that place: 0x29 ^
  // 'a' (0x61) is 0x48, 'H', and 0x0B ^ 'b' (0x62) is 0x69, 'i'.
  EXPECT_EQ(Decrypt("ab", "0029000B"), "Hi");
  EXPECT_EQ(Decrypt("ab", "002"), "");
  EXPECT_FALSE(Decrypt("", "0029"));
  // With the bounds crossed the lower one wins; std::clamp would be undefined here.
  EXPECT_EQ(Clamp(5, 10, 1), 10);
}

TEST(XarnWebService, ValuesAreSignedRawAndSentEscaped) {
  const World world;
  auto& web = XarnWebService::Instance();
  web.UserId = 7;
  web.Token = "t";
  XarnGameConfig::Instance().DevideID = "d";
  // The signature hashes the bare values joined without names or separators: Api, a&b=c, platform
  // 3, user 7, version 1.0, device d and token t. The channel is not among them. Escaping before
  // signing would hash a%26b%3Dc and give another signature.
  EXPECT_EQ(
      web.createRequestLink("ApiName={0}&username={1}", {"Api", "a&b=c"}),
      "http://127.0.0.1:8470/portal?ApiName=Api&username=a%26b%3Dc&ChannelID=48&PlatformID=3&UserID=7&AppVersion=1.0"
      "&HardwareID=d&Sign=" +
          MD5String("Apia&b=c371.0dt") + "&AppId=10&Token=t&Lang=vi");
}

TEST(RecordDataUtil, SecretsStayOutOfTheRecording) {
  const World world;
  // For request 49 the data is left blank, though Size still counts its 6 characters; the second
  // message shows that others are written whole.
  RecordDataUtil::WriteSendMessage({0, 49, "secret"});
  RecordDataUtil::WriteSendMessage({1, 13, "{}"});
  std::stringstream file;
  file << std::ifstream(Service<Profile>().folder() / "Send.txt").rdbuf();
  EXPECT_EQ(file.str(),
            "Time : 0.000 - Rid : 49 - Cid : 0 - Size : 6\nData : \nTime : 0.000 - Rid : 13 - Cid : 1 - Size : 2\nData "
            ": {}\n");
}

}  // namespace
}  // namespace ZUVI::XARN
