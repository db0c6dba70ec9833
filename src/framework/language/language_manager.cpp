#include "framework/language/language_manager.h"

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/language/language_file.h"
#include "framework/xarn_game_type.h"

namespace ZUVI {
namespace {

std::string ReadResource(std::string_view bundle, const std::string& name) {
  const auto file = Service<Resources>().FindIn<RawData>(bundle, name);
  return file ? file->bytes : std::string();
}

std::vector<std::string_view> GameNames() {
  std::vector<std::string_view> names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<XarnGameType>>(
      [&](auto game) { names.push_back(game.name); });
  return names;
}

std::string FileName(std::string_view game, LANGType language) {
  return fmt::format("Language-{}-{}", game, ToUpper(NameOf(language)));
}

}  // namespace

LanguageManager& LanguageManager::Instance() { return Service<LanguageManager>(); }

std::string LanguageManager::GetString(std::string_view key) {
  const std::string* text = Find(key);
  return text ? *text : std::string();
}

const std::string* LanguageManager::Find(std::string_view key) {
  if (!has_reloaded_) Reload();
  const auto found = texts_.find(key);
  return found != texts_.end() ? &found->second : nullptr;
}

void LanguageManager::Reload(std::string_view bundle) {
  // Start-up asks more than once for the table that it has (for a first text, then for the saved language), and the
  // built-in content does not change while the client runs: reading every language file again took a tenth of it.
  const std::pair wanted{current_type_, DefaultType};
  if (bundle.empty() && has_reloaded_ && built_in_ == wanted) return reloaded.Emit();
  Reload(bundle, ReadResource);
  if (bundle.empty()) built_in_ = wanted;
}

void LanguageManager::Reload(std::string_view bundle,
                             const std::function<std::string(std::string_view, const std::string&)>& read) {
  built_in_.reset();
  const auto from_bundle = [&](const std::string& name) { return bundle.empty() ? std::string() : read(bundle, name); };
  const auto built_in = [&](const std::string& name) { return read(Resources::kBuiltIn, name); };
  const auto from_either = [&](const std::string& name) {
    const std::string file = from_bundle(name);
    return file.empty() ? built_in(name) : file;
  };

  texts_.clear();
  std::size_t refused = 0;
  const std::string conversion = from_either(ToUpper(NameOf(current_type_)) + "-DB");
  if (!conversion.empty()) KhmerUtil::Init(conversion);
  for (const std::string_view game : GameNames()) {
    const std::string default_name = FileName(game, DefaultType);
    const std::string current_name = FileName(game, current_type_);
    // In the default language the one file is both; it is read once.
    const bool same = current_name == default_name;
    Merge(built_in(default_name), same ? std::string() : built_in(current_name), !conversion.empty());
    // A bundle older than the client lacks its newest texts: they stay as built in, under the bundle's own.
    if (const std::string delivered = from_bundle(default_name); !delivered.empty()) {
      refused += Merge(delivered, same ? std::string() : from_either(current_name), !conversion.empty(), true);
    }
  }
  if (refused > 0) Log::Warn("The language bundle's {} unreadable, empty or overlong texts were left out", refused);
  has_reloaded_ = true;
  reloaded.Emit();
}

void LanguageManager::SetCurrentType(LANGType type) {
  current_type_ = type;
  current_key_ = type == LANGType::Unknown ? "en" : GetLANGKeyViaLANGType(type).value_or("en");
}

bool LanguageManager::IsSuportLANGType(LANGType type) const {
  return type != LANGType::Unknown && std::ranges::find(typesSuport, type) != typesSuport.end();
}

std::size_t LanguageManager::Merge(std::string_view defaults, std::string_view current, bool convert, bool delivered) {
  std::size_t refused = 0;
  const auto add = [&](const LanguageTable& table) {
    for (const auto& [key, text] : table.Entries()) {
      // A downloaded text is held to what a label can show: an empty one, one far longer than any of ours, or one
      // that is no readable text leaves the text that was there.
      if (delivered && (text.size() > kLongestDeliveredText || key.size() > kLongestKey || !ReadableText(text))) {
        ++refused;
        continue;
      }
      texts_[key] = convert ? KhmerUtil::Convert(text) : text;
    }
  };
  const LanguageTable default_texts = Detack(defaults);
  if (default_texts.Empty()) return 0;
  add(default_texts);
  add(Detack(current));
  return refused;
}

}  // namespace ZUVI
