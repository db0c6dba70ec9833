// The master server's room lists, notices, popups and chat.
#include "base/log.h"
#include "base/text.h"
#include "net/config/object_info_config.h"
#include "net/game_callback.h"
#include "net/master_server_manager.h"
#include "net/modules/modules.h"
#include "net/room_manager.h"
#include "net/wire/ids.h"

namespace ZUVI {
namespace {

using namespace wire::master;

MasterServerManager& Master() { return MasterServerManager::Instance(); }

/// Raises a notice only when its text can be read: a damaged or random message is never shown as one.
void NoticeIfReadable(std::uint32_t type, const std::string& info) {
  if (const std::optional<std::string> text = ReadableText(info))
    return Master().onNoticeSystemCallback.Emit(type, *text);
  Log::Warn("A notice of the master server that is no readable text was dropped");
}

/// The body must be one or more whole entries.
template <class Entry>
bool ReadEntries(const MessageBase& message, std::vector<Entry>& entries) {
  // Cleared first, so a refused body leaves an empty list and not the entries of the last answer.
  entries.clear();
  // For entries of n bytes, a body of 3n passes this test, while 3n + 1 and an empty body fail it
  // before anything is decoded.
  return !message.Data.empty() && message.Data.size() % wire::kSize<Entry> == 0 &&
         wire::ListFromBytes(message.Data, entries);
}

void onGetListRoomHandler(const MessageBase& message) {
  constexpr std::size_t kHead = wire::kSize<MSG_GP_SR_GetRoomStruct>;
  auto& rooms = RoomManager::Instance();
  // The old rooms go first, so after an answer that fails the listeners get false together with an
  // empty list.
  rooms.ComRoomInfos.clear();
  // The size must be known before subspan skips the head, as an offset beyond the end of the body
  // is undefined.
  if (message.Header.HandleCode == kRoomsFound && message.Data.size() >= kHead) {
    // The result is not tested here, because the signal below goes by the list itself. A body of
    // just the head gives no rooms and so emits false.
    wire::ListFromBytes(message.Data.subspan(kHead), rooms.ComRoomInfos);
  }
  rooms.onGetListRoomCallback.Emit(!rooms.ComRoomInfos.empty());
}

void onGetRoom2DHandler(const MessageBase& message) {
  auto& rooms = RoomManager::Instance();
  // Emptied even when the answer is good. Both kinds of answer raise the same signal, so true with
  // an empty list means that the rooms are in RoomInfo2D.
  rooms.ComRoomInfos.clear();
  const auto room = wire::FromExactBytes<MSG_GP_ReceiveGetRoom2D>(message.Data);
  const bool found = room && message.Header.HandleCode == kRoomsFound;
  // A failed answer leaves the previous view in place, so RoomInfo2D is to be read only after the
  // signal gave true.
  if (found) rooms.RoomInfo2D = *room;
  rooms.onGetListRoomCallback.Emit(found);
}

}  // namespace

BaseModule RoomListModule() {
  BaseModule module(kRoomList.main, "RoomList");
  module.On(kKindList.sub, [](const MessageBase& message) {
    auto& rooms = RoomManager::Instance();
    // The argument is evaluated before the signal goes out, so listeners already find the new list
    // in the manager. The game list below works the same way.
    rooms.onGetListKindCallback.Emit(ReadEntries(message, rooms.RoomsKind));
  });
  module.On(kGameList.sub, [](const MessageBase& message) {
    auto& rooms = RoomManager::Instance();
    rooms.onGetListGameCallback.Emit(ReadEntries(message, rooms.RoomsName));
  });
  // Both forms of the room list have the same head and entries, so they share one handler.
  module.On(kRawRoomList.sub, onGetListRoomHandler);
  module.On(kRoomList.sub, onGetListRoomHandler);
  module.On(kRoom2D.sub, onGetRoom2DHandler);
  return module;
}

BaseModule UserOnlineModule() {
  BaseModule module(kOnlineCount.main, "UserOnline");
  module.OnExact<ONLINEUSERSCOUNT>(kOnlineCount.sub, [](const auto& online) {
    Master().countUserOnline = online.uiLogonPeopCount;
    // Under another scene root the count is only stored, so a screen that opens later has to read
    // countUserOnline and not wait for the signal.
    if (SceneRoot().name() == "NewLobby") Master().onGetCountUserOnline.Emit(online.uiLogonPeopCount);
  });
  return module;
}

BaseModule AletInfoModule() {
  BaseModule module(kOldNotice.main, "AletInfo");
  // Sub id 1 brings the same record as the id of the old notice, and is treated alike.
  for (const int sub : {kOldNotice.sub, 1}) {
    module.OnExact<MSG_GP_S_Old_Alet_Info>(
        sub, [](const auto& notice) { NoticeIfReadable(notice.typeAlert, notice.infoAlert.str()); });
  }
  return module;
}

BaseModule AlertInfoModule() {
  BaseModule module(kNotice.main, "AlertInfo");
  // The record differs from that of the old notice, but the type and text take the same way
  // through NoticeIfReadable.
  module.OnExact<MSG_GP_S_Alet_Info_Game>(
      kNotice.sub, [](const auto& notice) { NoticeIfReadable(notice.typeAlert, notice.infoAlert.str()); });
  return module;
}

BaseModule ShowPopupMasterModule() {
  BaseModule module(kShowPopup.main, "ShowPopupMasterModule");
  module.On(kShowPopup.sub, [](const MessageBase& message) {
    const auto popup = wire::FromBytes<CMD_S_ShowPopupMaster>(message.Data);
    // The text is only tested here: the popup goes out as it was decoded, not with the text that
    // ReadableText returns. A body that does not decode also ends in the warning below.
    if (popup && ReadableText(popup->MessageToShow.str())) return Master().onMasterShowPopup.Emit(*popup);
    Log::Warn("A popup of the master server that is no readable text was dropped");
  });
  return module;
}

BaseModule ChatLobbyModule() {
  BaseModule module(kChat.main, "ChatLobby");
  module.On(kChat.sub, [](const MessageBase& message) {
    if (const auto line = wire::FromBytes<CMD_S_ChatLobby>(message.Data)) Master().onReceiveChatLobby.Emit(*line);
  });
  return module;
}

BaseModule CommonNotifyPopupModule() {
  BaseModule module(wire::kNotifyPopup.main, "CommonNotifyPopupModule");
  module.On(wire::kNotifyPopup.sub, [](const MessageBase& message) {
    const auto notice = wire::FromBytes<CMD_S_CommonNotifyPopup>(message.Data);
    // Both servers register this module, so a popup from the game server is raised on the master
    // server's manager too.
    if (notice && !notice->NotifyInfo.empty()) Master().onNotifyPopup.Emit(notice->NotifyInfo);
  });
  module.On(wire::kUserReceiveAward.sub, [](const MessageBase& message) {
    const auto awards = wire::FromBytes<CMD_S_UserReceiveAward>(message.Data);
    // Awards go to the game's sink and not to a signal of the manager. An empty list is dropped.
    if (awards && !awards->Awards.empty()) Service<IGameCallback>().dealUserReceiveAwardCommon(*awards);
  });
  return module;
}

BaseModule ConfigModule() {
  BaseModule module(10000, "Config");
  // The sub id alone decides the record type and the table that takes it, so the two must be
  // changed together.
  module.OnExact<UnitConfigInfo>(1, [](const auto& info) { ObjectInfoConfig::Instance().units.Add(info); });
  module.OnExact<StructureConfigInfo>(2, [](const auto& info) { ObjectInfoConfig::Instance().structures.Add(info); });
  module.OnExact<MapConfigInfo>(3, [](const auto& info) { ObjectInfoConfig::Instance().maps.Add(info); });
  module.OnExact<BulletConfigInfo>(4, [](const auto& info) { ObjectInfoConfig::Instance().bullets.Add(info); });
  return module;
}

}  // namespace ZUVI
