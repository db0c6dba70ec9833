/*
 * Registers the social features with the scene's Boostrap, which takes controllers and models by
 * type. The lobby gets the full set and also hands the social network its two question dialogs; a
 * fish room gets the friend connection alone, so a notification meant for another of these
 * controllers finds no listener bound from here.
 */
#include "lobby/social/social.h"

#include "engine/scene/world.h"
#include "framework/notify/boostrap.h"
#include "lobby/social/boards/top_jackpot.h"
#include "lobby/social/boards/top_player_controller.h"
#include "lobby/social/chat/chat_lobby_controller.h"
#include "lobby/social/friends/friends_controller.h"
#include "lobby/social/friends/friends_find_controller.h"
#include "lobby/social/friends/friends_invite.h"
#include "lobby/social/friends/friends_requested_controller.h"
#include "lobby/social/guides/instruction.h"
#include "lobby/social/inventory/inventory_controller.h"
#include "lobby/social/mail/email_controller.h"
#include "lobby/social/mail/popup_email_gift_code.h"
#include "lobby/social/more_games/popup_mini_game.h"
#include "lobby/social/online/popup_users_online.h"
#include "lobby/social/screenshot/screenshot_manager.h"
#include "platform/social_network.h"

namespace ZUVI {

void BindRoomSocial(Boostrap& boostrap) { boostrap.BindingController<FriendsPopupConnectController>(); }

void BindSocial(Boostrap& boostrap) {
  boostrap.BindingModel<ChatLobbyModel>();
  boostrap.BindingController<ChatLobbyController>();
  boostrap.BindingController<FriendsController>();
  // Also bound by BindRoomSocial, so a change to this controller must hold in both scenes.
  boostrap.BindingController<FriendsPopupConnectController>();
  boostrap.BindingController<FriendsPopupRequestedController>();
  boostrap.BindingController<FriendsFaceInviteFriendController>();
  boostrap.BindingController<EmailController>();
  boostrap.BindingController<PopupEmailGiftCodeController>();
  boostrap.BindingController<PopupUsersOnlineController>();
  boostrap.BindingController<InventoryController>();
  boostrap.BindingController<TopPlayerController>();
  boostrap.BindingController<TopJackpotController>();
  boostrap.BindingController<InstructionController>();
  boostrap.BindingController<PopupMiniGameController>();
  SocialNetwork& network = Service<SocialNetwork>();
  // Both take a callback: the invitation answers with 3 or 0 friends picked, the share with true
  // or false.
  network.askToInvite = AskToInviteLocally;
  network.askToShare = AskToShareLocally;
}

}  // namespace ZUVI
