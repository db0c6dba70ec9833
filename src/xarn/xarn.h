// All that a game uses of the Xarn adapter. See docs/protocols/xarn.md.
#pragma once

#include "xarn/config/games_config.h"
#include "xarn/connection/ping_manager.h"
#include "xarn/connection/server.h"
#include "xarn/events.h"
#include "xarn/game_commands.h"
#include "xarn/protocol/ids.h"
#include "xarn/session.h"
#include "xarn/state/author_manager.h"
#include "xarn/state/lobby_manager.h"
#include "xarn/state/room_manager.h"
#include "xarn/state/user_manager.h"
#include "xarn/web/game_config.h"
#include "xarn/web/web_service.h"
