/*
 * Puts checks in front of one user's variable bag: coins out of range are dropped and names are
 * bounded before they are stored. The variables of a user record pass through the same checks one
 * by one.
 */
#include "xarn/state/user_info.h"

#include "base/log.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::XARN {

std::string XarnUserInfo::Level() const {
  const std::string text = GetSTRING(XarnKelmoJsonKeys::LEVEL);
  // The level may be stored as text or as a number: the integer 12 gives "12", and a missing level
  // gives "0".
  return text.empty() ? std::to_string(GetINT(XarnKelmoJsonKeys::LEVEL)) : text;
}

void XarnUserInfo::Update(const XarnUserStruct& user) {
  if (user.Id != -1) SetUserID(user.Id);
  if (!user.Name.empty()) SetNickName(BoundName(user.Name));
  for (const XarnVariables& variable : user.UserVariables) Update(variable);
}

void XarnUserInfo::Update(const XarnVariables& variable) {
  if (variable.n == XarnKelmoJsonKeys::COIN) {
    const std::optional<std::int64_t> coins = json::FromValue<std::int64_t>(variable.v);
    if (!coins || !AmountFits(*coins)) {
      return Log::Warn("Dropped the coins of user {}: {} is below zero or past {}", UserID(),
                       json::SerializeValue(variable.v), kMostAmount);
    }
  }
  if ((variable.n == XarnKelmoJsonKeys::NICK_NAME || variable.n == XarnKelmoJsonKeys::FULL_NAME) &&
      variable.v.is_string()) {
    // Works on a copy, as the variable is const. A name that is not a string goes on unchanged to
    // the base class, which checks its type.
    XarnVariables bounded = variable;
    bounded.v = BoundName(variable.v.as_string());
    return XarnDicInfo::Update(bounded);
  }
  XarnDicInfo::Update(variable);
}

void XarnUserInfo::Reset() {
  XarnDicInfo::Reset();
  DicPrivateMessages.clear();
}

}  // namespace ZUVI::XARN
