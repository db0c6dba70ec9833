// What the server does about a logged-in player's extension commands, and about chat and invitations among players.
#pragma once

#include <string_view>

#include "sandbox/xarn/player.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::sandbox {

/// Throws when the command is unknown or malformed, which makes it a complaint.
void HandleCommand(XarnPlayer& player, std::string_view key, const json::Value& parameters);

/// Sends the player's room again, with its users and then the game's own state.
void Restore(XarnPlayer& player);
void TableChat(const XarnPlayer& sender, std::string_view text);
void Emote(const XarnPlayer& sender, std::string_view emoticon);
void Invite(XarnPlayer& inviter, const XARN::XarnSendInvitationContent& invitation);

/// The parameters of a request. Throws when they do not fit.
template <class Content>
Content Require(const json::Value& parameters) {
  if (auto content = json::FromValue<Content>(parameters)) return *content;
  throw std::runtime_error("the parameters of a request do not fit it");
}

}  // namespace ZUVI::sandbox
