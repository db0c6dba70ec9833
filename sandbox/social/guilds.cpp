#include "sandbox/social/guilds.h"

namespace ZUVI::sandbox {

Guilds::Guilds(Sandbox& sandbox) : Feature(sandbox) {
  Command("guild join NAME", "puts the current account in the guild NAME",
          [this](Arguments& words) { Join(Use<Accounts>().Current(), words.Word()); });
  Command("guild leave", "takes the current account out of its guild", [this] { Join(Use<Accounts>().Current(), ""); });
}

std::string Guilds::Of(UserId user) const { return Use<Accounts>().Load(user, "guild").value_or(""); }

void Guilds::Join(UserId user, const std::string& guild) { Use<Accounts>().Store(user, "guild", guild); }

// Started with the sandbox, as a feature that a command first uses would add commands while one runs.
ZUVI_SANDBOX_FEATURE(Guilds);

}  // namespace ZUVI::sandbox
