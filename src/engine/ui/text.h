// A text in a node's rectangle.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_block.h"
#include "engine/ui/graphic.h"

namespace ZUVI {

class Text final : public Graphic {
 public:
  explicit Text(const TextStyle& style = {.fit = TextFit::Shrink}) { block_.SetStyle(style); }

  const std::string& GetText() const { return block_.text(); }
  /// What the player reads: the text without its tags.
  std::string PlainText() const;
  void SetText(std::string_view text);
  /// Shows the text of a language key, and follows changes of language until the next `SetText`.
  void SetKey(std::string_view key);
  const std::string& GetKey() const { return key_; }
  void Retranslate();

  const TextStyle& Style() const { return block_.style(); }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetAlign(Vec2 align);

  /// The room that the whole text takes at its full size when it may be `width` wide.
  Vec2 PreferredSize(float width = kAnyWidth) const { return block_.PreferredSize(width); }
  /// Whether it reaches out of its rectangle even after shrinking.
  bool Overflows() const;
  const TextBlock& Block() const { return block_; }

  Vec2 ContentSize(float widthLimit) const override;
  void Draw(DrawList& list, const Mat4& world, float opacity) override;
  bool AddDrawnState(FrameHash& print) const override;

 private:
  void Show(std::string_view text);

  TextBlock block_;
  std::string key_;
};

}  // namespace ZUVI
