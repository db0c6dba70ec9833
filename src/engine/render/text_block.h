// A text that is shaped, wrapped, measured and drawn. Measuring needs no graphics device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_font.h"

namespace ZUVI {

struct TextLayout;

enum class TextFit {
  Overflow,
  /// The largest size from `size` down to `minSize` at which the text fits its box. A text that fits at no size and
  /// whose last figure is an amount with thousands marks has it written in thousands, millions, billions or
  /// trillions: "Coins: 1.000.000.000.000K" ... "Coins: 1.000T".
  Shrink,
  /// What does not fit is replaced by an ellipsis.
  Ellipsis,
  /// As `Shrink`, and what does not fit even at `minSize` is replaced by an ellipsis there: a text from outside,
  /// which may run to any length, in a box that shows the whole of an ordinary one.
  ShrinkThenCut,
};

enum class Typeface { Sans, Serif };

struct TextStyle {
  /// In logical pixels. A line is 1.25 times as high, in every script.
  float size = 24;
  Typeface typeface = Typeface::Sans;
  bool bold = false;
  bool italic = false;
  /// Whether <color=#f00>, <size=30>, <b> and <i> are tags. Anything else in angle brackets is shown as written.
  bool rich = true;
  bool wrap = true;
  TextFit fit = TextFit::Overflow;
  float minSize = 12;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  /// Takes the place of the typeface. Such a text breaks only at line feeds, and has no outline or ellipsis.
  std::shared_ptr<const PictureFont> pictureFont;

  /// Where the text sits in its box: (0, 0) is bottom left and (1, 1) top right.
  Vec2 align{0.5f};
  /// A gradient down each line, multiplied by the text's colour.
  Color top;
  Color bottom;
  float outline = 0;
  Color outlineColor = kBlack;
  /// No shadow while its colour is clear. The offset has y up.
  Vec2 shadow{0};
  Color shadowColor = kClear;

  bool operator==(const TextStyle&) const = default;
};

/// A player's text made safe to put among tags: it shows as it was typed, but for the marks stacked on one letter
/// past the few that any script stacks (see `CapMarks`).
std::string EscapeTags(std::string_view text);
/// The text with no more than four combining marks in a row after a letter: a name or a line of a letter with hundreds
/// of them would draw a column of marks over everything around it.
std::string CapMarks(std::string_view text);
/// What a rich text shows, without its tags.
std::string StripTags(std::string_view text);
/// A rich text from outside with no size tag above `largest`: its colours and weights stay, and it keeps to the band
/// or box that is made for text of that size.
std::string CapTagSizes(std::string_view text, float largest);

/// Setting the text or the style is cheap: the work waits until the block is measured or drawn, and equal texts share
/// it.
class TextBlock {
 public:
  /// As a width or height: no limit.
  static constexpr float kUnbounded = 1e6f;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);

  /// The room that the whole text takes at its full size when it may be `width` wide.
  Vec2 PreferredSize(float width = kUnbounded) const;
  /// The font size that it is drawn at in a box.
  float FittedSize(Vec2 box) const;
  /// Whether it reaches out of a box even after fitting.
  bool Overflows(Vec2 box) const;

  /// The caret before byte `index` of the shown text: a rectangle of no width, as high as its line.
  Rect Caret(const Rect& box, std::size_t index) const;
  /// The byte of the shown text whose caret is nearest to `point`.
  std::size_t IndexAt(const Rect& box, Vec2 point) const;

  /// `paint.color` fills the letters that no tag colours; its alpha fades all of them, with outline and shadow.
  void Draw(DrawList& list, const Mat4& world, const Rect& box, const Paint& paint) const;

 private:
  const TextLayout& Fitted(Vec2 box) const;
  void Forget();

  std::string text_;
  TextStyle style_;
  mutable std::shared_ptr<const TextLayout> fitted_;
  mutable Vec2 fitted_box_{0};
  mutable Vec2 preferred_{0};
  mutable float preferred_for_width_ = -1;
};

}  // namespace ZUVI
