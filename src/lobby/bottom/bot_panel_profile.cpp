/*
 * Shows the player's name, id and avatar. Init must run first: it finds the nodes, keeps the
 * avatar's initial picture as the default and publishes its position for others.
 * UpdateBottomProfile then fills the nodes, downloading the avatar when there is a link.
 */
#include "lobby/bottom/bot_panel_profile.h"

#include "account/user_model.h"
#include "base/digest.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "lobby/lobby_user.h"

namespace ZUVI {

void BotPanelView_Profile::Init() {
  Node& block = node();
  NotifyOnTap(block, "", KeyAction::BotPanel_OnClickProfile);
  _txtUserName = block.Find("_txtUserName");
  _txtUserID = block.Find("_txtUserID");
  if ((_imgAvatar = block.Find("_Mask/_imgAvatar"))) {
    Notify(KeyAction::BotPanel_StoreProfilePosition, _imgAvatar->WorldPosition());
    // Taken before a player's picture replaces it; UpdateBottomProfile goes back to it when the
    // link is empty.
    if (const Image* image = _imgAvatar->Peek<Image>()) _defaultAvatar = image->GetPicture();
  }
  ServerConfig(block);
}

void BotPanelView_Profile::UpdateBottomProfile(const std::string& userName, std::int32_t userID,
                                               const std::string& linkAvatar, const std::string& checksum) {
  if (_txtUserID) SetText(*_txtUserID, "", userID >= 1 ? "ID: " + std::to_string(userID) : std::string());
  if (_txtUserName) SetText(*_txtUserName, "", ShownName(userName));
  if (!_imgAvatar) return;
  if (linkAvatar.empty()) {
    if (_defaultAvatar) SetPicture(*_imgAvatar, "", _defaultAvatar);
    return;
  }
  // Without a checksum the link's own MD5 stands in, so a different link still gives a different
  // digest.
  const std::string digest = checksum.empty() ? MD5String(linkAvatar) : checksum;
  Loader::Instance().DownloadRuntime<Picture>(linkAvatar, digest, this, [this](std::shared_ptr<const Picture> picture) {
    if (!picture) return;
    // The player's picture, which the games also find in the shared store.
    if (UserModel* user = GetModule<UserModel>()) user->SetSpriteAvatar(*picture);
    if (_imgAvatar) SetPicture(*_imgAvatar, "", *picture);
  });
}

// Drops the text nodes, so later updates skip the name and id until Init finds them again.
void BotPanelView_Profile::ResetAll() {
  _txtUserName = {};
  _txtUserID = {};
}

}  // namespace ZUVI
