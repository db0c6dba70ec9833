/*
 * Keeps a text block and, optionally, the language key that its text came from. Literal and
 * translated texts both pass through `Show`, which reports a change only when the text differs,
 * while style changes are reported each time.
 */
#include "engine/ui/text.h"

#include "engine/render/damage.h"
#include "engine/render/scene_print.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_hooks.h"

namespace ZUVI {

std::string Text::PlainText() const { return Style().rich ? StripTags(GetText()) : GetText(); }

void Text::SetText(std::string_view text) {
  // The key is cleared afterwards, since `text` may be a view of it.
  Show(text);
  key_.clear();
}

void Text::SetKey(std::string_view key) {
  key_ = key;
  key_.empty() ? Show({}) : Retranslate();
}

void Text::Retranslate() {
  if (key_.empty()) return;
  // Without a world or a translate hook, the key itself is shown.
  const bool translates = World::Exists() && Service<UiHooks>().translate;
  Show(translates ? Service<UiHooks>().translate(key_) : key_);
}

void Text::Show(std::string_view text) {
  if (text == GetText()) return;
  block_.SetText(text);
  ContentChanged();
}

void Text::SetStyle(const TextStyle& style) {
  block_.SetStyle(style);
  ContentChanged();
}

void Text::SetFontSize(float size) {
  TextStyle style = Style();
  style.size = size;
  SetStyle(style);
}

void Text::SetAlign(Vec2 align) {
  TextStyle style = Style();
  style.align = align;
  SetStyle(style);
}

bool Text::Overflows() const { return block_.Overflows(node().Need<UiRect>().Size()); }

Vec2 Text::ContentSize(float widthLimit) const {
  const Vec2 unbroken = PreferredSize();
  // A text 500 wide under a limit of 300 is measured again, broken at 300, and takes the full 300
  // with that height.
  return unbroken.x <= widthLimit ? unbroken : Vec2(widthLimit, PreferredSize(widthLimit).y);
}

bool Text::AddDrawnState(FrameHash& print) const {
  AddBaseState(print);
  // `Draw` depends on the text and the style, so both enter the print along with the base state.
  print.AddAll(std::span<const char>(block_.text()));
  AddTextStyleState(print, block_.style());
  return true;
}

void Text::Draw(DrawList& list, const Mat4& world, float opacity) {
  block_.Draw(list, world, node().Need<UiRect>().LocalRect(), BasePaint(opacity));
}

}  // namespace ZUVI
