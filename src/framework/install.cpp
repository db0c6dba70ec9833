#include "framework/install.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/do_main_thread.h"
#include "framework/language/language_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/xarn_game_type.h"

namespace ZUVI {
namespace {

/// The card, table and slot games click with sounds of their own, and each of their scenes is named after its game.
bool InGameScene() {
  XarnGameType game{};
  return boost::describe::enum_from_string(Service<Scenes>().current().c_str(), game);
}

}  // namespace

void InstallFramework() {
  UiHooks& hooks = Service<UiHooks>();
  hooks.translate = [](std::string_view key) { return Tr(key); };
  hooks.playClick = [] {
    if (!InGameScene()) SoundManager::Instance().PlaySoundButtonClick();
  };
  Service<DoMainThread>();
  LanguageManager::Instance().reloaded.Connect(&hooks, [&hooks] { hooks.languageChanged.Emit(); });
}

}  // namespace ZUVI
