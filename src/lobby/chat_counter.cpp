/*
 * Keeps the unread count in one shared service, handed out by reference.
 */
#include "lobby/chat_counter.h"

#include "engine/scene/world.h"

namespace ZUVI {
namespace {

struct UnreadChat {
  int count = 0;
};

}  // namespace

int& UnreadChatLines() { return Service<UnreadChat>().count; }

}  // namespace ZUVI
