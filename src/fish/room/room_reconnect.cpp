#include "fish/room/room_reconnect.h"

#include "base/digest.h"
#include "engine/scene/node.h"
#include "fish/bonus/bonus_table.h"
#include "fish/bonus/lat_hinh.h"
#include "fish/bonus/than_tai_floors.h"
#include "fish/bonus/zuvizov_pick.h"
#include "fish/room/arena_layer.h"
#include "fish/room/battle_manager.h"
#include "fish/room/catch_awards.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/idle_exit.h"
#include "framework/language/tr.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "net/author_manager.h"
#include "net/config/game_config.h"
#include "net/game_server_manager.h"
#include "net/master_server_manager.h"
#include "net/room_manager.h"
#include "net/servers.h"

namespace ZUVI {
namespace {

constexpr int kFontSize = 32;

/// The server seats a reconnected player afresh, without the pick rounds of the lost connection: their boards go.
void CloseLostRounds() {
  bool closed = false;
  const auto close = [&](auto* panel) {
    if (panel) panel->node().SetActive(false), closed = true;
  };
  close(ShownPanel<LatHinhManager>());
  close(ShownPanel<BonusGameThanTaiManager>());
  close(ShownPanel<BonusGameZuvIzovManager>());
  if (closed) BonusTable::SuspendIdle(false);
}

}  // namespace

std::uint32_t RoomReconnect::JoinedRoomId() {
  const RoomManager& rooms = RoomManager::Instance();
  return rooms.ComRoomInfos.empty() ? rooms.RoomInfo2D.uRoomID : rooms.ComRoomInfos.front().uRoomID;
}

void RoomReconnect::OnCreated() {
  GameServer& game = GameServer::Instance();
  game.onSocketClose.Connect(this, [this] { Start(); });
  game.onSocketError.Connect(this, [this](const std::string&) { Start(); });
  MasterServerManager::Instance().onMasterConfirmConnect.Connect(this, [this] {
    // Also when the lobby link alone was lost and made again while the room plays on.
    LoginMaster();
    if (waiting_) ConnectGame();
  });
  GameServerManager& rooms = GameServerManager::Instance();
  rooms.onGameConfirmConnect.Connect(this, [this] {
    if (waiting_) GameServerManager::Instance().LoginToListedRoom();
  });
  rooms.onGameLogonCallback.Connect(this, [this](bool success, int, const std::string&) {
    if (waiting_) OnLogon(success);
  });
}

void RoomReconnect::Start() {
  GameTableUI* table = GameTableUI::Instance();
  if (!table || !table->sceneLoaded() || table->leaving()) return;
  if (IdleExit* idle = node().Peek<IdleExit>()) idle->TouchDown();
  GameServer::Instance().IsPing = false;
  if (waiting_) return;  // A close and an error of one loss make one reconnect.
  // Once the room is given up, an attempt still under way that fails starts no new one: the OK leaves.
  if (givenUp_) return;
  waiting_ = true;
  BattleManager::Instance().Rejoining = true;
  waitingDisconnect_ = PopupManager::Instance().CreatePopup_Wating(kGiveUpSeconds, Tr("key_error_and_reconnecting"));
  if (waitingDisconnect_) waitingDisconnect_->onTimeOutCallback.Connect(this, [this] { TimeOut(); });
  // The lobby server is tried until the game server answers again, also after the time-out, until the player's OK
  // leaves the room.
  Every(
      0, kRetrySeconds,
      [this] {
        if (GameServer::Instance().IsPing) return Stop("master");
        const GameConfig& config = GameConfig::Instance();
        // A lobby server that stayed up is not made anew; the game server is tried at once, while the reconnect runs.
        if (MasterServer::Instance().IsConnect()) return ConnectGame();
        MasterServer::Instance().Connect(config.IpName(), config.IpPort());
      },
      "master");
}

void RoomReconnect::LoginMaster() {
  // A new connection to the lobby server knows nobody until the player logs in on it, as the lobby does on each of
  // its own: without that, the lobby that the player goes back to would ask it for rooms in vain.
  AuthorManager& author = AuthorManager::Instance();
  if (!author.FlashVars.empty())
    author.LoginViaFlashVars(author.FlashVars, author.TempUsername, author.TempPassword.master);
}

void RoomReconnect::ConnectGame() {
  if (!waiting_ || IsRunning("game")) return;
  Every(
      0, kRetrySeconds,
      [this] {
        if (!waiting_) return Stop("game");
        GameServer& server = GameServer::Instance();
        if (!server.IsConnect()) server.Connect(server.IP(), server.Port());
      },
      "game");
}

void RoomReconnect::OnLogon(bool success) {
  GameServer::Instance().IsPing = true;
  waiting_ = false;
  BattleManager::Instance().Rejoining = false;
  StopAllTasks();
  PopupManager::Instance().DismissAllPopupImmediately();
  if (!success) return Fail();
  CloseLostRounds();
  rejoined_ = true;
  GameServer::Instance().SendReconectMessage();
}

void RoomReconnect::AskCoins() {
  // The server answers with the room's players and their coins, as after a reconnect.
  ++coinsAsked_;
  GameServer::Instance().SendReconectMessage();
}

void RoomReconnect::Abandon() {
  // Nothing goes out any more, as during the reconnect: the room is left.
  waiting_ = false;
  givenUp_ = true;
  StopAllTasks();
}

void RoomReconnect::TimeOut() {
  // The game server is no longer tried; the lobby server's attempts go on.
  waiting_ = false;
  BattleManager::Instance().Rejoining = false;
  Stop("game");
  givenUp_ = true;
  ShowLost();
}

void RoomReconnect::Fail() {
  waiting_ = false;
  BattleManager::Instance().Rejoining = false;
  StopAllTasks();
  givenUp_ = true;
  ShowLost();
}

void RoomReconnect::ShowLost() {
  PopupManager::Instance().DismissAllPopupImmediately();
  const Ref<Popup> lost = PopupManager::Instance().CreatePopup_OK(Tr("key_network_lost_connect"), kFontSize);
  if (!lost) return;
  lost->onPopupClickOKCallback.Connect(this, [] {
    PopupManager::Instance().DismissAllPopupImmediately();
    if (GameTableUI* table = GameTableUI::Instance()) table->OutRoomWhenDisconnect();
  });
}

void RoomReconnect::HandleListUserWhenReconnect(const InfoPlayersInRoomWhenReconnect& info) {
  GameTableUI* table = GameTableUI::Instance();
  if (!table) return;
  // A list that answers a question for the coins, not a reconnect, only brings each seat's coins up to date: the
  // seats and their guns are as they were.
  if (!rejoined_ && coinsAsked_ > 0) {
    --coinsAsked_;
    if (static_cast<std::uint32_t>(info.RoomID) != JoinedRoomId()) return;
    for (const InfoEachPlayersInRoom& user : info.InfoUsers) {
      const GamePlayer* player = table->getPlayerFromSeatNo(user.SeatNo);
      if (player && player->IsSeated() && player->UserID == user.UserID)
        table->node().Need<CatchAwards>().SetMoney(user.SeatNo, user.CurrentCoin);
    }
    return;
  }
  rejoined_ = false;
  // The room joined, in every view: a list of another room cannot seat anyone here.
  if (info.InfoUsers.empty() || static_cast<std::uint32_t>(info.RoomID) != JoinedRoomId()) return Fail();
  table->RebuildSeats(info.InfoUsers);
  if (ArenaMatch* arena = table->node().Peek<ArenaMatch>()) arena->Resumed();
  if (info.IsSwitchScene >= 1) {
    if (const Ref<Popup> tide = PopupManager::Instance().CreatePopup_OK(Tr("key_ca_tran_is_playing"), kFontSize))
      tide->DismissOnAnyButton();
  }
}

}  // namespace ZUVI
