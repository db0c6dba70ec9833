#include "framework/install.h"

#include "engine/ui/ui.h"
#include "framework/do_main_thread.h"
#include "framework/language/language_manager.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {

void InstallFramework() {
  UiHooks& hooks = Service<UiHooks>();
  hooks.translate = [](std::string_view key) { return Tr(key); };
  hooks.playClick = [] { SoundManager::Instance().PlaySoundButtonClick(); };
  Service<DoMainThread>();
  LanguageManager::Instance().reloaded.Connect(&hooks, [&hooks] { hooks.languageChanged.Emit(); });
}

}  // namespace ZUVI
