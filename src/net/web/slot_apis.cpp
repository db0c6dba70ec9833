// The APIs of slots and jackpots.
#include "net/web/web_service.h"

namespace ZUVI {

// Names the last argument of `CallSlotAPI` at the call sites, where `!kSignAppId` is plain false.
// The spin calls and the monthly top pass true; the recent top and the `Jackpot2` calls pass
// false.
constexpr bool kSignAppId = true;

WebCall WebService::LuckySpinGetUserInfo() { return CallSlotAPI(APIDefaultFormat, {"getUserInfo"}, kSignAppId); }

WebCall WebService::LuckySpinSpining(const WebValue& chosenItem, std::int64_t matchId) {
  // `LogId` goes out as 0 whatever the spin.
  return CallSlotAPI("ApiName={0}&ItemUserchoice={1}&MatchId={2}&LogId={3}", {"Spin", chosenItem, matchId, 0},
                     kSignAppId);
}

WebCall WebService::GetListHistorySpin() {
  // Asks for page index 0, while `GetOfflineMessage` asks for page 1, so a page number cannot be
  // carried from one to the other.
  return CallSlotAPI("ApiName={0}&PageIndex={1}&PageLenght={2}", {"GetListHistorySpin", 0, 100}, kSignAppId);
}

WebCall WebService::GetTopUserInMonth() { return CallSlotAPI(APIDefaultFormat, {"GetTopUserInMonth"}, kSignAppId); }

WebCall WebService::GetTopUserRecent() { return CallSlotAPI(APIDefaultFormat, {"GetTopUserRecent"}, !kSignAppId); }

WebCall WebService::Jackpot2GetAllCoin() { return CallSlotAPI(APIDefaultFormat, {"Jackpot2GetAllCoin"}, !kSignAppId); }

WebCall WebService::Jackpot2GetAllTop(int top, int type) {
  return CallSlotAPI("ApiName={0}&Top={1}&Type={2}", {"Jackpot2GetAllTop", top, type}, !kSignAppId);
}

WebCall WebService::Jackpot2CountTicket() {
  return CallSlotAPI(APIDefaultFormat, {"Jackpot2CountTicket"}, !kSignAppId);
}

WebCall WebService::Jackpot2UpdateJackpotType(int ticket, int jackpotType, const WebValue& flashVars) {
  return CallSlotAPI("ApiName={0}&TicketID={1}&JackpotType={2}&FlashVar={3}",
                     {"Jackpot2UpdateJackpotType", ticket, jackpotType, flashVars}, !kSignAppId);
}

WebCall WebService::Jackpot2OpenCard(int ticket, int index, int jackpotType, const WebValue& flashVars) {
  // The fixed 0 fills `MatchID` and moves `jackpotType` on to {4}: ticket 7, index 2 and type 1
  // give `TicketID=7&IndexOpen=2&MatchID=0&JackpotType=1`.
  return CallSlotAPI("ApiName={0}&TicketID={1}&IndexOpen={2}&MatchID={3}&JackpotType={4}&FlashVar={5}",
                     {"Jackpot2OpenCard", ticket, index, 0, jackpotType, flashVars}, !kSignAppId);
}

}  // namespace ZUVI
