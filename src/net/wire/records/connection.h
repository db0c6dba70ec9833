// Records that both servers use: the greeting, the language, popups and awards.
#pragma once

#include "net/wire/fields.h"

namespace ZUVI {

/// A server's first message.
struct MSG_S_ConnectSuccess {
  std::uint8_t bMaxVer = 0;
  std::uint8_t bLessVer = 0;
  // Two spare bytes that fill the space up to byte 4. They are described like the other fields, so
  // dropping them would change the record.
  std::array<std::uint8_t, 2> bReserve{};
  std::int64_t i64CheckCode = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_S_ConnectSuccess, (), (bMaxVer, bLessVer, bReserve, i64CheckCode))

/// `keySize` characters of a language code.
struct MSG_GP_S_Change_Language {
  std::uint32_t keySize = 0;
  wire::Text<8> languageKey{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Change_Language, (), (keySize, languageKey))

using MSG_GR_Change_Language = MSG_GP_S_Change_Language;

struct CMD_S_CommonNotifyPopup {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::int32_t Type = 0;
  // Neither string has a fixed capacity, so where MoreInfo begins depends on the length of
  // NotifyInfo, and the struct cannot be copied as raw bytes.
  std::string NotifyInfo{};
  std::string MoreInfo{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_CommonNotifyPopup, (), (Type, NotifyInfo, MoreInfo))

struct AwardElement {
  std::int32_t AwardType = 0;
  std::int32_t AwardValue = 0;
};
BOOST_DESCRIBE_STRUCT(AwardElement, (), (AwardType, AwardValue))

struct CMD_S_UserReceiveAward {
  static constexpr auto kLayout = wire::Layout::Packed;
  // Marks a negative count of awards as an empty list rather than an error.
  static constexpr bool kNegativeCountIsEmpty = true;
  std::vector<AwardElement> Awards{};
};
BOOST_DESCRIBE_STRUCT(CMD_S_UserReceiveAward, (), (Awards))

}  // namespace ZUVI
