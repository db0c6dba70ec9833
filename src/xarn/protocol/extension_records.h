// The parameters ("p") of the extension commands that all games share. `bc` is a bet and `to` a turn's seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "xarn/protocol/positional.h"

namespace ZUVI::XARN {

// Sent.

struct XarnJoinRoomContent {
  int rid = 0;
  int pos = -1;  ///< Any seat.
};
// The described names are also the JSON keys, here and in the records below, so renaming a member
// changes the wire format, and a member missing from the list takes no part in it.
BOOST_DESCRIBE_STRUCT(XarnJoinRoomContent, (), (rid, pos))

struct XarnCreateRoomContent {
  int bc = 0;
  std::string rules;
  int to = 0;
  int cmp = 0;         ///< The most players.
  bool isolo = false;  ///< One against one.
};
BOOST_DESCRIBE_STRUCT(XarnCreateRoomContent, (), (bc, rules, to, cmp, isolo))

struct XarnStartGameRequesFromDealerContent {
  // Shares four keys with XarnCreateRoomContent, but has no `cmp`.
  int bc = 0;
  std::string rules;
  int to = 0;
  bool isolo = false;
  bool isGopGa = false;  ///< A pooled pot.
};
BOOST_DESCRIBE_STRUCT(XarnStartGameRequesFromDealerContent, (), (bc, rules, to, isolo, isGopGa))

struct XarnSendChatContent {
  std::int64_t uid = 0;
  std::string mess;
  // This and `nn` have defaults that are not empty: a sender that fills in only `uid` and `mess`
  // still sends true and a single space.
  bool encript = true;
  std::string nn = " ";
};
BOOST_DESCRIBE_STRUCT(XarnSendChatContent, (), (uid, mess, encript, nn))

struct XarnSendEmoticonContent {
  std::int64_t uid = 0;
  std::string emn;
};
BOOST_DESCRIBE_STRUCT(XarnSendEmoticonContent, (), (uid, emn))

struct XarnSendInvitationContent {
  /// Null for a game whose invitations carry no rules.
  std::optional<std::string> rules;
  // A 32-bit bet, as in the received invitation, though the answer to one holds 64 bits.
  int bc = 0;
  int to = 0;
  bool isolo = false;
  int cmp = 0;
  int pos = 0;
  std::int64_t uid = 0;
  std::string emn;
  int ln = 0;
};
BOOST_DESCRIBE_STRUCT(XarnSendInvitationContent, (), (rules, bc, to, isolo, cmp, pos, uid, emn, ln))

/// The answer to an invitation, whose inviter is `uid`.
struct XarnSendConfirmInvitationContent {
  // Takes the `uid` of the XarnInviteContent being answered, not that of the player who answers.
  std::int64_t uid = 0;
  int pos = 0;
  // Wider than the `bc` of the invitation, so copying from there loses nothing, while copying back
  // could.
  std::int64_t bc = 0;
  int to = 0;
  bool cft = false;  ///< Accepted.
  std::string rules;
  bool isolo = false;
};
BOOST_DESCRIBE_STRUCT(XarnSendConfirmInvitationContent, (), (uid, pos, bc, to, cft, rules, isolo))

// Received by every game.

struct XarnGameErrorContent {
  int ec = 0;
  std::string msg;
};
BOOST_DESCRIBE_STRUCT(XarnGameErrorContent, (), (ec, msg))

struct XarnBroadCastDataDetails {
  std::string msg;
  int rpt = 0;  ///< Repeats.
};
BOOST_DESCRIBE_STRUCT(XarnBroadCastDataDetails, (), (msg, rpt))

struct XarnBroadcastContent {
  // One frame can carry several messages, each with its own count of repeats.
  std::vector<XarnBroadCastDataDetails> bcdt;
};
BOOST_DESCRIBE_STRUCT(XarnBroadcastContent, (), (bcdt))

// Received by slot machines and betting tables.

struct XarnGameDataBetRangeContent {
  int brid = 0;
  std::int64_t brmc = 0;
  std::int64_t brxc = 0;
  std::string brn;
};
BOOST_DESCRIBE_STRUCT(XarnGameDataBetRangeContent, (), (brid, brmc, brxc, brn))

struct XarnGameDataCuocDetail {
  int cid = 0;  ///< The spot.
  std::int64_t bco = 0;
};
BOOST_DESCRIBE_STRUCT(XarnGameDataCuocDetail, (), (cid, bco))

struct XarnGameDataCuocInfo {
  // A default of -1 keeps an entry without a user apart from user 0. CoinsFit refuses -1, so a
  // check of this record has to name `uid` among its exceptions.
  std::int64_t uid = -1;
  std::vector<XarnGameDataCuocDetail> cif;
};
BOOST_DESCRIBE_STRUCT(XarnGameDataCuocInfo, (), (uid, cif))

struct XarnGameDataContent {
  // These two limits are 32-bit, while the amounts in `brd` are 64-bit, so compare them in the
  // wider type.
  int mbc = 0;
  int mxbc = 0;
  std::vector<XarnGameDataBetRangeContent> brd;
  std::string lrm;
  int wbt = 0;
  // The key `cif` is used at two levels: the outer list is by user and the inner one by spot, so
  // an amount is found at cif[i].cif[j].bco.
  std::vector<XarnGameDataCuocInfo> cif;
  /// The round's digest; absent (or null) when the table's state says nothing of it.
  std::optional<std::string> md5r;
  std::int64_t mid = 0;
};
BOOST_DESCRIBE_STRUCT(XarnGameDataContent, (), (mbc, mxbc, brd, lrm, wbt, cif, md5r, mid))

struct XarnMathResultInfoContent {
  // Converts the raw rows anew at each call and returns a fresh vector, so a caller that needs
  // them repeatedly should keep the result.
  std::vector<XarnMathResultDetail> rdData() const { return ReadRows<XarnMathResultDetail>(rd); }

  bool suc = false;
  std::string mess;
  // CoinsFit takes this default of -1 for a bad amount unless `du` is named among its exceptions.
  std::int64_t du = -1;
  // Kept as plain JSON, since the rows are read by position and not by key; rdData gives them
  // their type.
  json::Array rd;
  std::string rmi;
};
BOOST_DESCRIBE_STRUCT(XarnMathResultInfoContent, (), (suc, mess, du, rd, rmi))

// Received at card tables.

struct XarnGroupListContent {
  // Works as rdData does: the raw array is what gets parsed, and the typed rows are made on
  // demand.
  std::vector<XarnGrougItemInfo> ListGroupData() const { return ReadRows<XarnGrougItemInfo>(lgd); }

  json::Array lgd;
};
BOOST_DESCRIBE_STRUCT(XarnGroupListContent, (), (lgd))

struct XarnGetAllUserLobbyContent {
  std::vector<XarnLobbyUser> ListUsers() const { return ReadRows<XarnLobbyUser>(uifl); }

  json::Array uifl;
};
BOOST_DESCRIBE_STRUCT(XarnGetAllUserLobbyContent, (), (uifl))

struct XarnUserLevelTimeLineContent {
  // Passes 2 along with the rows, unlike the other readers here, which pass the rows alone.
  std::vector<XarnLevelPoint> ListLevelTimeLine() const { return ReadRows<XarnLevelPoint>(ult, 2); }

  json::Array ult;
};
BOOST_DESCRIBE_STRUCT(XarnUserLevelTimeLineContent, (), (ult))

struct XarnEmoticonReceivedContent {
  std::int64_t uid = 0;
  // The sent record has `emn` where this one has `v`, so the two can't share a struct.
  std::string v;
};
BOOST_DESCRIBE_STRUCT(XarnEmoticonReceivedContent, (), (uid, v))

struct XarnInviteContent {
  // A plain string, so an invitation without rules can't be told from one whose rules are empty,
  // as the optional of the sent record allows.
  std::string rules;
  int bc = 0;
  int to = 0;
  bool isolo = false;
  int ttp = 0;
  int rid = 0;
  int pos = 0;
  std::int64_t uid = 0;  ///< The inviter.
  std::string nn;
  std::int64_t c = 0;
  std::string emn;
  int ln = 0;
};
BOOST_DESCRIBE_STRUCT(XarnInviteContent, (), (rules, bc, to, isolo, ttp, rid, pos, uid, nn, c, emn, ln))

struct XarnConfirmInvitationContent {
  bool cft = false;  ///< Accepted.
  std::string nn;
};
BOOST_DESCRIBE_STRUCT(XarnConfirmInvitationContent, (), (cft, nn))

struct XarnStartGameContent {
  // The dealer's request also has `isGopGa`; nothing in this record tells whether the pot is
  // pooled.
  int bc = 0;
  std::string rules;
  int to = 0;
  bool isolo = false;
};
BOOST_DESCRIBE_STRUCT(XarnStartGameContent, (), (bc, rules, to, isolo))

struct XarnUpdateRoomConfigsContent {
  // Names the room that changes; the other members are those of XarnStartGameContent.
  int rid = 0;
  int bc = 0;
  std::string rules;
  int to = 0;
  bool isolo = false;
};
BOOST_DESCRIBE_STRUCT(XarnUpdateRoomConfigsContent, (), (rid, bc, rules, to, isolo))

struct XarnNotifyUserLevelUpContent {
  // Not interchangeable with XarnReceiveLevelUpInfoContent: `c` is the only key that the two
  // share.
  int ln = 0;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(XarnNotifyUserLevelUpContent, (), (ln, c))

struct XarnReceiveChatMessageContent {
  // None of the keys here occur in XarnSendChatContent, so a line sent and a line received need
  // separate records.
  std::int64_t uisr = 0;  ///< The sender.
  std::string ns;         ///< The sender's name.
  std::string cc;         ///< The text.
  // An int here, though `suc` is a bool in the match results. It stays 0, and so doesn't mark a
  // player's line, unless the frame sets it.
  int suc = 0;            ///< 1 for a player's line.
};
BOOST_DESCRIBE_STRUCT(XarnReceiveChatMessageContent, (), (uisr, ns, cc, suc))

struct XarnReceiveLevelUpInfoContent {
  int lvn = 0;
  std::int64_t es = 0;
  std::int64_t nEXP = 0;
  std::int64_t c = 0;
};
BOOST_DESCRIBE_STRUCT(XarnReceiveLevelUpInfoContent, (), (lvn, es, nEXP, c))

}  // namespace ZUVI::XARN
