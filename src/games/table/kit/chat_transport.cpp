#include "games/table/kit/chat_transport.h"

#include "xarn/state/lobby_manager.h"

namespace ZUVI::XARN::TABLE {

void RoomChat::Send(int roomId, const std::string& text) const { XarnMessageUtils::SendPublicMessage(roomId, text); }

}  // namespace ZUVI::XARN::TABLE
