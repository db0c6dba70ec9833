// What a controller or view usually needs, for its source file. Headers include only what they use.
#pragma once

#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/loading/web_picture.h"
#include "framework/notices/notify_manager.h"
#include "framework/notify/controller.h"
#include "framework/notify/element.h"
#include "framework/popups/data_mini_popup.h"
#include "framework/popups/popup_controller.h"
#include "framework/popups/popup_manager.h"
#include "framework/scene_panels.h"
#include "framework/sound/sound_manager.h"
