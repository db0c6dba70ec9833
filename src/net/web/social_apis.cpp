// The APIs of friends, achievements and lists.
#include "net/web/web_service.h"

namespace ZUVI {

// The page keys begin with a small letter here, unlike the `PageIndex` of `GetListHistorySpin`, so
// the two formats cannot be shared.
WebCall WebService::GetListMyFriends(const WebValue& pageIndex, const WebValue& pageSize) {
  return CallAPI("ApiName={0}&pageIndex={1}&pageSize={2}", {"GetListMyFriends", pageIndex, pageSize});
}

WebCall WebService::DeleteFriend(const WebValue& friendId) {
  return CallAPI("ApiName={0}&FriendID={1}", {"DeleteFriend", friendId});
}

// The key ends in `ID` here but in `Id` in `AcceptFriends`; copying the format from one to the
// other changes the key.
WebCall WebService::SendRequestFriend(const WebValue& userId) {
  return CallAPI("ApiName={0}&UserSendID={1}", {"SendRequestFriend", userId});
}

// `acceptStatus` is passed on without a check, so the caller must bring a value that the API
// knows.
WebCall WebService::AcceptFriends(const WebValue& senderId, const WebValue& acceptStatus) {
  return CallAPI("ApiName={0}&UserSendId={1}&StatusAccept={2}", {"AcceptFriends", senderId, acceptStatus});
}

WebCall WebService::GetInviteFriendsOrAss(const WebValue& pageIndex, const WebValue& pageSize) {
  return CallAPI("ApiName={0}&pageIndex={1}&pageSize={2}", {"GetInviteFriendsOrAss", pageIndex, pageSize});
}

// The search text goes out as `keyword`; a player whose id is known is asked for with
// `GetUserInfoViaId`.
WebCall WebService::GetUserInfoViaName(const WebValue& search) {
  return CallAPI("ApiName={0}&keyword={1}", {"GetUserInfoViaName", search});
}

WebCall WebService::GetRewardFriendRequest(const WebValue& quantity) {
  return CallAPI("ApiName={0}&Quantity={1}", {"GetRewardFriendRequest", quantity});
}

WebCall WebService::GetInviteTitleFacebook() { return CallAPI(APIDefaultFormat, {"GetInviteTitleFacebook"}); }

WebCall WebService::GetInfoOfUser() { return CallAPI(APIDefaultFormat, {"GetInfoOfUser"}); }

WebCall WebService::EventAchievementFeatured() { return CallAPI(APIDefaultFormat, {"EventAchievementFeatured"}); }

// The `Via` calls name the player they are about in `ViewedUserId`; their counterparts without
// `Via` put no player among their values.
WebCall WebService::EventAchievementFeaturedVia(const WebValue& userId) {
  return CallAPI("ApiName={0}&ViewedUserId={1}", {"EventAchievementFeaturedVia", userId});
}

WebCall WebService::EventAchievementSummary() { return CallAPI(APIDefaultFormat, {"EventAchievementSummary"}); }

WebCall WebService::EventAchievementUserInfoFillter(const WebValue& type, const WebValue& gameId) {
  // The key is `Gameid` here and `GameID` in the `Via` variant, so adding a player to this format
  // would not give the other one.
  return CallAPI("ApiName={0}&Type={1}&Gameid={2}", {"EventAchievementUserInfoFillter", type, gameId});
}

WebCall WebService::EventAchievementUserInfoFillterVia(const WebValue& type, const WebValue& gameId,
                                                       const WebValue& userId) {
  return CallAPI("ApiName={0}&Type={1}&GameID={2}&ViewedUserId={3}",
                 {"EventAchievementUserInfoFillterVia", type, gameId, userId});
}

WebCall WebService::GetListBannerLobby() { return CallAPI(APIDefaultFormat, {"GetListBannerLobby"}); }

// Sends the same API name as `Jackpot2GetAllTop`, but through `CallAPI` and with neither `Top` nor
// `Type`. The route and the values tell the two apart, not the name.
WebCall WebService::Jackpot2GetAllTopLobby() { return CallAPI(APIDefaultFormat, {"Jackpot2GetAllTop"}); }

WebCall WebService::GetLocalPush() { return CallAPI(APIDefaultFormat, {"GetLocalPush"}); }

}  // namespace ZUVI
