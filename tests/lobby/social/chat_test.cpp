/*
 * Covers the path of a chat line in both directions: MakeRecord packs an outgoing text into a
 * fixed record, and a received record ends up in the shared chat list. That list is bounded, while
 * the unread counter beside it is not.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "engine/scene/world.h"
#include "lobby/chat_counter.h"
#include "lobby/social/chat/chat_lobby_data.h"

namespace ZUVI {
namespace {

TEST(ChatLobbyManager, SendsUpToOneHundredAndFiftyBytesAsBase64) {
  // 150 bytes are 50 groups of three, and each becomes four characters: exactly the 200 bytes of
  // the field.
  const std::string longest(150, 'a');
  const auto record = ChatLobbyManager::MakeRecord(1, 2, longest);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ChatType, 1);
  EXPECT_EQ(record->Area, 2);
  EXPECT_EQ(std::string(record->Content.raw()), Base64Encode(longest)) << "all 200 bytes, with no terminator";
  EXPECT_FALSE(ChatLobbyManager::MakeRecord(1, 1, longest + "a"));
  // Three bytes of one character make four of base64.
  EXPECT_FALSE(ChatLobbyManager::MakeRecord(1, 1, std::string(147, 'a') + "\xe1\xba\xa1" + "a"));

  const auto empty = ChatLobbyManager::MakeRecord(1, 1, "");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Content.raw(), std::string(200, '\0'));
  EXPECT_EQ(sizeof(CMD_C_ChatLobby), ChatLobbyManager::CMD_C_ChatLobbySize);
}

TEST(ChatLobbyDataChat, KeepsTheNewestHundredCountsEveryLineAndForgetsThemAtLogout) {
  World world;
  ChatLobbyDataChat& chat = ChatLobbyDataChat::Instance();
  for (int line = 0; line < 101; ++line) chat.AddDataChat(7, 1 + line % 2, "mai", std::to_string(line));
  ASSERT_EQ(chat.listInfoChat.size(), 100u);
  EXPECT_EQ(chat.listInfoChat.front().content, "1");
  EXPECT_EQ(chat.listInfoChat.back().area, 1);
  EXPECT_EQ(UnreadChatLines(), 101);

  chat.areaChat = 2;
  chat.Clear();
  EXPECT_TRUE(chat.listInfoChat.empty()) << "the next account must not read this one's guild";
  EXPECT_EQ(chat.areaChat, 1);
  EXPECT_EQ(UnreadChatLines(), 0);
}

TEST(ChatLobbyManager, StoresAReceivedLineWithItsPaddingAndDropsNothingOfAFullName) {
  World world;
  CMD_S_ChatLobby line;
  line.Area = 2;
  line.UserID = 42;
  line.DisplayName = std::string(50, 'n');
  line.Content = "hi";
  ChatLobbyManager::Instance().dealReceiveChatLobby(line);
  const auto& stored = ChatLobbyDataChat::Instance().listInfoChat;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].displayName, std::string(50, 'n'));
  // The stored content still carries the padding of the record, so only its first two bytes are
  // compared.
  EXPECT_EQ(stored[0].content.substr(0, 2), "hi");
  EXPECT_EQ(stored[0].useriD, 42);
  EXPECT_EQ(stored[0].area, 2);
}

}  // namespace
}  // namespace ZUVI
