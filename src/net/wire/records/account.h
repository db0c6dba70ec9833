// Master-server records of login, registration and the password change.
#pragma once

#include "net/wire/fields.h"

namespace ZUVI {

/// The login with the ticket that the web login handed out.
struct MSG_GP_S_LogonByFlashVars {
  wire::Text<500> szFlashvar{};
  wire::Text<64> szName{};
  wire::Text<100> szMD5Pass{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_LogonByFlashVars, (), (szFlashvar, szName, szMD5Pass))

struct MSG_GP_S_LogonByNameStruct {
  static constexpr auto kLayout = wire::Layout::Packed;
  std::uint32_t uRoomVer = 0;
  wire::Text<64> szName{};
  wire::Text<128> TML_SN{};
  wire::Text<66> szMD5Pass{};
  wire::Text<50> szMathineCode{};
  wire::Text<24> szCPUID{};
  wire::Text<24> szHardID{};
  wire::Text<64> szIDcardNo{};
  wire::Text<8> szMobileVCode{};
  std::int32_t gsqPs = 0;
  std::int32_t iUserID = 0;
  wire::Text<128> szIMEI{};
  std::uint8_t byPlatfromID = 0;
  std::int32_t iOpenProviderID = 0;
  wire::Text<256> szOpenUserID{};
  wire::Text<10> szVersion{};
  std::uint8_t iAppID = 0;
  wire::Text<20> szDeviceVersion{};
  wire::Text<50> szDeviceModel{};
  std::array<std::uint8_t, 6> reserved{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_LogonByNameStruct, (),
                      (uRoomVer, szName, TML_SN, szMD5Pass, szMathineCode, szCPUID, szHardID, szIDcardNo, szMobileVCode,
                       gsqPs, iUserID, szIMEI, byPlatfromID, iOpenProviderID, szOpenUserID, szVersion, iAppID,
                       szDeviceVersion, szDeviceModel, reserved))

/// The answer to an accepted login. The room logon presents `szMD5Pass` as its credential.
struct MSG_GP_UserInfo {
  std::int32_t dwUserID = 0;
  std::int32_t dwGamePower = 0;
  std::int32_t dwMasterPower = 0;
  std::int32_t dwMobile = 0;
  std::int32_t dwAccID = 0;
  std::uint32_t dwLastLogonIP = 0;
  std::uint32_t dwNowLogonIP = 0;
  std::uint32_t bLogoID = 0;
  std::uint8_t bBoy = 0;
  wire::Text<61> szName{};
  wire::Text<128> TML_SN{};
  wire::Text<50> szMD5Pass{};
  wire::Text<32> nickName{};
  std::int64_t i64Money = 0;
  std::int64_t i64Bank = 0;
  std::int32_t dwFascination = 0;
  wire::Text<128> szSignDescr{};
  wire::Text<20> szRealName{};
  wire::Text<36> szIDCardNo{};
  wire::Text<50> szMobileNo{};
  wire::Text<20> szQQNum{};
  wire::Text<50> szAdrNation{};
  wire::Text<50> szAdrProvince{};
  wire::Text<50> szAdrCity{};
  wire::Text<10> szZipCode{};  ///< Carries the server code.
  wire::Text<50> szEmail{};
  wire::Text<128> szAddress{};
  wire::Text<20> szSchooling{};
  wire::Text<128> szHomePage{};
  wire::Text<20> szTelNo{};
  wire::Text<50> szMSNID{};
  std::int32_t dwTimeIsMoney = 0;
  std::int32_t iVipTime = 0;
  std::int32_t iDoublePointTime = 0;
  std::int32_t iProtectTime = 0;
  bool bLoginBulletin = false;
  std::int32_t iLockMathine = 0;
  std::int32_t iBindMobile = 0;
  std::int32_t iAddFriendType = 0;
  wire::Text<256> szFullNameInfo{};
  wire::Text<500> szTokenWebservice{};  ///< Replaces the web service's token unless it is empty.
  std::int32_t iTimeOutToken = 0;
  wire::Text<20> szCMND{};
  std::uint8_t bEditCMND = 0;
  std::uint8_t bEditEmail = 0;
  std::uint8_t bTempForReadingLevel1 = 0;
  std::uint8_t bTempForReadingLevel2 = 0;
  std::int32_t iLevel = 0;
  std::int64_t iExperence = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_UserInfo, (),
                      (dwUserID, dwGamePower, dwMasterPower, dwMobile, dwAccID, dwLastLogonIP, dwNowLogonIP, bLogoID,
                       bBoy, szName, TML_SN, szMD5Pass, nickName, i64Money, i64Bank, dwFascination, szSignDescr,
                       szRealName, szIDCardNo, szMobileNo, szQQNum, szAdrNation, szAdrProvince, szAdrCity, szZipCode,
                       szEmail, szAddress, szSchooling, szHomePage, szTelNo, szMSNID, dwTimeIsMoney, iVipTime,
                       iDoublePointTime, iProtectTime, bLoginBulletin, iLockMathine, iBindMobile, iAddFriendType,
                       szFullNameInfo, szTokenWebservice, iTimeOutToken, szCMND, bEditCMND, bEditEmail,
                       bTempForReadingLevel1, bTempForReadingLevel2, iLevel, iExperence))

/// The answer to a registration.
struct MSG_GP_S_Register {
  wire::Text<64> szHardID{};
  wire::Text<64> szName{};
  wire::Text<64> szPswd{};
  std::uint32_t LogonTimes = 0;
  std::uint32_t Capchar = 0;
  wire::Text<256> IMEI{};
  std::uint8_t byPlatformID = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Register, (), (szHardID, szName, szPswd, LogonTimes, Capchar, IMEI, byPlatformID))

/// Asks for a captcha number, and carries it back.
struct MSG_GP_S_Register_Capchar {
  std::uint32_t Capchar = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Register_Capchar, (), (Capchar))

/// Asks whether a name or a password is acceptable, and carries the answer back.
struct MSG_GP_S_Register_True_User {
  wire::Text<20> userName{};
  wire::Text<20> passWord{};
  wire::Text<256> info{};
  std::int32_t checkType = 0;
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Register_True_User, (), (userName, passWord, info, checkType))

struct MSG_GP_S_Register_With_Nickname {
  wire::Text<64> szHardID{};
  wire::Text<64> szName{};
  wire::Text<64> szPswd{};
  wire::Text<64> szNickname{};
  std::uint32_t LogonTimes = 0;
  std::uint32_t Capchar = 0;
  wire::Text<256> IMEI{};
  std::uint8_t byPlatformID = 0;
  wire::Text<10> szVersion{};
  std::uint8_t iAppID = 0;
  wire::Text<20> szDeviceVersion{};
  wire::Text<50> szDeviceModel{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_Register_With_Nickname, (),
                      (szHardID, szName, szPswd, szNickname, LogonTimes, Capchar, IMEI, byPlatformID, szVersion, iAppID,
                       szDeviceVersion, szDeviceModel))

struct MSG_GP_S_ChPassword {
  std::uint32_t dwUserID = 0;
  wire::Text<24> szHardID{};
  wire::Text<80> szMD5OldPass{};
  wire::Text<80> szMD5NewPass{};
};
BOOST_DESCRIBE_STRUCT(MSG_GP_S_ChPassword, (), (dwUserID, szHardID, szMD5OldPass, szMD5NewPass))

}  // namespace ZUVI
