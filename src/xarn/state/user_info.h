// What the adapter knows of one user.
#pragma once

#include <string>

#include "xarn/protocol/positional.h"
#include "xarn/protocol/vocabulary.h"
#include "xarn/state/chat_history.h"
#include "xarn/state/dic_info.h"

namespace ZUVI::XARN {

// Keeps one user's values under JSON keys, next to the private chat lines gathered for that user.
// Each XARN_PROPERTY line ties an accessor name to a value type and a key, and XarnUserManager
// works through the resulting pairs such as UserID() and SetUserID(). Values arrive one by one
// through the setters, or in bulk through the Update overloads.
class XarnUserInfo : public XarnDicInfo {
 public:
  XARN_PROPERTY(UserID, LONG, XarnKelmoJsonKeys::USER_ID)
  XARN_PROPERTY(NickName, STRING, XarnKelmoJsonKeys::NICK_NAME)
  XARN_PROPERTY(FullName, STRING, XarnKelmoJsonKeys::FULL_NAME)
  XARN_PROPERTY(Coin, LONG, XarnKelmoJsonKeys::COIN)
  XARN_PROPERTY(IsActive, BOOL, XarnKelmoJsonKeys::IS_ACTIVE)
  XARN_PROPERTY(EmotionPath, STRING, XarnKelmoJsonKeys::EMOTION_PATH)
  XARN_PROPERTY(Gender, INT, XarnKelmoJsonKeys::GENDER)
  XARN_PROPERTY(ExpScore, LONG, XarnKelmoJsonKeys::EXP_SCORE)
  XARN_PROPERTY(NextExp, INT, XarnKelmoJsonKeys::NEXT_EXP)
  XARN_PROPERTY(UserKind, INT, XarnKelmoJsonKeys::USER_KIND)
  XARN_PROPERTY(PUB_ID, LONG, XarnKelmoJsonKeys::PUB_ID)
  XARN_PROPERTY(CategoryUser, INT, XarnKelmoJsonKeys::CATEGORY_USER)
  XARN_PROPERTY(BetCondition, INT, XarnKelmoJsonKeys::BET_CONDITION)
  XARN_PROPERTY(TimePlay, LONG, XarnKelmoJsonKeys::TIME_PLAY)
  XARN_PROPERTY(AwardedCoinTime, STRING, XarnKelmoJsonKeys::AWARDED_COIN_TIME)
  XARN_PROPERTY(AwardedThresholdTime, STRING, XarnKelmoJsonKeys::AWARDED_THRESHOLD_TIME)
  XARN_PROPERTY(Email, STRING, XarnKelmoJsonKeys::EMAIL)
  XARN_PROPERTY(GameID, INT, XarnKelmoJsonKeys::GAME_ID)
  XARN_PROPERTY(GameName, STRING, XarnKelmoJsonKeys::GAME_NAME)
  XARN_PROPERTY(IsClientMobile, BOOL, XarnKelmoJsonKeys::IS_CLIENT_MOBILE)
  XARN_PROPERTY(FlashVars, STRING, XarnKelmoJsonKeys::FLASH_VARS)
  XARN_PROPERTY(IP, STRING, XarnKelmoJsonKeys::IP)
  XARN_PROPERTY(IsPlayer, BOOL, XarnKelmoJsonKeys::IS_PLAYER)
  XARN_PROPERTY(PositionInTable, INT, XarnKelmoJsonKeys::POSITION_IN_TABLE)
  XARN_PROPERTY(Avatar, STRING, XarnKelmoJsonKeys::AVATAR)
  XARN_PROPERTY(AssociationName, STRING, XarnKelmoJsonKeys::ASSOCIATION_NAME)
  XARN_PROPERTY(AssociationOwner, STRING, XarnKelmoJsonKeys::ASSOCIATION_OWNER)

  /// Servers send it as a text or as a number.
  std::string Level() const;
  // Takes text even for a numeric level: SetMe turns the login's number into a string before it
  // calls this.
  void SetLevel(std::string level) { Set(XarnKelmoJsonKeys::LEVEL, std::move(level)); }

  using XarnDicInfo::Update;
  // Declaring an Update here hides the base's overloads of that name, so the using-declaration
  // above must stay: XarnUserManager passes a whole XarnUserInfo, which neither overload declared
  // here takes.
  void Update(const XarnUserStruct& user);
  /// Coins are shown as the wallet holds them: a figure below zero or past the amounts' bound is dropped and logged.
  void Update(const XarnVariables& variable);
  // XarnUserManager::Reset relies on this to empty the logged-in user in place, because Me() hands
  // out a reference to that one object.
  void Reset() override;

  void AddPrivateMessage(const std::string& username, std::string msg) {
    AddLine(DicPrivateMessages, username, std::move(msg));
  }

  // Filed by the name given to AddPrivateMessage, not by user id. A sender "42" who is not yet
  // known is filed as "42", and under the nickname once the user table has it.
  ChatHistory DicPrivateMessages;
};

}  // namespace ZUVI::XARN
