// What the adapter knows of one user.
#pragma once

#include <string>

#include "xarn/protocol/positional.h"
#include "xarn/state/chat_history.h"
#include "xarn/state/dic_info.h"

namespace ZUVI::XARN {

class XarnUserInfo : public XarnDicInfo {
 public:
  XARN_PROPERTY(UserID, LONG, "uid")
  XARN_PROPERTY(NickName, STRING, "nn")
  XARN_PROPERTY(FullName, STRING, "fn")
  XARN_PROPERTY(Coin, LONG, "c")
  XARN_PROPERTY(IsActive, BOOL, "isActive")
  XARN_PROPERTY(EmotionPath, STRING, "ep")
  XARN_PROPERTY(Gender, INT, "gd")
  XARN_PROPERTY(ExpScore, LONG, "es")
  XARN_PROPERTY(NextExp, INT, "nEXP")
  XARN_PROPERTY(UserKind, INT, "utid")
  XARN_PROPERTY(PUB_ID, LONG, "puid")
  XARN_PROPERTY(CategoryUser, INT, "cu")
  XARN_PROPERTY(BetCondition, INT, "bt")
  XARN_PROPERTY(TimePlay, LONG, "tp")
  XARN_PROPERTY(AwardedCoinTime, STRING, "act")
  XARN_PROPERTY(AwardedThresholdTime, STRING, "att")
  XARN_PROPERTY(Email, STRING, "em")
  XARN_PROPERTY(GameID, INT, "gid")
  XARN_PROPERTY(GameName, STRING, "gn")
  XARN_PROPERTY(IsClientMobile, BOOL, "icmb")
  XARN_PROPERTY(FlashVars, STRING, "fvar")
  XARN_PROPERTY(IP, STRING, "ip")
  XARN_PROPERTY(IsPlayer, BOOL, "isp")
  XARN_PROPERTY(PositionInTable, INT, "pos")
  XARN_PROPERTY(Avatar, STRING, "ava")
  XARN_PROPERTY(AssociationName, STRING, "an")
  XARN_PROPERTY(AssociationOwner, STRING, "onn")

  /// Servers send it as a text or as a number.
  std::string Level() const;
  void SetLevel(std::string level) { Set("lvn", std::move(level)); }

  using XarnDicInfo::Update;
  void Update(const XarnUserStruct& user);
  void Reset() override;

  ChatHistory DicPrivateMessages;
};

}  // namespace ZUVI::XARN
