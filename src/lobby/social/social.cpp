#include "lobby/social/social.h"

#include "framework/notify/boostrap.h"
#include "lobby/social/chat/chat_lobby_controller.h"

namespace ZUVI {

void BindSocial(Boostrap& boostrap) {
  boostrap.BindingModel<ChatLobbyModel>();
  boostrap.BindingController<ChatLobbyController>();
}

}  // namespace ZUVI
