/*
 * Four small components that act on labels at different moments of their node's life. FontFixed
 * recomputes its size at each enabling, LanguageIconSlot fills its text once at creation,
 * LoadingLanguageChange waits in a task for the language, and TextSlotMachine follows pointer
 * events.
 */
#include "framework/widgets/label_scripts.h"

#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"

namespace ZUVI {

ZUVI_SCRIPT(FontFixed)
ZUVI_SCRIPT(LanguageIconSlot)
ZUVI_SCRIPT(LoadingLanguageChange)
ZUVI_SCRIPT(TextSlotMachine)

void FontFixed::Read(const Markup& markup) {
  max_length_ = markup.Int("max-length", max_length_);
  // OnEnabled divides by this value.
  if (max_length_ < 1) markup.Fail("max-length", "must be at least 1");
}

void FontFixed::OnEnabled() {
  Text* const text = node().Peek<Text>();
  if (!text) return;
  // The size read next is only current once the layout has run.
  LayoutNow(node());
  const Vec2 size = node().Need<UiRect>().Size();
  // Half the diagonal of one character's share of the rectangle, cut to a whole number. For 200 by
  // 30 and 20 characters the share is 10 by 30, its diagonal about 31.6, and the font size 15.
  text->SetFontSize(std::trunc(std::hypot(size.x / static_cast<float>(max_length_), size.y) / 2));
}

void LanguageIconSlot::Read(const Markup& markup) { key_ = markup.Require("language-key").String("language-key"); }

void LanguageIconSlot::OnCreated() { node().GetBelow<Text>()->SetText(LanguageManager::Instance().GetString(key_)); }

void LoadingLanguageChange::OnStarted() { Start(Fill()); }

Task LoadingLanguageChange::Fill() {
  // Texts looked up before a language is set would not be in the player's language.
  co_await Until([] { return !LanguageManager::Instance().CurrentLANGKey().empty(); });
  constexpr std::pair<const char*, const char*> kLabels[] = {{"key_loading_dongy_luat", "key_loading_dongy_luat"},
                                                             {"key_loading_dong", "key_loading_dong"},
                                                             {"key_userprofile_update", "key_LOADING"}};
  for (const auto& [name, key] : kLabels) {
    if (const Ref<Node> label = node().FindNamed(name)) SetTextKey(*label, "", key);
  }
}

void TextSlotMachine::OnCreated() {
  PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
  // The flag outlives an exit: a finger that slides off raises the text, and sliding back on
  // lowers it again until onUp clears the flag.
  pointer.onDown.Connect(this, [this] { Place(key_down_ = true); });
  pointer.onUp.Connect(this, [this] { Place(key_down_ = false); });
  pointer.onExit.Connect(this, [this] { Place(false); });
  pointer.onEnter.Connect(this, [this] { Place(key_down_); });
}

void TextSlotMachine::Place(bool pressed) { node().At("Text").SetPosition(18.3f, pressed ? 255.5f : 213.5f); }

}  // namespace ZUVI
