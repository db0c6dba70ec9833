/*
 * Looks texts up in the language manager's table and passes conversions to the one shared
 * `KhmerUtilHandle`.
 */
#include "framework/language/tr.h"

#include <set>

#include "base/log.h"
#include "engine/scene/world.h"
#include "framework/language/khmer_table.h"
#include "framework/language/language_manager.h"

namespace ZUVI {
namespace {

struct ReportedKeys {
  std::set<std::string, std::less<>> keys;
};

}  // namespace

std::string Tr(std::string_view key) {
  if (const std::string* text = LanguageManager::Instance().Find(key)) return *text;
  // `emplace` succeeds only for a key not yet in the set, so a text asked for every frame is
  // logged once.
  if (Service<ReportedKeys>().keys.emplace(key).second) Log::Error("Missing language key \"{}\"", key);
  return {};
}

std::string CountKey(std::string_view key, long long count) {
  std::string one = std::string(key) + "_one";
  // Uses `Find` and not `Tr`, so a language without the "_one" form is not reported as lacking a
  // key.
  if (count == 1 && LanguageManager::Instance().Find(one)) return one;
  return std::string(key);
}

std::string KhmerUtil::Convert(std::string_view text) { return Service<KhmerUtilHandle>().ConvertKhmer(text); }

void KhmerUtil::Init(std::string_view table) { Service<KhmerUtilHandle>().InitKhmer(table); }

}  // namespace ZUVI
