#include <gtest/gtest.h>

#include "base/digest.h"
#include "platform/profile.h"
#include "xarn/game_utils.h"
#include "xarn/offline/record_data_util.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN {
namespace {

using namespace std::string_literals;

TEST(XarnGameUtils, TextsAndBytesConvert) {
  const World world;
  using namespace XarnGameUtils;
  EXPECT_EQ(StringToByteArray("aéệ"), "a\xE9\\u1ec7");
  EXPECT_EQ(CharArrayToString("A\xE9"), "Aé");
  EXPECT_EQ(CharArrayToString(u"ab\0c"s), "ab");
  EXPECT_EQ(CharArrayToStringUTF16("\xC7\x1E!"), "ệ\uFFFD");
  EXPECT_EQ(DecodeChatText("ệ"), "ệ");
  EXPECT_EQ(ByteArrayToStringFormat("\1\2\377"), "[1,2,255]");
  EXPECT_EQ(Convert("1g"), 15);
  EXPECT_EQ(Decrypt("ab", "0029000B"), "Hi");
  EXPECT_EQ(Decrypt("ab", "002"), "");
  EXPECT_FALSE(Decrypt("", "0029"));
  EXPECT_EQ(Clamp(5, 10, 1), 10);
}

TEST(XarnWebService, ValuesAreSignedRawAndSentEscaped) {
  const World world;
  auto& web = XarnWebService::Instance();
  web.UserId = 7;
  web.Token = "t";
  XarnGameConfig::Instance().DevideID = "d";
  EXPECT_EQ(
      web.createRequestLink("ApiName={0}&username={1}", {"Api", "a&b=c"}),
      "http://127.0.0.1:8470/portal?ApiName=Api&username=a%26b%3Dc&ChannelID=48&PlatformID=3&UserID=7&AppVersion=1.0"
      "&HardwareID=d&Sign=" +
          MD5String("Apia&b=c371.0dt") + "&AppId=10&Token=t&Lang=vi");
}

TEST(RecordDataUtil, SecretsStayOutOfTheRecording) {
  const World world;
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
