// The guilds that players belong to, which the chat's guild area and the player's information show.
#pragma once

#include <string>

#include "sandbox/core/accounts.h"

namespace ZUVI::sandbox {

class Guilds : public Feature {
 public:
  explicit Guilds(Sandbox& sandbox);

  /// Empty for a player without a guild.
  std::string Of(UserId user) const;
  void Join(UserId user, const std::string& guild);
};

}  // namespace ZUVI::sandbox
