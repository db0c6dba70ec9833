/*
 * Hands a table's chat on to Xarn's request calls. RoomChat addresses the room it is given, while
 * TableChat ignores the room id and sends to kWholeTable.
 */
#include "games/table/kit/chat_transport.h"

#include "xarn/state/lobby_manager.h"
#include "xarn/state/room_manager.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::XARN::TABLE {

void RoomChat::Send(int roomId, const std::string& text) const { XarnMessageUtils::SendPublicMessage(roomId, text); }

void TableChat::Send(int, const std::string& text) const {
  XarnRoomManager::Instance().RequestSendChat(kWholeTable, text);
}

void TableChat::SendEmotion(std::int64_t userId, const std::string& emotion) const {
  XarnUserManager::Instance().RequestSendEmoticon(userId, emotion);
}

}  // namespace ZUVI::XARN::TABLE
