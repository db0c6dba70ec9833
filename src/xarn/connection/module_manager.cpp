/*
 * Routes a received frame in two steps, by controller id to a module and by request id to a
 * handler in it. The system module raises the matching signal of the system hub, and the extension
 * module passes its frames to the command router. Failures are held at both steps, and the caller
 * still learns how many bytes the frame took.
 */
#include "xarn/connection/module_manager.h"

#include "base/guard.h"
#include "base/handling_time.h"
#include "base/log.h"
#include "xarn/connection/router.h"
#include "xarn/events.h"
#include "xarn/protocol/bounds.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::XARN {
namespace {

XarnBaseModule XarnSystemModule() {
  using Hub = XarnSystemEventListener;
  // Pairs each request id with a pointer to the hub's signal, so a new system event needs only a
  // row here.
  constexpr std::pair<SYSTEM::Event, Signal<XarnMessageBase> Hub::*> kEvents[] = {
      {SYSTEM::On_Rid_Login, &Hub::onLogin},
      {SYSTEM::On_Rid_Logout, &Hub::onLogout},
      {SYSTEM::On_Rid_JoinRoomSuccess, &Hub::onJoinRoomSuccess},
      {SYSTEM::On_Rid_RoomAdded, &Hub::onRoomAdded},
      {SYSTEM::On_Rid_RoomVariablesUpdate, &Hub::onRoomVariablesUpdate},
      {SYSTEM::On_Rid_UserVariablesUpdate, &Hub::onUserVariablesUpdate},
      {SYSTEM::On_Rid_ReceivedLobbyRoomList, &Hub::onReceivedLobbyRoomList},
      {SYSTEM::On_Rid_SpectatorToPlayer, &Hub::onSpectatorToPlayer},
      {SYSTEM::On_Rid_PlayerToSpectator, &Hub::onPlayerToSpectator},
      {SYSTEM::On_Rid_ReceivedPublicMessage, &Hub::onReceivedPublicMessage},
      {SYSTEM::On_Rid_ReceivedPrivateMessage, &Hub::onReceivedPrivateMessage},
      {SYSTEM::On_Rid_UserEnterRoom, &Hub::onUserEnterRoom},
      {SYSTEM::On_Rid_UserLostExitLogout, &Hub::onUserLostExitLogout},
      {SYSTEM::On_Rid_RoomRemoved, &Hub::onRoomRemoved},
      {SYSTEM::On_Rid_UserLeaveRoom, &Hub::onUserLeaveRoom},
      {SYSTEM::On_Rid_RoomOwnerChange, &Hub::onRoomOwnerChange},
      {SYSTEM::On_Rid_LobbyUpdate, &Hub::onLobbyUpdate},
      {SYSTEM::On_Rid_ReceiveReconnectInfo, &Hub::onReconnectInfoResponse},
      {SYSTEM::On_Rid_UpdateRoomData, &Hub::onUpdateRoomData},
  };
  XarnBaseModule module(SYSTEM::Cid_SYSTEM, "XARN.SYSTEM");
  for (const auto& [id, event] : kEvents) {
    // The signal pointer is captured by value, because the table is gone once this function
    // returns. The hub is looked up when a message comes, not while the module is built.
    module.AddEvent(id, [event](const XarnMessageBase& message) { (Hub::Instance().*event).Emit(message); });
  }
  return module;
}

XarnBaseModule XarnExtensionModule() {
  XarnBaseModule module(EXTENSION::Cid_EXTENSION, "XARN.EXTENSION");
  module.AddEvent(EXTENSION::Rid_EXTENSION,
                  [](const XarnMessageBase& message) { XarnGameDataFilterManager::Instance().onEXTENSION(message); });
  return module;
}

}  // namespace

void XarnBaseModule::OnMessage(const XarnMessageBase& message) const {
  const auto event = events_.find(message.RequestId);
  // An id without a handler is no error: it leaves a debug line and the frame still counts as
  // read.
  if (event == events_.end()) return Log::Debug("{} has no event {}", GetMainName(), message.RequestId);
  const Handler handler = event->second;  // It may replace itself.
  Guard("A Xarn frame's handler", [&] { handler(message); });
}

XarnModuleManager::XarnModuleManager() {
  AddModule(XarnSystemModule());
  AddModule(XarnExtensionModule());
}

std::size_t XarnModuleManager::OnMessage(std::string_view frame, XarnSocketType socketType) {
  // Nothing that one frame does, running out of memory included, reaches the socket: the frame is dropped and
  // logged, and the next is read as ever.
  std::size_t used = 0;
  HandlingTime::Measure([&] {
    Guard("A Xarn frame", [&] {
      // A malformed frame leaves `used` at 0, which tells the caller that no length could be read.
      const std::optional<XarnMessageBase> message = ReadFrame(frame, socketType);
      if (!message) return Log::Warn("Dropped a malformed Xarn frame of {} bytes", frame.size());
      // Set before the size check and the handlers, so a frame that is dropped or whose handler
      // throws still reports its full length: with 200 bytes of data, the header plus 200.
      used = HeaderSize(socketType) + message->Data.size();
      if (message->Data.size() > kMostFrameBytes) {
        return Log::Warn("Dropped a Xarn frame of {} bytes: one holds at most {}", message->Data.size(),
                         kMostFrameBytes);
      }
      // A frame for an unregistered controller is passed over without a log line, its bytes
      // counted as taken.
      if (const auto module = modules_.find(message->ControllerId); module != modules_.end()) {
        module->second.OnMessage(*message);
      }
    });
  });
  return used;
}

}  // namespace ZUVI::XARN
