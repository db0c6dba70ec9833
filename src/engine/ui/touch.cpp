/*
 * Looks up a key by its spelling in a small table, ignoring letter case. "Escape" and "back" both
 * give `Key::Back`, and a name that is not in the table gives no key.
 */
#include "engine/ui/touch.h"

#include <utility>

#include "base/text.h"

namespace ZUVI {

std::optional<Key> KeyNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> kNames[] = {
      {"back", Key::Back},     {"escape", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"tab", Key::Tab},     {"space", Key::Space}, {"left", Key::Left},
      {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},   {"home", Key::Home},
      {"end", Key::End},       {"a", Key::A},         {"d", Key::D}};
  for (const auto& [spelling, key] : kNames) {
    if (EqualsIgnoreCase(spelling, name)) return key;
  }
  return std::nullopt;
}

}  // namespace ZUVI
