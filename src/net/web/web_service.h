// Every API of the portal's web service. What an answer's data holds is known to the feature that calls it.
#pragma once

#include "net/web/base_web_service.h"

namespace ZUVI {

// The account, friend and slot methods share one shape: a format with numbered places, a list of
// values whose first is the API's name, and a `WebCall` that is returned at once, before the
// answer. They do not check their arguments. The caller picks the type of the data when it reads
// the answer, so a change of type shows up there and not here.
class WebService : public BaseWebService {
 public:
  // Callers share this one object, and with it the `Token` that `LoginApi` empties.
  static WebService& Instance();

  // Account, session and profile.
  /// Ends the old session's token and ticket. `password` is the digest, or the one that quick play handed out.
  WebCall LoginApi(const WebValue& userName, const WebValue& password);
  // The push token, push id and ads id are added from the config; the caller brings only the
  // provider and its token.
  WebCall LoginOpenProviderMobile(const WebValue& provider, const WebValue& accessToken);
  // Takes the same two arguments as the login above, so calling one in place of the other compiles
  // and sends a different request.
  WebCall LinkAccountPlayNow(const WebValue& provider, const WebValue& accessToken);
  // Four arguments of one type: the compiler does not notice a display name and a password that
  // have changed places.
  WebCall RegisterApi(const WebValue& userName, const WebValue& displayName, const WebValue& password,
                      const WebValue& captcha);
  // The provider's id for the user comes before the provider's name, while the login and link
  // calls take the provider first.
  WebCall RegisterOpenProviderMobile(const WebValue& displayName, const WebValue& providerUserId,
                                     const WebValue& provider, const WebValue& email, const WebValue& accessToken);
  // Needs neither a user name nor a password, only the name to show.
  WebCall RegisterInstantPlay(const WebValue& displayName);
  // The arguments stand in the order of `RegisterApi`, but there is no captcha.
  WebCall ChangeInstanceUserInfo(const WebValue& userName, const WebValue& displayName, const WebValue& password);
  // For the name a player logs in with, sent as `username`.
  WebCall CheckNickName(const WebValue& userName);
  // For the name that others see, sent as `displayname`.
  WebCall CheckDisplayName(const WebValue& displayName);
  // Asks the service only; what the client keeps of the session has to be ended separately.
  WebCall LogOut();
  // The picture is asked for at 180 by 105, so a screen that shows it at another size has to scale
  // it.
  WebCall CreateCaptcha();
  WebCall GetUserBaseInfo();
  WebCall GetUserInfoFull();
  // For the player whose id is given; `GetUserBaseInfo` and `GetUserInfoFull` take no id.
  WebCall GetUserInfoViaId(const WebValue& userId);
  WebCall GetLinkAvatar(const WebValue& userId);
  WebCall GetUserProfileForUpdate();
  // `gender` is the only argument that is not a `WebValue`; it is turned into text with the others
  // before it goes into the header.
  WebCall UpdateUserProfile(const WebValue& displayName, const WebValue& country, const WebValue& age, bool gender,
                            const WebValue& captcha);
  // Nine arguments of one type, so a swapped pair compiles. The captcha stands third, between the
  // birth date and the address, and not last as in `UpdateUserProfile`.
  WebCall RequestUpdateFullDataMainUser(const WebValue& fullName, const WebValue& birthDate, const WebValue& captcha,
                                        const WebValue& address, const WebValue& identityCardNumber,
                                        const WebValue& cardDate, const WebValue& cardPlace, const WebValue& phone,
                                        const WebValue& privateEmail);
  WebCall GetPhone();
  WebCall ChangePhone(const WebValue& phone);
  WebCall GetCMND();
  WebCall ChangeCMND(const WebValue& number);
  WebCall GetEmail();
  WebCall ChangeEmail(const WebValue& email);
  WebCall GetListCountry();
  // The caller keeps count of the pages; nothing here remembers which one was asked for last.
  WebCall GetListHistoryCoin(const WebValue& pageNumber, const WebValue& pageSize);
  // Takes no page, as it asks for a fixed first page of 100.
  WebCall GetOfflineMessage();
  // The id is 64 bits wide; keeping it in an `int` on the way here would cut a large one.
  WebCall GetOfflineMessageDetail(std::int64_t messageId);

  // Start-up.
  /// `ConfigFetch` makes this call and reads its answer.
  WebCall GetConfigServer();
  WebCall GetResourceConfig3D();
  WebCall GetListSupportLanguage();
  WebCall GetListSlotGameInfo();
  WebCall GetListCardGameInfo();
  WebCall GetAdsProvider();
  WebCall GetFlashVar();
  // Differs from `GetFlashVar` in naming the game that the answer is for.
  WebCall GetFlashVarGameViaGameId(const WebValue& gameId);
  WebCall GetGameInfo();
  WebCall GetXarnGameInfo();
  WebCall GetCannotLockFish();
  WebCall GetContextFishTraceData();

  // Lobby, shop, rewards and events.
  WebCall GetShop(int checkEvent);
  WebCall BuyItem(int itemId, int quantity);
  WebCall GetVIPInfo();
  WebCall InitCreditTrans(const WebValue& packageName);
  WebCall CreditGoogleV2(const WebValue& packageName, const WebValue& productId, const WebValue& purchaseToken);
  WebCall GetGetGoogleIapInfos();
  WebCall GetListChargeCardInfo();
  WebCall ChargeCard(const WebValue& cardType, const WebValue& pinCode, const WebValue& serial,
                     const WebValue& captcha);
  WebCall GetExChangeCardInfo();
  WebCall ExchangeCard(const WebValue& cardType, const WebValue& amount);
  WebCall GetTopExchangeCard(const WebValue& pageNumber, const WebValue& pageSize);
  WebCall GetSmsListInfos();
  WebCall GetSmsLogApi(const WebValue& paymentId);
  WebCall GetRemainVideoAds(const WebValue& channel, int location);
  WebCall GetRewardVideoAds(int channel, int location);
  WebCall GetInfoOfUserBonusDailyDay();
  WebCall BonusDailyDay();
  WebCall GetDailyRewardCheckTime();
  WebCall GetDailyRewardGet();
  WebCall GetGoldenHoursGetInfo(bool reset, int addedSeconds);
  WebCall GetGoldenHoursReceive();
  WebCall GetEventVipObtainReceive();
  WebCall GetEventInfos();
  WebCall GetEventInfoDetail(const WebValue& eventId);
  WebCall GetXepHangSuKien();
  WebCall GetMiniGameInfo(const WebValue& articleId, const WebValue& articleType);
  WebCall GetMiniGameIcon(int articleType);
  WebCall GetEventBannerInfo();
  WebCall GetEventBannerInfoDetail(const WebValue& key);
  WebCall GetEventAllEvent();
  WebCall GetEventAllEventReceive(int itemId);
  WebCall GetEventBoxTop();
  WebCall GetEventDailyBonusGetList();
  WebCall GetEventDailyBonusReceive(int id, int type, const WebValue& userName);
  WebCall GetEventDailyMissionUserInfo();
  WebCall GetEventDailyMissionReceive(int type);
  WebCall SendScreenshotToWS(const WebValue& fileName, const WebValue& fileData);
  WebCall SendDailyMissionScreenshotComplete();
  WebCall GetEventAchievementUserinfo();
  WebCall GetEventAchievementReceive(int id, int star, const WebValue& userName);
  WebCall GetEventReachLevelUserInfo();
  WebCall GetEventReachLevelReceive(std::int64_t code);
  WebCall GetRewardEventGiftCode(const WebValue& giftCode, const WebValue& captcha);
  WebCall GetSlotInfo_Jackpot();
  WebCall GetLogJackPot();
  WebCall GetItemUserGetInfo();
  WebCall UserActiveItem(int itemId, const WebValue& displayName);
  WebCall GetUserBossInfo();
  WebCall GetMiniBossAward();
  WebCall GetRewardMiniBoss(int rewardId, const WebValue& rewardSign);
  WebCall CardSpinGetUserWin();
  WebCall CardSpinDoSpin();
  WebCall CardSpinGetItemRemain();
  WebCall CardSpinGetItems();
  WebCall CardSpinGetUserDetail();
  WebCall GetRewardTutorial(int gameId, int tutorialId, bool skipped);
  WebCall GetTutorialStat(int gameId);
  WebCall GetGuideInfos();
  WebCall GetUsersOnlineApi(const WebValue& pageNumber, const WebValue& pageSize);
  WebCall GetForumLink();
  WebCall GetBangHoiLink();
  WebCall GetLinkHappy();
  WebCall GetLinkFastHappy();
  WebCall GetLinkUnhappy();
  WebCall GetOutsideChargeIcon();

  // Friends, achievements and lists.
  WebCall GetListMyFriends(const WebValue& pageIndex, const WebValue& pageSize);
  WebCall DeleteFriend(const WebValue& friendId);
  WebCall SendRequestFriend(const WebValue& userId);
  WebCall AcceptFriends(const WebValue& senderId, const WebValue& acceptStatus);
  // Paged like `GetListMyFriends`, with the index first and the size second.
  WebCall GetInviteFriendsOrAss(const WebValue& pageIndex, const WebValue& pageSize);
  WebCall GetUserInfoViaName(const WebValue& search);
  WebCall GetRewardFriendRequest(const WebValue& quantity);
  WebCall GetInviteTitleFacebook();
  WebCall GetInfoOfUser();
  WebCall EventAchievementFeatured();
  // The same list as `EventAchievementFeatured`, for the player given.
  WebCall EventAchievementFeaturedVia(const WebValue& userId);
  WebCall EventAchievementSummary();
  WebCall EventAchievementUserInfoFillter(const WebValue& type, const WebValue& gameId);
  // The player comes last, after the two filters, so the first two arguments match those of the
  // call above.
  WebCall EventAchievementUserInfoFillterVia(const WebValue& type, const WebValue& gameId, const WebValue& userId);
  WebCall GetListBannerLobby();
  // For the lobby, which gives neither a count nor a type; `Jackpot2GetAllTop` takes both and goes
  // by the slot route.
  WebCall Jackpot2GetAllTopLobby();
  WebCall GetLocalPush();

  // Slots and jackpots, whose links have a tail of their own.
  WebCall LuckySpinGetUserInfo();
  // The match id is 64 bits wide here, while the tickets of the jackpot calls are plain `int`.
  WebCall LuckySpinSpining(const WebValue& chosenItem, std::int64_t matchId);
  // Takes no page: it asks for the first 100 entries.
  WebCall GetListHistorySpin();
  WebCall GetTopUserInMonth();
  WebCall GetTopUserRecent();
  WebCall Jackpot2GetAllCoin();
  // Two plain integers, the count first and the type second; swapped, they still compile.
  WebCall Jackpot2GetAllTop(int top, int type);
  WebCall Jackpot2CountTicket();
  // The flash vars are sent as the caller gives them and are not read from `AuthorManager`, so the
  // caller must bring the ones that hold now.
  WebCall Jackpot2UpdateJackpotType(int ticket, int jackpotType, const WebValue& flashVars);
  // The index of the card comes between the ticket and the type, so the first two arguments of
  // `Jackpot2UpdateJackpotType` do not carry over.
  WebCall Jackpot2OpenCard(int ticket, int index, int jackpotType, const WebValue& flashVars);
};

}  // namespace ZUVI
