// What the lobby binds of its social and information features.
#pragma once

namespace ZUVI {

class Boostrap;

/// The chat, the friends, the mail, the bag, the guides and the boards, in the lobby scene.
void BindSocial(Boostrap& boostrap);
/// What a fish room binds of them: a friend request from a player's profile.
void BindRoomSocial(Boostrap& boostrap);

}  // namespace ZUVI
