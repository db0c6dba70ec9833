/*
 * Turns the commands inside extension frames into typed events. The constructor fills one table
 * from command name to filter, and a frame is parsed, held to its bounds and then given to its
 * filter. A filter returns false only when the parameters cannot be used, and the dispatcher logs
 * that in one place. The small templates at the top build the common kinds of filter; the rest are
 * written out where a message needs checking, cutting or more than one event.
 */
#include "xarn/connection/router.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "framework/language/tr.h"
#include "xarn/events.h"
#include "xarn/game_commands.h"
#include "xarn/game_utils.h"
#include "xarn/protocol/bounds.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::XARN {
namespace {

using namespace XarnCommandKey;

/// Raises `event` with `value`, if there is one.
template <class Content>
bool Raise(const Signal<Content>& event, const std::optional<Content>& value) {
  if (value) event.Emit(*value);
  return value.has_value();
}

/// Raises `event` with the parameters, which are not even read while nobody listens.
template <class Content>
bool Offer(const Signal<Content>& event, const json::Value& parameters) {
  // No listener counts as success, so a message that no open game wants is not logged as bad.
  return !event.HasListeners() || Raise(event, json::FromValue<Content>(parameters));
}

/// As `Offer`, but a record whose coins `fit` finds past the bounds is dropped whole, and logged; `dropped` is raised
/// for it, since the match has ended even so.
template <class Content, class Fits>
bool OfferWithin(const Signal<Content>& event, const json::Value& parameters, Fits fit, const Signal<>& dropped) {
  // With nobody listening the coins are not checked either, and `dropped` is not raised.
  if (!event.HasListeners()) return true;
  const std::optional<Content> content = json::FromValue<Content>(parameters);
  if (content && !fit(*content)) {
    Log::Warn("Dropped a match result whose coins are past {} either side of zero", kMostAmount);
    dropped.Emit();
    // True although the record was dropped: it has been logged above, and false would log it again
    // as bad parameters.
    return true;
  }
  // A record that cannot be read ends here with false, and `dropped` is not raised for it.
  return Raise(event, content);
}

/// A row's win or loss within the bound either side of zero, the coins that it leaves within the bound.
bool ResultFits(const XarnMathResultInfoContent& result) {
  // One row past the bound fails the whole result, while a result without rows fits.
  return std::ranges::all_of(result.rdData(), [](const XarnMathResultDetail& row) {
    return SignedAmountsFit({row.WIN_COIN, row.USER_BONUS_COIN}) && AmountFits(row.USER_COIN);
  });
}

bool PokerResultFits(const XarnPokerMatchResultInfoContent& result) {
  for (const auto& group : result.rd) {
    for (const XarnPokerMatchResultData& row : group) {
      if (!SignedAmountFits(row.wcoin) || !CoinsFit(row.pots)) return false;
    }
  }
  return true;
}

// The filter keeps a reference to the signal, so the hub must outlive the table. The same holds
// for Member and Bare.
template <class Content>
auto Whole(const Signal<Content>& event) {
  return [&event](const json::Value& parameters, const std::string&) { return Offer(event, parameters); };
}

// Reads a single key of the parameters. Unlike Offer it reads even when nobody listens, so a
// missing key is always reported. The key is kept as a view and must be a constant or a literal.
template <class Content>
auto Member(const Signal<Content>& event, std::string_view key) {
  return [&event, key](const json::Value& parameters, const std::string&) {
    return Raise(event, json::Get<Content>(parameters, key));
  };
}

auto Bare(const Signal<>& event) {
  return [&event](const json::Value&, const std::string&) {
    event.Emit();
    return true;
  };
}

// Content has to be named at the call, as it cannot be deduced from a lambda. The handler gets a
// record that it may change, which lets the broadcast and chat filters correct texts before they
// raise them.
template <class Content, class Handler>
auto Parsed(Handler handler) {
  return [handler](const json::Value& parameters, const std::string&) {
    std::optional<Content> content = json::FromValue<Content>(parameters);
    if (content) handler(*content);
    return content.has_value();
  };
}

}  // namespace

XarnGameDataFilterManager::XarnGameDataFilterManager() {
  AddUniversalFilters();
  AddSlotFilters();
  AddCardFilters();
}

void XarnGameDataFilterManager::onEXTENSION(const XarnMessageBase& message) {
  std::string body = XarnGameUtils::CharArrayToStringUTF8(message.Data);
  auto command = json::Parse<XarnCommand>(body);
  if (!command) return Log::Warn("Dropped an unreadable Xarn command");
  bool cut = false;
  // Works on the parsed parameters in place and sets `cut` when it has shortened something; only
  // then is the text built anew below.
  if (!HoldToBounds(command->p, cut)) {
    return Log::Warn("Dropped the Xarn command \"{}\": a list of more than {} items", command->c, kMostListItems);
  }
  // The games read their records from the text, which then carries the cut texts too.
  if (cut) body = json::SerializeValue(json::Object{{"c", command->c}, {"p", command->p}});
  const auto filter = filters_.find(command->c);
  // A command without a filter is no fault: its listeners get the frame itself, not the parsed
  // command.
  if (filter == filters_.end()) return XarnExtensionEventListener::Instance().onOtherEXTENSION.Emit(message);
  if (!filter->second(command->p, body)) Log::Warn("Dropped the Xarn command \"{}\": bad parameters", command->c);
}

void XarnGameDataFilterManager::AddUniversalFilters() {
  auto& hub = XarnUniversalEventListener::Instance();
  // The answer to a ping carries the same command name as the ping, and it is what the watchdog
  // hears as a pong.
  filters_[CMDPing] = Bare(onPong);
  filters_[CMDUserLoginOtherSession] = Bare(hub.onUserLoginOtherSession);
  // Texts are fixed up once more, because the first pass cannot see characters that came as escapes.
  filters_[CMDError] = Parsed<XarnGameErrorContent>([&hub](const XarnGameErrorContent& error) {
    hub.onGameErrorListener.Emit(error.ec, KhmerUtil::Convert(Ellipsize(error.msg, kLongestMessage, "…")));
  });
  filters_[CMDBroadcast] = Parsed<XarnBroadcastContent>([&hub](XarnBroadcastContent& broadcast) {
    for (XarnBroadCastDataDetails& line : broadcast.bcdt) line.msg = KhmerUtil::Convert(line.msg);
    hub.onBroadcastListener.Emit(broadcast.bcdt);
  });
  filters_[CMDSlotGameResponse] = [](const json::Value& parameters, const std::string& body) {
    // A missing "cmd" means 0, while one that is there but cannot be read as a number gives no
    // value and rejects the message.
    const std::optional<int> cmd = json::Find(parameters, "cmd") ? json::Get<int>(parameters, "cmd") : 0;
    if (!parameters.is_object() || !cmd) return false;
    XarnGameEventManager::Instance().Excute(*cmd, KhmerUtil::Convert(body));
    return true;
  };
}

void XarnGameDataFilterManager::AddSlotFilters() {
  auto& hub = XarnSlotUniversalEventListener::Instance();
  auto& cards = XarnCardUniversalEventListener::Instance();
  filters_[CMDJackpotInfo] = [&hub](const json::Value& parameters, const std::string&) {
    const auto amounts = json::Get<json::Array>(parameters, "jpd");
    if (!amounts) return false;
    const auto pots = XarnJackpotData::From(*amounts);
    // A negative jackpot, or one beyond any real figure, is a fault of the message, never shown.
    if (std::min({pots.Mini, pots.Major, pots.Minor, pots.Grand}) < 0) return false;
    // A pot of exactly kMostAmount still passes. One pot out of range drops all four.
    if (std::max({pots.Mini, pots.Major, pots.Minor, pots.Grand}) > kMostAmount) return false;
    // The order is Mini, Major, Minor, Grand, and listeners must take them so: Major comes before
    // Minor.
    hub.onJackpotInfo.Emit(pots.Mini, pots.Major, pots.Minor, pots.Grand);
    return true;
  };
  filters_[CMDHuBetEachGameConfigInfo] = Member(hub.onHuBetEachGameConfigInfo, "c");
  filters_[CMDHuGameInfo] = Member(hub.onHuGameInfo, "c");
  filters_[CMDWinHuInfo] = Member(hub.onWinHuInfo, "c");
  // These two have a shape for each game, and the open game listens to the one that fits it.
  filters_[CMDGameData] = [&hub, &cards](const json::Value& parameters, const std::string&) {
    // Adds up the failures instead of joining with &&, which would stop at the first one and leave
    // later events unraised. If two of the six shapes fail, the sum is 2 and the result false;
    // events without listeners add 0.
    const auto offer = [&](const auto&... events) { return (int{!Offer(events, parameters)} + ...) == 0; };
    // Kept in a variable so that the slot event is offered first and the card events are offered
    // whatever came of it.
    const bool read = Offer(hub.onGameData, parameters);
    return offer(cards.onMidGameDataRazOvur, cards.onMidGameDataTienLen, cards.onMidGameDataVarOzi,
                 cards.onMidGameDataLieng, cards.onMidGameDataPhom, cards.onMidGameDataXiTo) &&
           read;
  };
  filters_[CMDMatchResultInfo] = [&hub, &cards](const json::Value& parameters, const std::string&) {
    // The slot result has priority: the poker shape is tried only while nobody listens for the
    // slot one. Both report a dropped record through the slot hub's signal.
    return hub.onMathResultInfo.HasListeners()
               ? OfferWithin(hub.onMathResultInfo, parameters, ResultFits, hub.onMathResultDropped)
               : OfferWithin(cards.onPokerMatchResultInfo, parameters, PokerResultFits, hub.onMathResultDropped);
  };
}

void XarnGameDataFilterManager::AddCardFilters() {
  auto& hub = XarnCardUniversalEventListener::Instance();
  filters_[CMDReconnect] = [this, &hub](const json::Value&, const std::string& body) {
    // The data goes out before the notice, so listeners of onReconect can count on it having been
    // delivered. onRestored comes last, and the watchdog passes it on as onReceivePongOK.
    hub.onReceiveReconnectData.Emit(body);
    hub.onReconect.Emit();
    onRestored.Emit();
    return true;
  };
  filters_[CMDStartGameServerAutoFire] = Bare(hub.onCMDStartGameServerAutoFire);
  filters_[CMDStartGameReponseAutoConfirm] = Whole(hub.onCMDStartGameFromDealer);
  filters_[CMDUpdateRoomData] = Member(hub.onUpdateRoomData, XarnKelmoJsonKeys::ROOM_ID);
  filters_[CMDChangeDealerUser] = Member(hub.onChangeDealerUser, XarnKelmoJsonKeys::USER_ID);
  filters_[CMDGroupList] = Whole(hub.onGroupList);
  filters_[CMDGetAllUserLobby] = [&hub](const json::Value& parameters, const std::string&) {
    // The same shortcut as in Offer, written out because the list is cut between reading and
    // raising.
    if (!hub.onGetAllUserLobby.HasListeners()) return true;
    std::optional<XarnGetAllUserLobbyContent> list = json::FromValue<XarnGetAllUserLobbyContent>(parameters);
    if (!list) return false;
    // A lobby's list is cut to what its panel and the invitations show.
    if (list->uifl.size() > kMostLobbyUsers) {
      Log::Warn("Kept {} of a lobby user list of {}", kMostLobbyUsers, list->uifl.size());
      // The first entries are kept, in the order the server sent them.
      list->uifl.resize(kMostLobbyUsers);
    }
    hub.onGetAllUserLobby.Emit(*list);
    return true;
  };
  filters_[CMDUserLevelTimeLine] = Whole(hub.onUserLevelTimeLine);
  filters_[CMDEmoticon] = Whole(hub.onEmoticonReceived);
  filters_[CMDInvite] = Whole(hub.onInvitationReceived);
  filters_[CMDConfirmInvitation] = Whole(hub.onConfirmInvitation);
  filters_[CMDUpdateRoomConfigs] = Whole(hub.onUpdateRoomConfigs);
  filters_[CMDUserLevelUp] = Whole(hub.onNotifyUserLevelUp);
  filters_[CMDReceiveChat] = Parsed<XarnReceiveChatMessageContent>([&hub](XarnReceiveChatMessageContent& line) {
    // Decoded before it is cut, so that the limit applies to the text as shown and no encoded
    // character is split.
    line.cc = Ellipsize(XarnGameUtils::DecodeChatText(line.cc), kLongestChatLine, "…");
    hub.onReceiveChatMessage.Emit(line);
  });
}

}  // namespace ZUVI::XARN
