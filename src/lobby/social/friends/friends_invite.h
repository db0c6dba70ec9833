// Inviting friends of the social network: the invitation's text from the portal, the provider's app-request dialog
// (after its sign-in when needed), and the reward for the number of people invited.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "framework/notify/controller.h"
#include "framework/notify/element.h"
#include "lobby/reward_records.h"

namespace ZUVI {

class FriendsFaceInviteFriendModel : public IModel {
 public:
  std::string messageServer;
  std::vector<std::string> listFilter;

  /// Reads the invitation's text and its filters, each filter once, in the order they came.
  void ReadInvite(std::string_view text);
  void ResetAll() {
    messageServer.clear();
    listFilter.clear();
  }
};

class FriendsFaceInviteFriendView : public Element {
 public:
  /// Coins that the invitation brought are told; other awards and zero amounts are not.
  void PlayEffectCoinEffect(const VipObtainAwardItemDetail& award);
};

class FriendsFaceInviteFriendController : public Controller {
 public:
  FriendsFaceInviteFriendController();

  const FriendsFaceInviteFriendModel& model() const { return model_; }

 private:
  FriendsFaceInviteFriendView& view();
  void Invite();
  void ClaimReward(int friends);

  FriendsFaceInviteFriendModel model_;
  Ref<FriendsFaceInviteFriendView> view_;
};

}  // namespace ZUVI
