/*
 * Turns label names into language keys and writes each key's text into its label. OnCreated does
 * so once for the whole scene, a frame late; FillLabels does it for a subtree built afterwards.
 */
#include "lobby/lobby_language_chanage.h"

#include <cctype>

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "framework/language/language_manager.h"

namespace ZUVI {

std::string LobbyLanguageChanage::KeyOfLabel(std::string_view name) {
  if (!name.starts_with("key_")) return {};
  // The gift box's label has always shown the daily check-in's text.
  if (name == "key_lobby_HOPQUA") return "key_diemdanh_quadiemdanh";
  LanguageManager& languages = LanguageManager::Instance();
  // A name that is itself a key wins before anything is cut, so a key that really ends in a digit
  // stays whole.
  if (languages.Find(name)) return std::string(name);
  std::string_view base = name;
  // "key_play_2" and "key_play2" both give "key_play", while "key_play12" loses one digit and
  // gives "key_play1".
  if (base.ends_with("_1") || base.ends_with("_2")) {
    base.remove_suffix(2);
  } else if (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) {
    base.remove_suffix(1);
  }
  return std::string(base);
}

void LobbyLanguageChanage::OnCreated() {
  Start([this]() -> Task {
    co_await NextFrame();
    Fill();
  });
}

void LobbyLanguageChanage::Fill() { FillLabels(SceneRoot()); }

void LobbyLanguageChanage::FillLabels(Node& root) {
  LanguageManager& languages = LanguageManager::Instance();
  root.Walk([&](Node& label) {
    Text* text = label.Peek<Text>();
    if (!text) return;
    const std::string key = KeyOfLabel(label.name());
    if (!key.empty()) text->SetText(languages.GetString(key));
  });
}

ZUVI_SCRIPT(LobbyLanguageChanage)

}  // namespace ZUVI
