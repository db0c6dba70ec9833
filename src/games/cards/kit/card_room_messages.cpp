// The card room's message popups and their buttons, and what the room shows while its connection is lost.
#include "games/cards/kit/card_room.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "framework/sound/sound_manager.h"
#include "games/common/host_bridge.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::CARDS {

using namespace XARN;

namespace {

constexpr std::string_view kDisconnectText = "Disconnect/_box/_text";
constexpr char kReconnectWayOutTask[] = "reconnect-way-out";
/// How long the reconnect notice stands alone before it offers a way out.
constexpr double kReconnectWayOutSeconds = 30;

}  // namespace

void CardRoom::ShowPopup(std::string_view name, std::optional<std::string> text) {
  if (text) {
    popups_->Show(name, *text);
  } else {
    popups_->Show(name);
  }
}

// A server's refusal may run on past any popup: it ends in an ellipsis within what the popup shows.
void CardRoom::ShowPopupError(std::string_view text) {
  if (game_->Profile().messageHidesWaiting) popups_->HideWaiting();
  ShowPopup("Error", EscapeTags(Ellipsize(text, XARN::kLongestMessage, "…")));
}

void CardRoom::ShowPopupDisconnect() {
  popups_->HideWaiting();
  if (!disconnectKey_.empty()) SetTextKey(popups_->node(), kDisconnectText, std::exchange(disconnectKey_, {}));
  ShowPopup("Disconnect");
}

void CardRoom::ShowPopupReconnectFail() {
  ShowPopupDisconnect();
  const std::string_view key = game_->Profile().reconnectFailKey;
  if (key.empty()) return;
  Text& text = TextAt(popups_->node(), kDisconnectText);
  disconnectKey_ = text.GetKey();
  text.SetKey(key);
}

void CardRoom::BindPopups() {
  Node& layer = popups_->node();
  const auto close = [this] {
    Click();
    popups_->Close();
  };
  for (const char* name : {"Error", "SpectatorToPlayer", "LevelUp"})
    OnTap(layer, std::string(name) + "/_box/_buttons/_btnOk", this, close);
  for (const char* name : {"NapXu", "BackToDuvEz", "BackToLobby", "RequestStartGame"}) {
    OnTap(layer, std::string(name) + "/_box/_buttons/_btnClose", this, close);
  }
  OnTap(layer, "Disconnect/_box/_buttons/_btnOk", this, [this] { LeaveDisconnected(); });
  OnTap(layer, "Reconnect/_box/_btnLeave", this, [this] { LeaveDisconnected(); });
  OnTap(layer, "LoginOtherSession/_box/_buttons/_btnOk", this, [this] { LeaveForOtherSession(); });
  OnTap(layer, "NapXu/_box/_buttons/_btnOk", this, [this] {
    Click();
    GAMES::HostBridge::LeaveForTopUp();
    popups_->Close();
  });
  OnTap(layer, "BackToDuvEz/_box/_buttons/_btnOk", this, [this] {
    Click();
    GAMES::HostBridge::LeaveGame(game_->Profile().host);
    popups_->HideAll();
    popups_->ShowWaiting();
  });
  OnTap(layer, "BackToLobby/_box/_buttons/_btnOk", this, [this] { AcceptBackToLobby(); });
  OnTap(layer, "RequestStartGame/_box/_buttons/_btnOk", this, [this] {
    Click();
    XarnRoomManager::Instance().RequestStartGameAutoConfirm();
    popups_->Close();
  });
  // Beside the box of a popup that allows it, the dim layer behind it takes the tap and closes it.
  if (game_->Profile().closedByTapBeside.empty()) return;
  for (GAMES::GamePopupLayer* popups : {popups_.get(), &node().At<GAMES::GamePopupLayer>("CardPopups")}) {
    OnTap(popups->node(), "_dim", this, [this, popups] {
      const std::span<const std::string_view> closable = game_->Profile().closedByTapBeside;
      if (std::ranges::find(closable, popups->Top()) != closable.end()) popups->Close();
    });
  }
}

void CardRoom::AcceptBackToLobby() {
  Click();
  Node& popup = popups_->node().At("BackToLobby");
  if (popup.At<Toggle>("_box/_options/_togNow").IsOn()) {
    JoinLobby();
  } else if (popup.At<Toggle>("_box/_options/_togAfter").IsOn()) {
    // The match may have ended while the question was open: then its end has come, and the player leaves now.
    if (endGame_ || !game_->InMatch()) {
      JoinLobby();
    } else {
      backToLobbyWhenFinish_ = true;
    }
  }
  popups_->Close();
}

void CardRoom::LeaveDisconnected() {
  Click();
  GAMES::HostBridge::CallDisconecHandle();
}

void CardRoom::LeaveForOtherSession() {
  Click();
  GAMES::HostBridge::LeaveGame(game_->Profile().host);
  popups_->Close();
}

void CardRoom::ShowReconnectWayOut(bool shown) {
  reconnectWayOut_ = shown;
  Node& box = popups_->node().At("Reconnect/_box");
  SetVisible(box, "_btnLeave", shown);
  SetVisible(box, "_unreachable", shown);
}

void CardRoom::OnConnectionLost() {
  if (resumeRefused_) return;
  if (!isDisconnect_) game_->OnConnectionLost();
  isDisconnect_ = true;
  if (popups_->IsShown("Reconnect")) return;
  ShowReconnectWayOut(false);
  ShowPopup("Reconnect");
  // A server that does not come back would keep the player waiting for ever: after a while he may leave, and the
  // attempts go on behind the notice until he does. The player reads the wait, so it counts the clock.
  Stop(kReconnectWayOutTask);
  Start(
      [](CardRoom* room) -> Task {
        co_await RealSeconds(kReconnectWayOutSeconds);
        if (room->isDisconnect_ && room->popups_->IsShown("Reconnect")) room->ShowReconnectWayOut(true);
      }(this),
      kReconnectWayOutTask);
}

void CardRoom::OnConnectionBack() {
  Stop(kReconnectWayOutTask);
  ShowReconnectWayOut(false);
  if (popups_->IsShown("Reconnect")) popups_->Close();
  // A lobby's request (quick play, a new table, a chair) that went down with the link has no answer to come: the
  // player may ask again. At a table the resumed match closes the wait.
  if (!std::exchange(isDisconnect_, false)) return;
  if (userInLobby_) popups_->HideWaiting();
  // So has a start: the owner may ask again.
  startAsked_ = false;
}

}  // namespace ZUVI::CARDS
