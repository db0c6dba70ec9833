// What a scene binds of the account and of start-up's services.
#pragma once

namespace ZUVI {

class Boostrap;

/// The lobby's login, privacy terms and player information.
void BindAccountInLobby(Boostrap& root);

}  // namespace ZUVI
