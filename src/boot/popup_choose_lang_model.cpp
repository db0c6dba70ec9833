/*
 * Keeps the table of languages to offer and settles the first language. The constructor reads the
 * device's setting, with the LANG variable as its fallback, and applies the result only if no
 * language is saved.
 */
#include "boot/popup_choose_lang_model.h"

#include <cstdlib>

#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/language/language_manager.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"

namespace ZUVI {

PopupChooseLangModel::PopupChooseLangModel()
    : _mapData{{0, "en", "English", "framework/flag_en"},
               {1, "vi", "Tiếng Việt", "framework/flag_vietnam"},
               {2, "zh", "中国", "framework/flag_china"},
               {3, "km", "ភាសាខ្មែរ", "framework/flag_khmer"},
               {4, "th", "ไทย", "framework/flag_thailand"}} {
  const char* environment = std::getenv("LANG");
  // getenv returns null for a variable that is not set, so that case is turned into an empty text,
  // which ends up as "en".
  FIRST_CHOOSE_LANG = CodeOfSystemLanguage(Service<Settings>().Get("device.language", environment ? environment : ""));
  if (Service<KeyValueStore>().GetString(LanguageManager::kStoreKey).empty()) {
    LanguageManager::Instance().SetCurrentType(GetLANGTypeViaLANGKey(FIRST_CHOOSE_LANG));
    LanguageManager::Instance().Reload();
  }
}

// Only the first two letters count, in either case: "ZH-Hant" gives "zh" and "fr_FR" gives "en".
std::string PopupChooseLangModel::CodeOfSystemLanguage(std::string_view system) {
  const std::string code = ToLower(system.substr(0, 2));
  return code == "zh" || code == "th" || code == "vi" ? code : DEFAULT_LANG;
}

std::vector<OneDataLang> PopupChooseLangModel::mapData() const {
  std::vector<OneDataLang> rows;
  for (const OneDataLang& row : _mapData) {
    if (!LanguageManager::Instance().IsSuportLANGKey(row.code)) continue;
    rows.push_back(row);
    // The index is counted again over the kept rows: if only "en" and "th" are supported, they get
    // 0 and 1, not 0 and 4.
    rows.back().index = static_cast<int>(rows.size()) - 1;
  }
  return rows;
}

}  // namespace ZUVI
