/*
 * Keeps a table of users by id, and beside it a separate copy for the one who is logged in. System
 * events reach the two handlers connected in the constructor, which read them into records, change
 * the stored state and then emit to XarnDetailsEventListener. SetMe gives the copy its id, by
 * which later updates recognise it. The requests only send commands through XarnBaseServer and
 * change nothing held here.
 */
#include "xarn/state/user_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "xarn/connection/server.h"
#include "xarn/events.h"
#include "xarn/game_utils.h"
#include "xarn/protocol/bounds.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::XARN {

XarnUserManager::XarnUserManager() {
  auto& system = XarnSystemEventListener::Instance();
  system.onReceivedPrivateMessage.Connect(this, &XarnUserManager::OnReceivedPrivateMessage);
  system.onUserVariablesUpdate.Connect(this, &XarnUserManager::OnUserVariablesUpdate);
}

XarnUserInfo* XarnUserManager::GetUser(std::int64_t uid) {
  // A find rather than operator[], which would add an empty user for every unknown id that is
  // asked about.
  const auto found = users_.find(uid);
  return found == users_.end() ? nullptr : &found->second;
}

void XarnUserManager::Reset() {
  users_.clear();
  me_.Reset();
}

void XarnUserManager::UpdateUser(const XarnUserInfo& user) {
  // The index adds a user not seen before, so an update also serves as the first word of someone.
  users_[user.UserID()].Update(user);
  // The copy does not follow the table by itself: without this second update Me() would go on
  // showing the old values.
  if (user.UserID() == me_.UserID()) me_.Update(user);
}

void XarnUserManager::UpdateUser(const XarnUserStruct& user) {
  users_[user.Id].Update(user);
  if (user.Id == me_.UserID()) me_.Update(user);
}

void XarnUserManager::SetMe(const XarnUserData& data) {
  XarnUserInfo& user = users_[data.uid];
  user.SetUserID(data.uid);
  user.SetNickName(BoundName(data.nn));
  user.SetFullName(BoundName(data.fn));
  // An amount that cannot be read as a 64-bit integer turns into 0 here, before the range check. A
  // readable -5 passes this line, is logged below and is shown as 0.
  const std::int64_t coins = json::FromValue<std::int64_t>(data.c).value_or(0);
  if (!AmountFits(coins))
    Log::Warn("The login gave the coins {}, below zero or past {}: 0 is shown", coins, kMostAmount);
  user.SetCoin(AmountFits(coins) ? coins : 0);
  user.SetLevel(std::to_string(data.lvn));
  user.SetExpScore(data.es);
  user.SetNextExp(data.nEXP);
  user.SetEmotionPath(data.ep);
  user.SetGender(data.gd);
  user.SetUserKind(data.utid);
  user.SetCategoryUser(data.cu);
  user.SetBetCondition(data.bt);
  user.SetPUB_ID(data.puid);
  user.SetTimePlay(data.tp);
  user.SetAwardedCoinTime(data.act);
  user.SetAwardedThresholdTime(data.att);
  // Comes last because it copies the finished table entry, the id included, into the logged-in
  // user.
  me_.Update(user);
}

std::string XarnUserManager::SenderName(const std::string& sender) {
  // Text that is no number gives 0, which is never looked up, so a plain name comes back
  // unchanged. An id without an entry in the table also comes back as the text it was.
  const std::int64_t id = ParseNumber<std::int64_t>(sender).value_or(0);
  const XarnUserInfo* user = id == 0 || id == -1 ? nullptr : GetUser(id);
  return user ? user->NickName() : sender;
}

void XarnUserManager::RequestSendEmoticon(std::int64_t uid, std::string emn) {
  XarnBaseServer::Instance().SendCommand(XarnCommandKey::CMDEmoticon,
                                         json::ToValue(XarnSendEmoticonContent{uid, std::move(emn)}));
}

void XarnUserManager::RequestSendInvitation(const XarnSendInvitationContent& content) {
  XarnBaseServer::Instance().SendCommand(XarnCommandKey::CMDInvite, json::ToValue(content));
}

void XarnUserManager::RequestConfirmInvitation(const XarnSendConfirmInvitationContent& content) {
  XarnBaseServer::Instance().SendCommand(XarnCommandKey::CMDConfirmInvitation, json::ToValue(content));
}

void XarnUserManager::OnReceivedPrivateMessage(const XarnMessageBase& message) {
  const auto line = XarnGameUtils::ReadEvent<XarnOnReceivedPrivateMessageInfo>(message);
  if (!line) return;
  const std::string sender = SenderName(line->u);
  // Stored before the event goes out, so a listener that opens the history already finds this
  // line, under the same name that the event carries.
  AddPrivateMessage(sender, line->m);
  XarnDetailsEventListener::Instance().onReceivedPrivateMessage.Emit(line->m, sender, -1);
}

void XarnUserManager::OnUserVariablesUpdate(const XarnMessageBase& message) {
  const auto update = XarnGameUtils::ReadEvent<XarnOnUserVariablesUpdateInfo>(message);
  if (!update) return;
  // The table changes before either event below, since these carry only the id and a listener has
  // to look the values up.
  UpdateUser(XarnUserStruct{.Id = update->u, .UserVariables = XarnVariables::ReadList(update->vl)});
  auto& details = XarnDetailsEventListener::Instance();
  if (update->u == me_.UserID()) details.onUserVariablesUpdateMe.Emit(update->u);
  details.onUserVariablesUpdate.Emit(update->u);
}

}  // namespace ZUVI::XARN
