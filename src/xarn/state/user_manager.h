// The users that the adapter has heard of, the one who is logged in, and what one user sends to another.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/object.h"
#include "xarn/protocol/extension_records.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/system_records.h"
#include "xarn/shared.h"
#include "xarn/state/user_info.h"

namespace ZUVI::XARN {

class XarnUserManager : public Object, public Shared<XarnUserManager> {
 public:
  XarnUserManager();

  /// Always the same object; empty before the login.
  XarnUserInfo& Me() { return me_; }
  /// Null for an unknown user. Not to be kept: a login or logout empties the table.
  XarnUserInfo* GetUser(std::int64_t uid);
  bool RemoveUser(std::int64_t uid) { return users_.erase(uid) > 0; }
  void Reset();

  /// Each also updates `Me` when it is about the logged-in user.
  void UpdateUser(const XarnUserInfo& user);
  void UpdateUser(const XarnUserStruct& user);
  /// The user of a login answer.
  void SetMe(const XarnUserData& data);
  /// A chat line's sender is a name, or the id of a user whose name this gives.
  std::string SenderName(const std::string& sender);
  void AddPrivateMessage(const std::string& username, std::string msg) {
    me_.AddPrivateMessage(username, std::move(msg));
  }

  void RequestSendEmoticon(std::int64_t uid, std::string emn);
  void RequestSendInvitation(const XarnSendInvitationContent& content);
  void RequestConfirmInvitation(const XarnSendConfirmInvitationContent& content);

 private:
  void OnReceivedPrivateMessage(const XarnMessageBase& message);
  void OnUserVariablesUpdate(const XarnMessageBase& message);

  std::map<std::int64_t, XarnUserInfo> users_;
  XarnUserInfo me_;
};

}  // namespace ZUVI::XARN
