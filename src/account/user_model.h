// The client's picture of the signed-in player. Every instance reads and writes the same data, which outlives scenes;
// only the avatar picture belongs to the instance.
#pragma once

#include <optional>
#include <string>

#include "account/user_records.h"
#include "engine/render/picture.h"
#include "framework/notify/notify.h"

namespace ZUVI {

class UserModel : public IModel {
 public:
  bool isLoggedIn() const;
  void setLoggedIn(bool loggedIn);

  const JsonUserInfoFullDetail& dataFull() const;
  const JSONGetUserBaseInfoData& dataBase() const;
  /// Each keeps the values that both records carry equal; the record asked for last decides. `asked` is the order of
  /// the request that brought it (`WebCall::asked`): a record asked for before the one whose coins are shown keeps
  /// the coins, the level and the experience that are shown, since an answer may overtake an older one.
  void UpdateData(JsonUserInfoFullDetail data, std::uint64_t asked);
  void UpdateData(JSONGetUserBaseInfoData data, std::uint64_t asked);
  /// `gender` true is female.
  void UpdateDisplayInfo(const std::string& displayName, const std::string& country, int age, bool gender);
  /// A newly uploaded avatar. Its picture is kept under its link's digest, so that the old face is not taken from the
  /// cache.
  void AdoptAvatar(const std::string& link);
  void ClearDataServer();
  void ClearBaseData();
  /// Logged out, and both records empty. The avatar picture stays.
  void ResetAll();

  const Picture& SpriteAvatar() const { return avatar_; }
  /// Also where the card and slot games read it.
  void SetSpriteAvatar(Picture picture);

  int UserId() const { return dataFull().UserId; }
  const std::string& DisplayName() const { return dataFull().DisplayName; }
  const std::string& Avatar() const;
  const std::string& AvatarChecksum() const;
  int Level() const { return dataFull().Level; }
  double TotalExp() const { return dataFull().TotalExp; }
  double NextLevelExperience() const { return dataFull().NextLevelExperience; }
  /// Whole coins within the bound that the web service's answers are held to; 0 before any figure came.
  std::int64_t Coin() const;
  int LevelVip() const { return dataFull().Vip.Level; }
  bool IsHaveGuild() const { return dataFull().Guild && !dataFull().Guild->Name.empty(); }
  std::string GuildName() const { return dataFull().Guild ? dataFull().Guild->Name : ""; }
  std::string GuildIconLink() const { return dataFull().Guild ? dataFull().Guild->LinkIcon : ""; }
  /// The language's word for the gender.
  std::string Gender() const;
  std::optional<bool> GenderValue() const { return dataFull().Gender; }
  /// Empty when not given.
  std::string Age() const { return dataFull().Age > 0 ? std::to_string(dataFull().Age) : ""; }
  bool IsReceiveDailyBonus() const { return dataBase().IsReceiveDailyBonus; }
  bool IsEnableGiftCode() const { return dataBase().IsEnableEventGiftCode; }
  bool CanLinkAccount() const { return dataBase().Link; }
  const std::string& Country() const { return dataBase().Country; }

 private:
  Picture avatar_;
};

}  // namespace ZUVI
