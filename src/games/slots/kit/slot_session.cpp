/*
 * Subscribes to the adapter's event hubs while its component is enabled and re-emits what it hears
 * as the session's own signals, with some values reordered or filtered on the way. Requests go out
 * through Send and SendBody; the answer watch around them is separate, and callers start and stop
 * it. The flags `late_`, `relogging_`, `elsewhere_` and `loggedOutElsewhere_` carry state from one
 * event to a later one, so the order in which they are set and cleared matters.
 */
#include "games/slots/kit/slot_session.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "framework/language/language_manager.h"
#include "games/common/host_bridge.h"
#include "net/author_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::SLOTS {

void SlotSession::DroppedPastBounds(int cmd, const std::string& record) {
  Log::Warn("Dropped game command {} whose coins are below zero or past {}: {}", cmd, XARN::kMostAmount,
            Ellipsize(record, XARN::kLongestMessage, "…"));
}

using namespace XARN;

namespace {

// IsWatching in the header asks for this task by the literal "answer", so the two must change
// together.
constexpr char kAnswerTask[] = "answer";
constexpr char kReloginTask[] = "relogin";

}  // namespace

bool SlotSession::Send(int cmd, const json::Value& parameters, const json::Object& extra) {
  if (options_.checkBeforeSending && !XarnBaseServer::Instance().IsConnect()) {
    onDisconnected.Emit();
    return false;
  }
  const bool sent = SendGameRequest(cmd, parameters, extra);
  // Handed over after each attempt, whatever `sent` says, so a request that did not go out still
  // leaves a callback that can raise `onDisconnected`.
  GAMES::HostBridge::SetTimerCallDisConnect([this] { onDisconnected.Emit(); });
  return sent;
}

bool SlotSession::SendBody(const json::Value& parameters, const json::Object& extra) {
  const bool sent = SendGameBody(parameters, extra);
  GAMES::HostBridge::SetTimerCallDisConnect([this] { onDisconnected.Emit(); });
  return sent;
}

// `roomId_` is the room last named by a join or a room variables event, and -1 before either.
void SlotSession::SendChat(const std::string& text) { XarnMessageUtils::SendPublicMessage(roomId_, text); }

void SlotSession::LeaveForOtherSession() {
  // Cleared before leaving, so that a logout which LeaveGame brings about goes on to the host in
  // the logout handler instead of waiting for a dialog already answered.
  elsewhere_ = false;
  if (std::exchange(loggedOutElsewhere_, false)) return GAMES::HostBridge::CallBackDuvEz();
  GAMES::HostBridge::LeaveGame(options_.host);
}

void SlotSession::WatchAnswer() {
  // One watch runs at a time: a new one restarts the count. With `answerSeconds` at 0 the old
  // watch still ends and none begins.
  Stop(kAnswerTask);
  late_ = false;
  if (options_.answerSeconds <= 0) return;
  After(
      options_.answerSeconds,
      [this] {
        // Set before the signal, so that a listener asking IsLate already gets true.
        late_ = true;
        onDisconnected.Emit();
      },
      kAnswerTask);
}

void SlotSession::StopWatch() {
  Stop(kAnswerTask);
  // The exchange stands first in the condition so that `late_` is cleared even where the option is
  // off.
  if (std::exchange(late_, false) && options_.lateAnswerHidesPopup) onLateAnswer.Emit();
}

std::int64_t SlotSession::Coins() const { return XarnUserManager::Instance().Me().Coin(); }
bool SlotSession::IsLoggedIn() const { return XarnAuthorManager::Instance().LoginUserId != 0; }
std::string SlotSession::NickName() const { return XarnUserManager::Instance().Me().NickName(); }
bool SlotSession::SendsFirstInfo() const {
  return XarnBaseServer::Instance().CurrentSocketType() != XarnSocketType::Offline;
}

// Each Connect names `this` as its owner, which is what Unsubscribe in OnDisabled goes by; a new
// subscription must do the same.
void SlotSession::OnEnabled() {
  XarnRoomManager::Instance();
  auto& details = XarnDetailsEventListener::Instance();
  details.onLogoutSuccess.Connect(this, [this] {
    onLoggedOut.Emit();
    // After a login elsewhere the dialog leads out, once the player has read it.
    if (elsewhere_) {
      // Remembered so that LeaveForOtherSession goes straight to the host without asking for a
      // second logout.
      loggedOutElsewhere_ = true;
      return;
    }
    GAMES::HostBridge::CallBackDuvEz();
  });
  details.onLoginSuccess.Connect(this, [this] {
    onLoggedIn.Emit();
    // Only a login sent by Relogin raises this second signal, and once; any other login raises
    // `onLoggedIn` alone.
    if (std::exchange(relogging_, false)) onRelogged.Emit();
  });
  // Without this, a later login by other means would pass for the session's own.
  details.onLoginFail.Connect(this, [this](int, const std::string&) { relogging_ = false; });
  details.onUserLeaveRoom.Connect(this, [this](int, std::int64_t user) {
    // The event also tells of other players leaving, hence the test of the id.
    if (options_.exitOnRoomLeave && user == XarnAuthorManager::Instance().LoginUserId) {
      GAMES::HostBridge::CallBackDuvEz();
    }
  });
  details.onJoinRoomSuccess.Connect(this, [this](int room, std::int64_t) { roomId_ = room; });
  details.onRoomVariablesUpdate.Connect(this, [this](int room) { roomId_ = room; });
  details.onUserVariablesUpdateMe.Connect(this, [this] { onCoins.Emit(Coins()); });
  details.onReceivedPublicMessage.Connect(
      this, [this](const std::string& text, const std::string& sender, int) { onChat.Emit(sender, text); });

  auto& universal = XarnUniversalEventListener::Instance();
  universal.onGameErrorListener.Connect(this, [this](int, const std::string& text) { onError.Emit(text); });
  universal.onBroadcastListener.Connect(this, [this](const std::vector<XarnBroadCastDataDetails>& lines) {
    for (const XarnBroadCastDataDetails& line : lines) onBroadcast.Emit(line.msg);
  });
  // The machine says why before it goes: the host's way back would take the notice with the scene.
  universal.onUserLoginOtherSession.Connect(this, [this] {
    // Set before the host policy runs, since that may log out, and the logout handler must find
    // the flag to keep the dialog up.
    elsewhere_ = true;
    XarnPingManager::Instance().StopCheckPing();
    GAMES::HostBridge::LoggedInElsewhere(options_.host);
    onOtherSession.Emit();
  });

  auto& slot = XarnSlotUniversalEventListener::Instance();
  slot.onHuBetEachGameConfigInfo.Connect(this,
                                         [this](const std::vector<std::int64_t>& bets) { onJackpotBets.Emit(bets); });
  slot.onHuGameInfo.Connect(this, [this](const std::vector<std::int64_t>& amounts) {
    // On a list that does not fit, nothing is emitted, so listeners keep the amounts they had.
    const auto tiers = GAMES::ByTier(amounts, options_.jackpotOrder);
    if (!tiers) return Log::Warn("Dropped a list of {} jackpots: four were expected", amounts.size());
    onJackpots.Emit(*tiers);
  });
  // The event puts major before minor, and the signal swaps them: 10, 300, 20, 4000 goes out as
  // 10, 20, 300, 4000.
  slot.onJackpotInfo.Connect(this, [this](std::int64_t mini, std::int64_t major, std::int64_t minor,
                                          std::int64_t grand) { onJackpotInfo.Emit({mini, minor, major, grand}); });
  slot.onWinHuInfo.Connect(this, [this](std::int64_t coin) { onJackpotWon.Emit(coin); });
  slot.onCMDUpdateMatchId.Connect(this, [this](std::int64_t id) { onMatchId.Emit(id); });

  XarnExtensionEventListener::Instance().onOtherEXTENSION.Connect(this, [](const XarnMessageBase& message) {
    Log::Info("Dropped an extension answer that no slot machine reads ({} bytes)", message.Data.size());
  });
  XarnPingManager::Instance().onWaitPongTimeout.Connect(this, [this] { Lost(); });
  // The login goes out on the next frame, away from the socket's own report.
  XarnBaseServer::Instance().onConnect.Connect(this, [this](bool opened) {
    if (opened && options_.reloginAs) After(0, [this] { Relogin(); }, kReloginTask);
  });
}

void SlotSession::Relogin() {
  // Tested again because this runs a frame after the socket opened, and SetOptions may have
  // changed the option since.
  if (!options_.reloginAs) return;
  XarnGameTypeManager::Instance().CurrentGameType = *options_.reloginAs;
  Log::Info("The connection is back: logging in to {} again", NameOf(*options_.reloginAs));
  // Set before the login is sent, so that its answer finds the flag however soon it comes.
  relogging_ = true;
  if (!options_.reloginWithLanguageName) return XarnAuthorManager::Instance().Login(AuthorManager::Instance().Username);
  const XarnWebService& portal = XarnWebService::Instance();
  XarnAuthorManager::Instance().Login(std::string(kZoneName), AuthorManager::Instance().Username, "", portal.UserId,
                                      portal.FlashVars, "", static_cast<int>(*options_.reloginAs),
                                      std::string(NameOf(LanguageManager::Instance().CurrentType())));
}

void SlotSession::OnDisabled() { Unsubscribe(this); }

void SlotSession::Lost() {
  // A machine that logs in again lets the watchdog go on trying to reconnect.
  if (!options_.reloginAs) XarnPingManager::Instance().StopCheckPing();
  // One outage can raise this more than once, as the answer watch and the send callbacks emit it
  // too; listeners must bear repeats.
  onDisconnected.Emit();
}

ZUVI_SCRIPT(SlotSession)

}  // namespace ZUVI::SLOTS
