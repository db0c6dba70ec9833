// The APIs of the lobby, the shop, rewards and events.
#include "net/web/web_service.h"

namespace ZUVI {

WebCall WebService::GetShop(int checkEvent) { return CallAPI(APIDefaultFormat, {"ShopOnlineGetInfo", checkEvent}); }

WebCall WebService::BuyItem(int itemId, int quantity) {
  return CallAPI("&ApiName={0}&ItemID={1}&Quantity={2}&Type={3}", {"ShopOnlineBuyItem", itemId, quantity, 1});
}

WebCall WebService::GetVIPInfo() { return CallAPI(APIDefaultFormat, {"VipInfoUser"}); }

WebCall WebService::InitCreditTrans(const WebValue& packageName) {
  return CallAPI("ApiName={0}&PackageName={1}", {"InitCreditTrans", packageName});
}

WebCall WebService::CreditGoogleV2(const WebValue& packageName, const WebValue& productId,
                                   const WebValue& purchaseToken) {
  return CallAPI("ApiName={0}&PackageName={1}&ProductID={2}&TokenIAP={3}",
                 {"CreditGoogleV2", packageName, productId, purchaseToken}, {{"TokenIAP", purchaseToken.text}});
}

WebCall WebService::GetGetGoogleIapInfos() { return CallAPI(APIDefaultFormat, {"GetGoogleIAP"}); }

WebCall WebService::GetListChargeCardInfo() { return CallAPI(APIDefaultFormat, {"GetListchargeCard"}); }

WebCall WebService::ChargeCard(const WebValue& cardType, const WebValue& pinCode, const WebValue& serial,
                               const WebValue& captcha) {
  return CallAPI("ApiName={0}&CardType={1}&PinCode={2}&Serial={3}&Captcha={4}&Amount=500000",
                 {"ChargeCard", cardType, pinCode, serial, captcha});
}

WebCall WebService::GetExChangeCardInfo() { return CallAPI(APIDefaultFormat, {"GetExchangeCard"}); }

WebCall WebService::ExchangeCard(const WebValue& cardType, const WebValue& amount) {
  return CallAPI("ApiName={0}&CardType={1}&CardAmount={2}", {"ExchangeCard", cardType, amount});
}

WebCall WebService::GetTopExchangeCard(const WebValue& pageNumber, const WebValue& pageSize) {
  return CallAPI("ApiName={0}&PageNumber={1}&PageSize={2}", {"GetTopExchangeCard", pageNumber, pageSize});
}

WebCall WebService::GetSmsListInfos() { return CallAPI(APIDefaultFormat, {"GetSmsList"}); }

WebCall WebService::GetSmsLogApi(const WebValue& paymentId) {
  return CallAPI("ApiName={0}&SmsPaymentId={1}", {"SmsLogApi", paymentId});
}

WebCall WebService::GetRemainVideoAds(const WebValue& channel, int location) {
  return CallAPI("ApiName={0}&Channel={1}&Location={2}", {"GetRemainVideoAdsByLocation", channel, location});
}

WebCall WebService::GetRewardVideoAds(int channel, int location) {
  return CallAPI("ApiName={0}&Channel={1}&Location={2}", {"GetRewardVideoAdsByLocation", channel, location});
}

WebCall WebService::GetInfoOfUserBonusDailyDay() { return CallAPI(APIDefaultFormat, {"GetInfoOfUserBonusDailyDay"}); }

WebCall WebService::BonusDailyDay() { return CallAPI(APIDefaultFormat, {"BonusDailyDay"}); }

WebCall WebService::GetDailyRewardCheckTime() { return CallAPI(APIDefaultFormat, {"DailyRewardCheckTime"}); }

WebCall WebService::GetDailyRewardGet() { return CallAPI(APIDefaultFormat, {"DailyRewardGet"}); }

WebCall WebService::GetGoldenHoursGetInfo(bool reset, int addedSeconds) {
  return CallAPI("Apiname={0}&NeedReset={1}&AddSeconds={2}", {"EventGoldenHoursUserInfo", reset, addedSeconds});
}

WebCall WebService::GetGoldenHoursReceive() { return CallAPI(APIDefaultFormat, {"EventGoldenHoursReceive"}); }

WebCall WebService::GetEventVipObtainReceive() { return CallAPI(APIDefaultFormat, {"EventLobby"}); }

WebCall WebService::GetEventInfos() { return CallAPI(APIDefaultFormat, {"GetEventInfos"}); }

WebCall WebService::GetEventInfoDetail(const WebValue& eventId) {
  return CallAPI("ApiName={0}&ArticleID={1}", {"GetEventInfoDetail", eventId});
}

WebCall WebService::GetXepHangSuKien() {
  return CallAPI("ApiName={0}&ArticleID={1}&ArticleType=5", {"GetEventInfoDetail", "0"});
}

WebCall WebService::GetMiniGameInfo(const WebValue& articleId, const WebValue& articleType) {
  return CallSigningOnly("ApiName={0}&ArticleId={1}&ArticleType={2}", {"GetEventInfoDetail", articleId, articleType},
                         {"GetEventInfoDetail", articleId});
}

WebCall WebService::GetMiniGameIcon(int articleType) {
  return CallAPI("ApiName={0}&ArticleType={1}", {"GetMiniGameIcon", articleType});
}

WebCall WebService::GetEventBannerInfo() { return CallAPI(APIDefaultFormat, {"GetEventBannerInfo"}); }

WebCall WebService::GetEventBannerInfoDetail(const WebValue& key) {
  return CallAPI("ApiName={0}&Key={1}", {"GetEventBannerInfoDetail", key});
}

WebCall WebService::GetEventAllEvent() { return CallAPI(APIDefaultFormat, {"ShowListAward"}); }

WebCall WebService::GetEventAllEventReceive(int itemId) {
  return CallAPI("ApiName={0}&Id={1}", {"EventAward", itemId});
}

WebCall WebService::GetEventBoxTop() { return CallAPI(APIDefaultFormat, {"EventBoxTop"}); }

WebCall WebService::GetEventDailyBonusGetList() { return CallAPI(APIDefaultFormat, {"EventDailyBonusGetList"}); }

WebCall WebService::GetEventDailyBonusReceive(int id, int type, const WebValue& userName) {
  return CallAPI("ApiName={0}&ID={1}&Type={2}&UserName={3}", {"EventDailyBonusReceive", id, type, userName});
}

WebCall WebService::GetEventDailyMissionUserInfo() { return CallAPI(APIDefaultFormat, {"EventDailyMissionUserInfo"}); }

WebCall WebService::GetEventDailyMissionReceive(int type) {
  return CallAPI("ApiName={0}&Type={1}", {"EventDailyMissionReceive", type});
}

WebCall WebService::SendScreenshotToWS(const WebValue& fileName, const WebValue& fileData) {
  return CallAPI("ApiName={0}&FileName={1}", {"EventDailyMissionShareScreenshot", fileName},
                 {{"DataFile", fileData.text}});
}

WebCall WebService::SendDailyMissionScreenshotComplete() {
  return CallAPI(APIDefaultFormat, {"EventDailyMissionCompleteShare"});
}

WebCall WebService::GetEventAchievementUserinfo() { return CallAPI(APIDefaultFormat, {"EventAchievementUserInfo"}); }

WebCall WebService::GetEventAchievementReceive(int id, int star, const WebValue& userName) {
  return CallAPI("ApiName={0}&ID={1}&Star={2}&UserName={3}", {"EventAchievementReceive", id, star, userName});
}

WebCall WebService::GetEventReachLevelUserInfo() { return CallAPI(APIDefaultFormat, {"EventReachLevelUserInfo"}); }

WebCall WebService::GetEventReachLevelReceive(std::int64_t code) {
  return CallAPI("ApiName={0}&Code={1}", {"EventReachLevelReceive", code});
}

WebCall WebService::GetRewardEventGiftCode(const WebValue& giftCode, const WebValue& captcha) {
  return CallAPI("ApiName={0}&Code={1}&Captcha={2}", {"EventsGiftCode", giftCode, captcha});
}

WebCall WebService::GetSlotInfo_Jackpot() { return CallAPI(APIDefaultFormat, {"GetInfoJackPot"}); }

WebCall WebService::GetLogJackPot() { return CallAPI(APIDefaultFormat, {"GetLogJackPot"}); }

WebCall WebService::GetItemUserGetInfo() { return CallAPI(APIDefaultFormat, {"ItemUserGetInfo"}); }

WebCall WebService::UserActiveItem(int itemId, const WebValue& displayName) {
  return CallAPI("ApiName={0}&ItemID={1}&DisplayName={2}", {"ItemUserActiveItem", itemId, displayName});
}

WebCall WebService::GetUserBossInfo() { return CallAPI(APIDefaultFormat, {"UserBossInfo"}); }

WebCall WebService::GetMiniBossAward() { return CallAPI(APIDefaultFormat, {"MiniBossAward"}); }

WebCall WebService::GetRewardMiniBoss(int rewardId, const WebValue& rewardSign) {
  return CallAPI("Apiname={0}&RewardId={1}&RewardSign={2}", {"RewardMiniBoss", rewardId, rewardSign});
}

WebCall WebService::CardSpinGetUserWin() { return CallAPI(APIDefaultFormat, {"CardSpinGetUserWin"}); }

WebCall WebService::CardSpinDoSpin() { return CallAPI(APIDefaultFormat, {"CardSpinDoSpin"}); }

WebCall WebService::CardSpinGetItemRemain() { return CallAPI(APIDefaultFormat, {"CardSpinGetItemRemain"}); }

WebCall WebService::CardSpinGetItems() { return CallAPI(APIDefaultFormat, {"CardSpinGetItems"}); }

WebCall WebService::CardSpinGetUserDetail() { return CallAPI(APIDefaultFormat, {"CardSpinUserDetail"}); }

WebCall WebService::GetRewardTutorial(int gameId, int tutorialId, bool skipped) {
  return CallAPI("ApiName={0}&gameId={1}&IdTutorial={2}&IsSkip={3}",
                 {"GetRewardTutorial", gameId, tutorialId, skipped});
}

WebCall WebService::GetTutorialStat(int gameId) {
  return CallAPI("ApiName={0}&gameId={1}", {"GetTutorialStat", gameId});
}

WebCall WebService::GetGuideInfos() { return CallAPI(APIDefaultFormat, {"GetGuideInfos"}); }

WebCall WebService::GetUsersOnlineApi(const WebValue& pageNumber, const WebValue& pageSize) {
  return CallAPI("ApiName={0}&PageNumber={1}&PageSize={2}", {"GetUsersOnlineApi", pageNumber, pageSize});
}

WebCall WebService::GetForumLink() { return CallAPI(APIDefaultFormat, {"GetForumLink"}); }

WebCall WebService::GetBangHoiLink() { return CallAPI(APIDefaultFormat, {"GetBangHoiLink"}); }

WebCall WebService::GetLinkHappy() { return CallAPI(APIDefaultFormat, {"GetLinkHappy"}); }

WebCall WebService::GetLinkFastHappy() { return CallAPI(APIDefaultFormat, {"GetLinkFastHappy"}); }

WebCall WebService::GetLinkUnhappy() { return CallAPI(APIDefaultFormat, {"GetLinkUnhappy"}); }

WebCall WebService::GetOutsideChargeIcon() { return CallAPI(APIDefaultFormat, {"GetOutsideChargeIcon"}); }

}  // namespace ZUVI
