// Feeds frames to the adapter, one to a line. A crash or a logged error is a finding.
#include <cstdlib>

#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "xarn/connection/module_manager.h"
#include "xarn/xarn.h"

namespace {

using namespace ZUVI;
using namespace ZUVI::XARN;

/// The router reads parameters only for those who listen.
void ListenToEverything(const Object* owner) {
  const auto listen = [owner](auto&... events) { (events.Connect(owner, [] {}), ...); };
  auto& cards = XarnCardUniversalEventListener::Instance();
  auto& slots = XarnSlotUniversalEventListener::Instance();
  listen(slots.onGameData, cards.onMidGameDataRazOvur, cards.onMidGameDataTienLen, cards.onMidGameDataVarOzi,
         cards.onMidGameDataLieng, cards.onMidGameDataPhom, cards.onMidGameDataXiTo, cards.onPokerMatchResultInfo,
         cards.onCMDStartGameFromDealer, cards.onEmoticonReceived, cards.onInvitationReceived,
         cards.onConfirmInvitation, cards.onUpdateRoomConfigs, cards.onNotifyUserLevelUp);
  cards.onGroupList.Connect(owner, [](const auto& content) { content.ListGroupData(); });
  cards.onGetAllUserLobby.Connect(owner, [](const auto& content) { content.ListUsers(); });
  cards.onUserLevelTimeLine.Connect(owner, [](const auto& content) { content.ListLevelTimeLine(); });
  XarnDetailsEventListener::Instance().onUserVariablesUpdateMe.Connect(owner, [] {
    XarnUserManager::Instance().Me().Coin();
    XarnUserManager::Instance().Me().Level();
  });
  XarnGameEventManager::Instance().On<XarnMathResultInfoContent>(9, owner, [](const auto& result) { result.rdData(); });
  // Leaving the game in the middle of an event empties the tables under the handler's feet.
  XarnDetailsEventListener::Instance().onJoinRoomSuccess.Connect(owner, [](int room, std::int64_t) {
    if (room == 0) XarnRoomManager::Instance().Reset();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Log::SetConsoleLevel(Log::Level::Error);
  const Log::Listener errors([](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) std::abort();
  });
  const World world;
  const Object owner;
  XarnInitManager::Initialize();
  ListenToEverything(&owner);
  for (const std::string& frame : Split(AsText({data, size}), '\n')) {
    XarnModuleManager::Instance().OnMessage(frame, XarnSocketType::WS);
    XarnModuleManager::Instance().OnMessage(frame, XarnSocketType::Raw);
  }
  return 0;
}
