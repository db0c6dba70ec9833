// What the protocol's short keys stand for. Records spell the keys as their member names.
#pragma once

#include <string_view>

namespace ZUVI::XARN {

namespace XarnKelmoCommands {
// On Windows, wingdi.h defines ERROR as a macro unless NOGDI is set; including it before this
// header would break the declaration.
inline constexpr std::string_view ERROR = "err";
inline constexpr std::string_view UPDATE_MATCH_ID = "umi";
inline constexpr std::string_view CHAT = "ch";
inline constexpr std::string_view SENDCHAT = "sc";
inline constexpr std::string_view LOGIN_OTHER_SESSION = "los";
inline constexpr std::string_view GAME = "g";
inline constexpr std::string_view PLAY_MOVE = "pm";
inline constexpr std::string_view SERVER_ADMIN = "sa";
// `XarnKelmoJsonKeys` repeats this name and text, as it does `LOGIN_OTHER_SESSION`. With both
// namespaces imported, the bare names are ambiguous, so qualify them.
inline constexpr std::string_view LIST_GROUP_INFO = "lgi";
inline constexpr std::string_view MAINTAIN = "mt";
inline constexpr std::string_view HU_BET_CONFIGS = "hbcf";
inline constexpr std::string_view HU_INFO_NEW = "hin";
// The same letters as `HU_INFO_NEW` in another order: "nhi" here, "hin" there.
inline constexpr std::string_view NO_HU_INFO = "nhi";
inline constexpr std::string_view BROADCAST_MESSAGE = "bcms";
inline constexpr std::string_view NOTICE_CHAT = "ntc";
}  // namespace XarnKelmoCommands

namespace XarnKelmoJsonKeys {
// `XarnOnErrorInfo::ec` spells the same key as a member name, so a change of the key has to reach
// both places.
inline constexpr std::string_view ERROE_CODE = "ec";
inline constexpr std::string_view MSG = "msg";
inline constexpr std::string_view MAX_PLAYER = "map";
inline constexpr std::string_view MIN_PLAYER = "mip";
// The limits are not abbreviated alike: the bets have "mib" and "mb", the players "mip" and "map".
inline constexpr std::string_view MIN_BET = "mib";
inline constexpr std::string_view BET_CONDITION = "bt";
inline constexpr std::string_view SUB_COMMAND = "scm";
inline constexpr std::string_view TIME_OUT = "to";
inline constexpr std::string_view BET_COIN = "bc";
inline constexpr std::string_view COIN = "c";
inline constexpr std::string_view IS_ACTIVE = "isActive";
// `USER_ID_SEND` below has the same text, so a lookup by either constant finds the same value in
// an object.
inline constexpr std::string_view USER_ID = "uid";
// The key "ep" is also a member of `XarnOnErrorInfo`, where `OnLogin` takes it as part of a
// failure; the enclosing record decides which meaning applies.
inline constexpr std::string_view EMOTION_PATH = "ep";
inline constexpr std::string_view FULL_NAME = "fn";
inline constexpr std::string_view NICK_NAME = "nn";
inline constexpr std::string_view GENDER = "gd";
// The text matches the member `lvn` of `XarnUserData`, just as `USER_KIND` matches `utid`; the
// constants' names do not lead to those members.
inline constexpr std::string_view LEVEL = "lvn";
inline constexpr std::string_view EXP_SCORE = "es";
inline constexpr std::string_view USER_KIND = "utid";
inline constexpr std::string_view PUB_ID = "puid";
inline constexpr std::string_view CATEGORY_USER = "cu";
inline constexpr std::string_view TIME_PLAY = "tp";
inline constexpr std::string_view AWARDED_COIN_TIME = "act";
inline constexpr std::string_view AWARDED_THRESHOLD_TIME = "att";
inline constexpr std::string_view EMAIL = "em";
inline constexpr std::string_view GAME_ID = "gid";
// Shares "gn" with `GROUP_NAME`, so the key alone does not tell a game from a group.
inline constexpr std::string_view GAME_NAME = "gn";
// JSON keys are matched by exact case, so "nexp" would miss this one. The same goes for "MID",
// "isActive" and "isGopGa".
inline constexpr std::string_view NEXT_EXP = "nEXP";
inline constexpr std::string_view IS_CLIENT_MOBILE = "icmb";
inline constexpr std::string_view FLASH_VARS = "fvar";
inline constexpr std::string_view IP = "ip";
inline constexpr std::string_view IS_PLAYER = "isp";
inline constexpr std::string_view POSITION_IN_TABLE = "pos";
inline constexpr std::string_view AVATAR = "ava";
// `ASS_NAME` repeats this text, and `ASS_OWNER_NICK_NAME` repeats the "onn" of
// `ASSOCIATION_OWNER`; changing one constant of a pair would split them.
inline constexpr std::string_view ASSOCIATION_NAME = "an";
inline constexpr std::string_view ASSOCIATION_OWNER = "onn";
inline constexpr std::string_view ROOM_ID = "rid";
inline constexpr std::string_view QUANTITY = "qti";
inline constexpr std::string_view ROOM_TYPE_ID = "rti";
inline constexpr std::string_view MESSAGE_CONTENT = "mess";
inline constexpr std::string_view USER_ID_SEND = "uid";
// A key of its own, in spite of the close name: `USER_ID_SEND` is "uid".
inline constexpr std::string_view USER_ID_SENDER = "uisr";
inline constexpr std::string_view NICK_SEND = "ns";
inline constexpr std::string_view NICK_CHAT = "nc";
inline constexpr std::string_view SUCCESSFULL = "suc";
// In `XarnOnLoginSuccessInfo` the key "st" is the session token, and in `XarnXengJsonKeys` it is
// `START_MATCH_TIME`. Know the record before reading it.
inline constexpr std::string_view SERVER_TIME = "st";
inline constexpr std::string_view CONTENT_CHAT = "cc";
inline constexpr std::string_view OWNER_COIN = "owc";
inline constexpr std::string_view ROOM_NAME = "rn";
inline constexpr std::string_view CUSTOM_MAX_PLAYER = "cmp";
inline constexpr std::string_view TOTAL_PLAYER = "ttp";
inline constexpr std::string_view RULES = "rules";
inline constexpr std::string_view ARR_NAME = "arn";
inline constexpr std::string_view MATCH_ID = "MID";
inline constexpr std::string_view PASSWORD = "pass";
inline constexpr std::string_view MAX_BET = "mb";
// Begins with "iso", the whole key of `IS_SUB_ASS_OWNER`, so a comparison by prefix would mix up
// the two.
inline constexpr std::string_view IS_SOLO = "isolo";
inline constexpr std::string_view IS_GOPGA = "isGopGa";
inline constexpr std::string_view BROADCAST_DATA = "bcdt";
inline constexpr std::string_view REPEAT_TIME = "rpt";
inline constexpr std::string_view MAINTAIN_TIME_REMAING = "mtt";
// Easily confused with its neighbours: `MAINTAIN_TIME_REMAING` is "mtt" and `TOTAL_PLAYER` is
// "ttp".
inline constexpr std::string_view TIME_TO_MAINTAIN = "ttm";
inline constexpr std::string_view GROUP_NAME = "gn";
// One letter short of `LIST_GROUP_INFO`, which is "lgi".
inline constexpr std::string_view LIST_GROUP = "lg";
inline constexpr std::string_view LIST_GROUP_INFO = "lgi";
inline constexpr std::string_view LIST_ROOM = "lr";
inline constexpr std::string_view LIST_USER = "lu";
inline constexpr std::string_view ADMIN_EVENT_SUBCOMMAND = "adsm";
inline constexpr std::string_view ADMIN_EVENT_DELAY = "adl";
inline constexpr std::string_view ADMIN_EVENT_TIME = "adt";
inline constexpr std::string_view IS_ASS_OWNER = "iao";
inline constexpr std::string_view ASSOCIATION_ID = "sid";
inline constexpr std::string_view IS_SUB_ASS_OWNER = "iso";
inline constexpr std::string_view ASS_NAME = "an";
inline constexpr std::string_view ASS_LEVEL_NAME = "ln";
inline constexpr std::string_view LEVEL_ASS = "la";
inline constexpr std::string_view TRANFER_NO = "tn";
inline constexpr std::string_view ASS_OWNER_NICK_NAME = "onn";
inline constexpr std::string_view FREE_BET = "fb";
inline constexpr std::string_view LOGIN_OTHER_SESSION = "los";
}  // namespace XarnKelmoJsonKeys

namespace XarnXengJsonKeys {
inline constexpr std::string_view COMMAND = "cmd";
inline constexpr std::string_view BET_MONEY = "bm";
inline constexpr std::string_view DONG_DAT_CUOC = "ddc";
// `TOOL_RESULT` below has the same "tr", while `RAW_TURNING_RESULT` is a separate key with one
// more letter.
inline constexpr std::string_view TURNING_RESULT = "tr";
inline constexpr std::string_view RAW_TURNING_RESULT = "trr";
// This set has "mi" and "ui" where the Kelmo keys have "MID" and "uid". A constant from the wrong
// set still compiles, since both are string views, but it names another key.
inline constexpr std::string_view MATCH_ID = "mi";
inline constexpr std::string_view USER_ID = "ui";
inline constexpr std::string_view USER_NAME = "un";
inline constexpr std::string_view START_MATCH_TIME = "st";
inline constexpr std::string_view RESULT_DATA = "rd";
inline constexpr std::string_view CMD_ID = "ci";
inline constexpr std::string_view MESSAGE = "msg";
// Both bet limits have the same text in the Kelmo keys, unlike the match and user ids.
inline constexpr std::string_view MIN_BET = "mib";
inline constexpr std::string_view MAX_BET = "mb";
inline constexpr std::string_view IS_DEFAULT_ROOM = "idr";
inline constexpr std::string_view TIME_START_TURNING = "tst";
inline constexpr std::string_view LINE_WIN_LIST = "lwl";
inline constexpr std::string_view TOOL_RESULT = "tr";
inline constexpr std::string_view RATE_OF_WILD = "row";
inline constexpr std::string_view SCATTE_LINES = "scl";
inline constexpr std::string_view TIME_EFFECT = "teff";
inline constexpr std::string_view INFO_FREE_SPIN = "ifs";
// Spelled "ing", although the keys for the mini game's coin, gifts and points begin with "mi".
inline constexpr std::string_view INFO_MINI_GAME = "ing";
inline constexpr std::string_view TYPE = "typ";
inline constexpr std::string_view FREE_SPIN = "fs";
// Four similar keys must be kept apart: "id" for the line, "sbid" for the item, "itx" for the
// item's index and "iid" for the mini game's item.
inline constexpr std::string_view LINE_ID = "id";
inline constexpr std::string_view ITEM_ID = "sbid";
inline constexpr std::string_view WINCOIN = "wcoin";
inline constexpr std::string_view MINI_GAME_COIN = "micoin";
inline constexpr std::string_view MINI_GAME_RATE_GIFTS = "mirg";
// Also the beginning of "migpmx", the key of the maximum, so only a comparison of whole keys
// separates them.
inline constexpr std::string_view MINI_GAME_POINT = "migp";
inline constexpr std::string_view MINI_GAME_POINT_MAX = "migpmx";
inline constexpr std::string_view ITEM_IDX = "itx";
inline constexpr std::string_view MINIGAME_ITEM_ID = "iid";
}  // namespace XarnXengJsonKeys

}  // namespace ZUVI::XARN
