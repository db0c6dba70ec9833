// Master-server records of notices, room lists and chat.
#pragma once

#include "net/wire/fields.h"

namespace ZUVI {

/// A system notice; empty, the request for one.
struct MSG_GP_S_Alet_Info_Game {
  wire::Text<500> infoAlert{};
  std::uint32_t interval = 0;
  std::uint32_t typeAlert = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Alet_Info_Game, (), (infoAlert, interval, typeAlert))

/// A system notice in its older form.
struct MSG_GP_S_Old_Alet_Info {
  // Not just a shorter form of MSG_GP_S_Alet_Info_Game: the type comes before the text, there is
  // no interval, and the text is a RestText that ends the record. Each form needs its own reader.
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint32_t typeAlert = 0;
  wire::RestText<512> infoAlert{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Old_Alet_Info, (), (typeAlert, infoAlert))

struct CMD_S_ShowPopupMaster {
  wire::Text<500> MessageToShow{};
  std::int32_t TypePopup = 0;
  // Separate from TypePopup; both are bare numbers with no enum here, so unknown values have to be
  // expected.
  std::int32_t Command = 0;
};
BOOST_DESCRIBE_STRUCT(CMD_S_ShowPopupMaster, (), (MessageToShow, TypePopup, Command))

struct ONLINEUSERSCOUNT {
  std::uint32_t uiLogonPeopCount = 0;
};
BOOST_DESCRIBE_STRUCT(ONLINEUSERSCOUNT, (), (uiLogonPeopCount))

/// Asks for the rooms of the 3D view, and heads the list that answers.
struct MSG_GP_SR_GetRoomStruct {
  std::uint32_t uKindID = 0;
  std::uint32_t uNameID = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_SR_GetRoomStruct, (), (uKindID, uNameID))

struct MSG_GP_SR_GetRoom2DStruct {
  // Begins with the same two ids as MSG_GP_SR_GetRoomStruct and adds two more, so the shorter
  // record is a prefix of this one, not a replacement for it.
  std::uint32_t uKindID = 0;
  std::uint32_t uNameID = 0;
  std::uint32_t uViewID = 0;
  std::uint32_t uBossID = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_SR_GetRoom2DStruct, (), (uKindID, uNameID, uViewID, uBossID))

struct MSG_GP_ReceiveGetRoom2D {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint32_t uKindID = 0;
  std::uint32_t uNameID = 0;
  std::uint32_t uRoomID = 0;
  // Both ports have 32 bits although a port goes only up to 65,535, so check the range before
  // narrowing to 16 bits.
  std::uint32_t uRSocket = 0;   ///< The plain TCP port.
  std::uint32_t uWsSocket = 0;  ///< The WebSocket port.
  // Room for a dotted IPv4 address, which has at most 15 characters, but not for each IPv6
  // address, which can take 39.
  wire::Text<25> IP{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_ReceiveGetRoom2D, (), (uKindID, uNameID, uRoomID, uRSocket, uWsSocket, IP))

struct AssistantHead {
  // The first member of the kind, name and room records below, so all three begin with the same 8
  // bytes and a reader can look at the head before it picks the type.
  std::uint32_t uSize = 0;
  std::uint32_t bDataType = 0;
};
BOOST_DESCRIBE_STRUCT(AssistantHead, (), (uSize, bDataType))

struct ComKindInfo {
  AssistantHead Head{};
  std::uint32_t uKindID = 0;
  wire::Text<61> szKindName{};
  // Refers to another kind by its uKindID, so kinds can form a tree.
  std::uint32_t uParentKindID = 0;
  std::int32_t iMoneyRequired = 0;
  std::int32_t iLevelRequired = 0;
};
BOOST_DESCRIBE_STRUCT(ComKindInfo, (), (Head, uKindID, szKindName, uParentKindID, iMoneyRequired, iLevelRequired))

struct ComNameInfo {
  AssistantHead Head{};
  std::uint32_t uKindID = 0;
  // uKindID and uNameID together tie this entry to the rooms that carry the same pair in
  // ComRoomInfo.
  std::uint32_t uNameID = 0;
  wire::Text<61> szGameName{};
  wire::Text<61> szGameProcess{};
  std::uint32_t m_uOnLineCount = 0;
  std::int32_t uVer = 0;
};
BOOST_DESCRIBE_STRUCT(ComNameInfo, (), (Head, uKindID, uNameID, szGameName, szGameProcess, m_uOnLineCount, uVer))

/// One room and the address of its game server.
struct ComRoomInfo {
  AssistantHead Head{};
  std::uint32_t uComType = 0;
  std::uint32_t uKindID = 0;
  std::uint32_t uNameID = 0;
  std::uint32_t uRoomID = 0;
  std::uint32_t uPeopleCount = 0;
  // Unsigned despite the i in its name, while uVirtualUser below is signed despite its u. Go by
  // the declared type, not the prefix.
  std::uint32_t iUpPeople = 0;
  std::uint32_t uDeskPeople = 0;
  std::uint32_t uDeskCount = 0;
  std::uint32_t uServicePort = 0;
  wire::Text<50> szServiceIP{};
  wire::Text<36> szGameRoomName{};
  std::int32_t uVirtualUser = 0;
  std::int32_t uVirtualGameTime = 0;
  std::uint32_t uVer = 0;
  std::uint32_t dwRoomRule = 0;
  bool bVIPRoom = false;
  std::int32_t iBasePoint = 0;
  // Unsigned, as is iMaxPoint, while iBasePoint is signed. Comparing them directly turns a
  // negative value into a huge one: -1 becomes 4,294,967,295. Widen both sides to int64 first.
  std::uint32_t iLessPoint = 0;
  std::uint32_t iMaxPoint = 0;
  std::int32_t iContestID = 0;
  std::int64_t i64TimeStart = 0;
  std::int64_t i64TimeEnd = 0;
  std::int32_t iLeaseID = 0;
  std::int64_t i64LeaseTimeStart = 0;
  std::int64_t i64LeaseTimeEnd = 0;
  std::uint32_t uBattleRoomID = 0;
  wire::Text<31> szBattleGameTable{};
  bool bHasPassword = false;
};
// The list follows the declaration order. Neighbours of the same type, such as uDeskPeople and
// uDeskCount, could be swapped here without a compile error.
BOOST_DESCRIBE_STRUCT(ComRoomInfo, (),
                      (Head, uComType, uKindID, uNameID, uRoomID, uPeopleCount, iUpPeople, uDeskPeople, uDeskCount,
                       uServicePort, szServiceIP, szGameRoomName, uVirtualUser, uVirtualGameTime, uVer, dwRoomRule,
                       bVIPRoom, iBasePoint, iLessPoint, iMaxPoint, iContestID, i64TimeStart, i64TimeEnd, iLeaseID,
                       i64LeaseTimeStart, i64LeaseTimeEnd, uBattleRoomID, szBattleGameTable, bHasPassword))

/// `Content` is the base64 of the line's UTF-8.
struct CMD_C_ChatLobby {
  std::int32_t ChatType = 0;
  std::int32_t Area = 0;
  // Base64 makes 4 characters of 3 bytes, so 200 characters carry at most 150 bytes of UTF-8.
  // Measure the line after encoding, not before.
  wire::Text<200> Content{};
};
BOOST_DESCRIBE_STRUCT(CMD_C_ChatLobby, (), (ChatType, Area, Content))

/// Unlike the line that was sent, plain UTF-8.
struct CMD_S_ChatLobby {
  static constexpr auto kLayout = wire::Layout::Packed;
  // The order differs from CMD_C_ChatLobby: Area comes first here, and ChatType only after the
  // name.
  std::int32_t Area = 0;
  std::int32_t UserID = 0;
  wire::Text<50> DisplayName{};
  std::int32_t ChatType = 0;
  // Must not be put through a base64 decoder.
  wire::Text<200> Content{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_ChatLobby, (), (Area, UserID, DisplayName, ChatType, Content))

}  // namespace ZUVI
