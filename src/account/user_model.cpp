/*
 * Holds the signed-in player's full and base records in one world service, and copies the values
 * they share across at each `UpdateData`, so that a reader of either sees the same coins and
 * level. An answer's figures are let in by the order in which it was asked for, not by when it
 * arrives. The login flag lives apart, in the session: clearing a record leaves it as it is, while
 * `ResetAll` drops both.
 */
#include "account/user_model.h"

#include "base/coin_text.h"
#include "base/digest.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "net/config/game_config.h"
#include "session/session.h"

namespace ZUVI {
namespace {

/// The data that every `UserModel` shares, for as long as the world lasts.
struct UserData {
  JsonUserInfoFullDetail full;
  JSONGetUserBaseInfoData base;
  /// The request whose figures are shown.
  std::uint64_t figuresAsked = 0;

  /// Whether a record asked for at `asked` may set the figures.
  bool Newer(std::uint64_t asked) {
    // An equal number passes. With 7 on show, an answer asked for at 5 is refused and 7 stays,
    // while one asked for at 9 is taken and raises the mark to 9.
    if (asked < figuresAsked) {
      Log::Info("An older answer's coins are left out: the screen shows a newer one's");
      return false;
    }
    figuresAsked = asked;
    return true;
  }
};

UserData& Shared() { return Service<UserData>(); }

}  // namespace

bool UserModel::isLoggedIn() const { return Session::Instance().isLoggedIn; }
void UserModel::setLoggedIn(bool loggedIn) { Session::Instance().isLoggedIn = loggedIn; }

const JsonUserInfoFullDetail& UserModel::dataFull() const { return Shared().full; }
const JSONGetUserBaseInfoData& UserModel::dataBase() const { return Shared().base; }

void UserModel::UpdateData(JsonUserInfoFullDetail data, std::uint64_t asked) {
  UserData& shared = Shared();
  // A late answer loses just these three figures; its name, guild and other fields still replace
  // the record. They have to be put into `data` before the move below overwrites the ones on show.
  if (!shared.Newer(asked)) {
    data.Coin = shared.full.Coin;
    data.Level = shared.full.Level;
    data.TotalExp = shared.full.TotalExp;
  }
  shared.full = std::move(data);
  shared.base.Gold = shared.full.Coin;
  shared.base.Level = shared.full.Level;
  shared.base.Experience = static_cast<std::int64_t>(shared.full.TotalExp);
  shared.base.IsReceiveDailyBonus = shared.full.IsReceiveDailyBonus;
  // An id of 0, as in an empty record, means that nobody is signed in. A positive id does not set
  // the flag.
  if (shared.full.UserId <= 0) setLoggedIn(false);
}

void UserModel::UpdateData(JSONGetUserBaseInfoData data, std::uint64_t asked) {
  UserData& shared = Shared();
  if (!shared.Newer(asked)) {
    data.Gold = shared.base.Gold;
    data.Level = shared.base.Level;
    data.Experience = shared.base.Experience;
  }
  shared.base = std::move(data);
  shared.full.Coin = shared.base.Gold;
  shared.full.Level = shared.base.Level;
  shared.full.TotalExp = static_cast<double>(shared.base.Experience);
  shared.full.IsReceiveDailyBonus = shared.base.IsReceiveDailyBonus;
  shared.full.Avatar = shared.base.AvatarUrl;
  shared.full.AvatarCheckSum = shared.base.AvatarCheckSum;
  // An account that can still be linked to a social network may not log out: it would be lost.
  GameConfig::Instance().AllowLogOut = !shared.base.Link;
}

void UserModel::UpdateDisplayInfo(const std::string& displayName, const std::string& country, int age, bool gender) {
  UserData& shared = Shared();
  shared.full.DisplayName = displayName;
  shared.full.Age = age;
  shared.full.Gender = gender;
  shared.base.Country = country;
}

void UserModel::AdoptAvatar(const std::string& link) {
  UserData& shared = Shared();
  // Changing the full record is enough, since `Avatar` and `AvatarChecksum` look there first. The
  // next base record replaces both values.
  shared.full.Avatar = link;
  shared.full.AvatarCheckSum = MD5String(link);
}

void UserModel::ClearDataServer() { Shared().full = {}; }
void UserModel::ClearBaseData() { Shared().base = {}; }

void UserModel::ResetAll() {
  setLoggedIn(false);
  // Otherwise the next account would be measured against the last one: with 7 left here, an answer
  // asked for at 3 would lose its coins.
  Shared().figuresAsked = 0;
  ClearDataServer();
  ClearBaseData();
}

void UserModel::SetSpriteAvatar(Picture picture) {
  // The copy comes first, because the move below may leave `picture` empty.
  avatar_ = picture;
  DuvEz::Instance().SetData("my_avatar", std::move(picture));
}

const std::string& UserModel::Avatar() const {
  return dataFull().Avatar.empty() ? dataBase().AvatarUrl : dataFull().Avatar;
}

const std::string& UserModel::AvatarChecksum() const {
  return dataFull().AvatarCheckSum.empty() ? dataBase().AvatarCheckSum : dataFull().AvatarCheckSum;
}

std::int64_t UserModel::Coin() const { return CoinsWithinBound(dataFull().Coin).value_or(0); }

std::string UserModel::Gender() const { return Tr(dataFull().Gender ? "key_female" : "key_male"); }

}  // namespace ZUVI
