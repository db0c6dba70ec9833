/*
 * Runs an invitation as a chain of actions. Show stores a callback for the sign-in and fetches the
 * invitation's text; LoginFace then either starts the sign-in, whose callback raises Invite, or
 * raises Invite directly. Invite opens the provider's dialog, and the number of people chosen
 * there comes back through OnResuilt to claim the reward. The login model's callback is state
 * shared with the sign-in, so it is set and cleared with care along the way.
 */
#include "lobby/social/friends/friends_invite.h"

#include <algorithm>

#include "account/login_model.h"
#include "base/coin_text.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "net/web/web_call.h"
#include "net/web/web_service.h"
#include "platform/social_network.h"

namespace ZUVI {
namespace {

struct InviteTitleFacebook_Data {
  std::string Message{};
  std::vector<std::string> Filters{};
};
BOOST_DESCRIBE_STRUCT(InviteTitleFacebook_Data, (), (Message, Filters))

}  // namespace

void FriendsFaceInviteFriendModel::ReadInvite(std::string_view text) {
  // Clearing first means that an unreadable answer leaves no text behind, and Invite then falls
  // back to the translated one.
  ResetAll();
  if (text.empty()) return;
  const auto document = json::ParseValue(text);
  // The pointer refers into the parsed document, which therefore has to stay alive until ReadInto
  // is done.
  const json::Value* data = document && document->is_object() ? json::Find(*document, "Data") : nullptr;
  InviteTitleFacebook_Data invite;
  if (!data || !json::ReadInto(*data, invite)) return;
  messageServer = invite.Message;
  // The filters "a", "b", "a" become "a", "b".
  for (const std::string& filter : invite.Filters)
    if (std::ranges::find(listFilter, filter) == listFilter.end()) listFilter.push_back(filter);
}

void FriendsFaceInviteFriendView::PlayEffectCoinEffect(const VipObtainAwardItemDetail& award) {
  if (award.Value == 0) return;
  ShowNotify(Tr("key_invite_reward", GoldToStringWithComma(award.Value)));
}

FriendsFaceInviteFriendController::FriendsFaceInviteFriendController() {
  AddEvent(KeyAction::FriendsFaceInviteFriend_Invite, &FriendsFaceInviteFriendController::Invite);
  AddEvent(KeyAction::FriendsFaceInviteFriend_OnResuilt, [this](const Args& args) {
    if (const auto friends = args.Get<int>(0)) ClaimReward(*friends);
  });
  AddEvent(KeyAction::FriendsFaceInviteFriend_Show, [this] {
    // Should the social network's sign-in come first, the dialog opens once it has gone through.
    if (LoginModel* login = GetModule<LoginModel>())
      login->callbackLoginOK = [](const Args&) { Notify(KeyAction::FriendsFaceInviteFriend_Invite); };
    WebService::Instance().GetInviteTitleFacebook().WhenDone(this, [this](const WebCall& call) {
      if (call.error().empty()) model_.ReadInvite(call.text());
      // Sent after a failed call too: the text is optional, the sign-in step is not.
      Notify(KeyAction::FriendsFaceInviteFriend_LoginFace);
    });
  });
  AddEvent(KeyAction::FriendsFaceInviteFriend_Hide, [] {
    if (LoginModel* login = GetModule<LoginModel>()) login->callbackLoginOK = {};
  });
  AddEvent(KeyAction::FriendsFaceInviteFriend_LoginFace, [] {
    // The callback stays in place on this path, since it is what resumes the invitation after the
    // sign-in.
    if (!Service<SocialNetwork>().IsLoggedIn()) return Notify(KeyAction::Login_TapLoginFace);
    // Already signed in, so the callback is dropped; left there, a later sign-in would open the
    // dialog unasked.
    if (LoginModel* login = GetModule<LoginModel>()) login->callbackLoginOK = {};
    Notify(KeyAction::FriendsFaceInviteFriend_Invite);
  });
}

FriendsFaceInviteFriendView& FriendsFaceInviteFriendController::view() {
  // Made on first use and then kept, so each award goes through the same element.
  if (!view_) view_ = node().GetOrAdd<FriendsFaceInviteFriendView>();
  return *view_;
}

void FriendsFaceInviteFriendController::Invite() {
  if (model_.messageServer.empty()) model_.messageServer = Tr("key_inviteFace");
  SocialNetwork& social = Service<SocialNetwork>();
  if (!social.IsLoggedIn()) return;
  social.AppRequest(
      this, model_.messageServer, "", "",
      [](const AppRequestResult& result) {
        if (!result.error.empty()) return ShowNotify(Tr("key_error_open_game_slot"));
        // A cancelled dialog or one without recipients claims nothing.
        if (result.cancelled || result.to.empty()) return;
        // Only the count travels on: three recipients send 3.
        Notify(KeyAction::FriendsFaceInviteFriend_OnResuilt, static_cast<int>(result.to.size()));
      },
      model_.listFilter);
}

void FriendsFaceInviteFriendController::ClaimReward(int friends) {
  WebService::Instance()
      .GetRewardFriendRequest(std::to_string(friends))
      .Then<std::vector<VipObtainedData>>(this, [this](const auto& answer) {
        // The server may have paid an answer that was lost: the coins are asked again whatever it says.
        Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        // An error with Result 0 is told as a network failure; any other Result but 1 shows the
        // server's own message.
        if (!answer.error.empty() && answer.Result == 0) return ShowNotify(Tr("key_popup_err_network"));
        if (answer.Result != 1) return ShowNotify(answer.Message);
        // Only awards of Type 0 are passed to the view; the others in the answer bring up no
        // notice here.
        for (const VipObtainedData& data : answer.Data)
          for (const VipObtainAwardItemDetail& award : data.Award)
            if (award.Type == 0) view().PlayEffectCoinEffect(award);
      });
}

}  // namespace ZUVI
