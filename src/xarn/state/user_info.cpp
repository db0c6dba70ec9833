#include "xarn/state/user_info.h"

namespace ZUVI::XARN {

std::string XarnUserInfo::Level() const {
  const std::string text = GetSTRING(XarnKelmoJsonKeys::LEVEL);
  return text.empty() ? std::to_string(GetINT(XarnKelmoJsonKeys::LEVEL)) : text;
}

void XarnUserInfo::Update(const XarnUserStruct& user) {
  if (user.Id != -1) SetUserID(user.Id);
  if (!user.Name.empty()) SetNickName(user.Name);
  for (const XarnVariables& variable : user.UserVariables) Update(variable);
}

void XarnUserInfo::Reset() {
  XarnDicInfo::Reset();
  DicPrivateMessages.clear();
}

}  // namespace ZUVI::XARN
