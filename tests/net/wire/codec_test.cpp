/*
 * Checks how records turn into bytes and back, and how a stream is cut into messages.
 * ExpectBytes() compares a record with bytes written out by hand, and the other tests give
 * FromBytes() bodies that it must refuse or read leniently. Numbers are little-endian, so 258 is
 * written as 02 01 00 00. The records used cover padding, fixed texts, texts with a length and
 * lists with a count.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "net/wire/ids.h"
#include "net/wire/records/bonus.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/connection.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/room.h"
#include "net/wire/records/room_control.h"
#include "net/wire/records/shots.h"

namespace ZUVI::wire {
namespace {

// Spaces between the digits are allowed; they mark the fields in the expectations.
Bytes Hex(std::string_view digits) { return FromHex(digits).value(); }

// Reads the bytes and writes them again instead of comparing records, so a record needs no
// comparison of its own.
template <typename T>
void ExpectBytes(const T& record, std::string_view digits) {
  EXPECT_EQ(ToHex(GetBytes(record)), ToHex(Hex(digits)));
  EXPECT_EQ(GetBytes(FromBytes<T>(Hex(digits)).value()), Hex(digits));
}

TEST(Codec, WritesAndReadsEachKindOfLayout) {
  // Four zero bytes fill the gap before the last number, which starts at offset 8.
  ExpectBytes(MSG_S_ConnectSuccess{1, 2, {3, 4}, -2}, "01 02 0304 00000000 feffffffffffffff");
  ExpectBytes(ControlInfo{true, 7, 258, 1}, "01000000 07000000 02010000 00000000 0100000000000000");
  ExpectBytes(CMD_C_UserFire{BULLET_KIND_2_NORMAL, 1.5f, 100, -1, 9},
              "01000000 0000c03f 64000000 ffffffff 09000000 00");
  ExpectBytes(MSG_GP_S_Change_Language{2, "vi"}, "02000000 7669000000000000");
  // The closing text has neither a length nor zeros after it: it takes up the rest of the body.
  ExpectBytes(CMD_S_UpdateUserCoinIngame{1, 2, 3, "ok"}, "01000000 0200000000000000 0300000000000000 6f6b");
  ExpectBytes(InfoPlayersInRoomWhenReconnect{{{7, 1, 500, "é", 2, 3}, {8, 2, 0, "", 0, 1}}, 1, 44},
              "02000000 07000000 01000000 f401000000000000 02000000 c3a9 02000000 03000000"
              "08000000 02000000 0000000000000000 00000000 00000000 01000000 01000000 2c000000");
  // The first number is the whole size, 20 bytes of header and 2 of body, which is 16 in hex.
  EXPECT_EQ(Frame(game::kUserSit, Hex("aabb"), 50, 2), Hex("16000000 42060000 02000000 32000000 02000000 aabb"));
}

TEST(Codec, HidesTheWinningDishWhereTheServerDoes) {
  // 2.5 rounds to 2, and (3 + 2) % 8 filler bytes precede the dish.
  ExpectBytes(CMD_S_XocRuaBonus{1, 25000, 3, "Bo", 2, {1, 0}},
              "01000000 a8610000 03000000 02000000 426f 02000000 0000000000 02000000 3130 00000000000000");
  const CMD_S_XocRuaBonus negative{1, 0, -3, "", 2, {1, 0}};
  // The filler's length never goes negative: -3 modulo 8 counts as 5. Twenty bytes come before it,
  // so the dish's count of 2 stands at 20 + 5 = 25.
  EXPECT_EQ(GetBytes(negative)[25], 2);
  EXPECT_FALSE(FromBytes<CMD_S_XocRuaBonus>(GetBytes(CMD_S_XocRuaBonus{1, 0, 3, "", 2, {}})));
  // Dish values are written as digits, so 72 comes out as the letter x, which is refused on
  // reading.
  EXPECT_FALSE(FromBytes<CMD_S_XocRuaBonus>(GetBytes(CMD_S_XocRuaBonus{1, 0, 3, "", 2, {'x' - '0'}})));
}

TEST(Codec, RefusesCountsThatTheBodyOrTheArrayCannotHold) {
  EXPECT_FALSE(FromBytes<CMD_S_ListSpecialGunInfoDetail>(Hex("01000000 ffffff7f")));
  EXPECT_FALSE(FromBytes<CMD_S_ListSpecialGunInfoDetail>(Hex("01000000 ffffffff")));
  EXPECT_FALSE(FromBytes<CMD_S_CommonNotifyPopup>(Hex("01000000 ffffffff 00000000")));
  // The record has room for 40 bytes of points, five of 8 bytes, so a count of 6 would run past
  // them.
  EXPECT_FALSE(FromBytes<CMD_S_FishTrace>(GetBytes(CMD_S_FishTrace{.init_count = 6})));
  EXPECT_FALSE(FromBytes<CMD_S_SwitchScene>(GetBytes(CMD_S_SwitchScene{.fish_count = 246})));
  EXPECT_FALSE(FromBytes<CMD_S_Skill_GetInfo>(GetBytes(CMD_S_Skill_GetInfo{std::vector<CMD_S_Skill_Info>(11), 0})));
  // Here a count of -1 is read as an empty list, and the field after it is still found.
  EXPECT_EQ(FromBytes<CMD_S_Skill_GetInfo>(Hex("ffffffff 03000000")).value().iCurrentSkill, 3);
}

TEST(Codec, ReadsLooseValuesAsSoundOnes) {
  // The set bit lies in the second byte: a switch is on if any of its bytes is not zero.
  EXPECT_TRUE(FromBytes<S_C_SWITCH_INFO>(Hex("00020000 00000000"))->special_switch_);
  // The first number is NaN and is read as 0.
  EXPECT_EQ(FromBytes<FPoint>(Hex("0000c07f 0000807f"))->x, 0);
  EXPECT_FALSE(FromExactBytes<FPoint>(Bytes(9)));
  EXPECT_FALSE(FromBytes<FPoint>(Bytes(7)));
}

TEST(Codec, TextsStayInsideTheirField) {
  EXPECT_EQ(Text<3>("abcd").str(), "abc");
  // The second letter needs three bytes and only two are left, so it is dropped whole rather than
  // cut.
  EXPECT_EQ(Text<3>("a鱼").raw(), std::string_view("a\0\0", 3));
  EXPECT_EQ(Text<4>(StringToByteArray("é鱼")).raw(), std::string_view("\xE9\x7C\0\0", 4));
  // A lone E9 is not valid UTF-8, so the text is read one byte per letter.
  EXPECT_EQ(Text<4>("\xE9z").str(), "éz");
}

TEST(Frame, CutsOnlyWholeMessagesOfALawfulSize) {
  using enum Cut::Kind;
  for (const auto& [size, kind] : {std::pair{19, Corrupt},
                                   {-1, Corrupt},
                                   {51201, Corrupt},
                                   {51200, Incomplete},
                                   {25, Incomplete},
                                   {24, Message},
                                   {20, Message}}) {
    // 24 bytes are at hand in each case. A size below the header's 20 or above 51200 can never
    // become right and is Corrupt; a lawful size above 24 only needs more bytes.
    EXPECT_EQ(CutMessage(GetBytes(MessageHeader{size}, 0)).kind, kind) << size;
  }
  EXPECT_EQ(CutMessage(Bytes(19)).kind, Incomplete);
}

}  // namespace
}  // namespace ZUVI::wire
