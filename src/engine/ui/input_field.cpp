/*
 * Edits text kept as UTF-32 and mirrors it in the label, the placeholder and the caret node. Input
 * passes keys and typing to the focused field, which changes text_, caret_ or composing_ and calls
 * Show to rebuild the display from them; Edited reports a change afterwards, so listeners find the
 * label up to date. Focus is recorded both in focused_ here and in Input, and Focus and DropFocus
 * keep the two in step.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input.h"

namespace ZUVI {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.53;
/// Keeps a careless paste from stalling the frame in a field without a limit of its own.
constexpr std::size_t kLongestText = 4096;
constexpr std::string_view kBlink = "Blink";

}  // namespace

void InputField::OnCreated() {
  Control::OnCreated();
  Show();
}

std::string InputField::GetText() const { return ToUtf8(text_); }
Text& InputField::Placeholder() const { return node().At<Text>("Area/Placeholder"); }

void InputField::SetText(std::string_view text) {
  const std::u32string before = text_;
  SetTextSilently(text);
  // Compared after the filter: setting 12a on a Digits field that holds 12 reports nothing.
  if (text_ != before) Edited();
}

void InputField::SetTextSilently(std::string_view text) {
  text_ = Allowed(text, 0);
  caret_ = text_.size();
  composing_.clear();
  Show();
}

void InputField::SetType(Type type) {
  type_ = type;
  Show();
}

void InputField::SetReadOnly(bool readOnly) {
  read_only_ = readOnly;
  if (readOnly) DropFocus();
}

void InputField::OnInteractableChanged() {
  if (!IsInteractable()) DropFocus();
}

void InputField::Focus() {
  if (focused_ || read_only_ || !IsInteractable() || !IsLive()) return;
  Input& input = Service<Input>();
  if (input.focused_) input.focused_->EndEditing();
  // What the other field's listeners did with the focus gives way.
  if (input.focused_) input.focused_->DropFocus();
  input.focused_ = this;
  focused_ = true;
  caret_ = text_.size();
  Show();
}

void InputField::DropFocus() {
  // Only the field that has the focus may clear Input's reference; otherwise disabling an idle
  // field would take the focus from another one.
  if (!std::exchange(focused_, false)) return;
  Service<Input>().focused_ = nullptr;
  composing_.clear();
  Show();
}

void InputField::EndEditing() {
  if (!focused_) return;
  // The focus goes before the listeners run, so one that ends the editing again does nothing and
  // one that focuses a field keeps its choice.
  DropFocus();
  endEditHandler.Call(node());
  onEndEdit.Emit(GetText());
}

void InputField::OnPointerTap(const PointerEvent& event) {
  if (!focused_) return Focus();
  const Text& label = *Label();
  const std::optional<Vec2> point = ScreenToLocal(label.node(), event.position);
  // While something is being composed the label holds more than text_, and a place in it would not
  // match caret_.
  if (!point || !composing_.empty()) return;
  const std::size_t byte = label.Block().IndexAt(label.node().Need<UiRect>().LocalRect(), *point);
  // IndexAt counts bytes of the shown text and caret_ counts characters. A password mark takes
  // three bytes in UTF-8, so byte 6 is character 2.
  caret_ = std::min(TextLength(std::string_view(label.GetText()).substr(0, byte)), text_.size());
  Show();
}

std::u32string InputField::Allowed(std::string_view text, std::size_t kept) const {
  std::u32string allowed = ToUtf32(text);
  std::erase_if(allowed, [this](char32_t c) {
    // The ctype functions accept only a small range of values, so other characters are tested as a
    // question mark: kept in plain text, dropped from digits and alphanumerics.
    const int ascii = c < 0x80 ? static_cast<int>(c) : '?';
    if (type_ == Type::Digits) return !std::isdigit(ascii);
    if (type_ == Type::Alphanumeric) return !std::isalnum(ascii);
    return std::iscntrl(ascii) && !(c == U'\n' && multiline_);
  });
  const std::size_t limit = max_length_ > 0 ? max_length_ : kLongestText;
  // The inner min keeps the unsigned subtraction from wrapping: with a limit of 10, 8 characters
  // kept leave room for 2, and 12 leave 0.
  return allowed.substr(0, limit - std::min(kept, limit));
}

std::string InputField::Masked(std::u32string_view text) const {
  return type_ == Type::Password ? ToUtf8(std::u32string(text.size(), kMask)) : ToUtf8(text);
}

void InputField::Insert(std::string_view typed) {
  const std::u32string added = Allowed(typed, text_.size());
  composing_.clear();
  text_.insert(caret_, added);
  caret_ += added.size();
  Show();
  if (!added.empty()) Edited();
}

void InputField::Compose(std::string_view composing) {
  composing_ = ToUtf32(composing);
  Show();
}

bool InputField::PressKey(Key key) {
  // The input method edits its own text.
  if (!composing_.empty()) return true;
  const std::size_t length = text_.size();
  switch (key) {
    // Returning false lets Input report the back key to the game as well, while Tab is used up
    // here.
    case Key::Back: EndEditing(); return false;
    case Key::Tab: EndEditing(); return true;
    case Key::Enter:
      if (multiline_) {
        Insert("\n");
      } else {
        submitHandler.Call(node());
        onSubmit.Emit(GetText());
        EndEditing();
      }
      return true;
    case Key::Backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    // At the end of the text caret_ equals the size, where erase removes nothing; beyond it erase
    // would throw.
    case Key::Delete: text_.erase(caret_, 1); break;
    case Key::Left: caret_ -= caret_ > 0; break;
    case Key::Right: caret_ += caret_ < length; break;
    case Key::Up:
    case Key::Home: caret_ = 0; break;
    case Key::Down:
    case Key::End: caret_ = length; break;
    case Key::Space:
    case Key::A:
    case Key::D: break;
  }
  Show();
  // The keys that get this far can only remove characters, so an equal length means that just the
  // caret moved.
  if (text_.size() != length) Edited();
  return true;
}

void InputField::Edited() {
  handler.Call(node());
  onValueChanged.Emit(GetText());
}

void InputField::Show() {
  Text& label = *Label();
  const std::string head = Masked(text_.substr(0, caret_) + composing_);
  label.SetText(head + Masked(text_.substr(caret_)));
  Placeholder().node().SetActive(label.GetText().empty());

  UiRect& caret = node().At<UiRect>("Area/Caret");
  caret.node().SetActive(focused_);
  // Stopped before the early return, as a blink left running would show the caret again in a field
  // without focus. Restarting it also shows the caret at once after each edit.
  Stop(kBlink);
  label.node().SetPosition(0, 0);
  if (!focused_) return;

  // The text slides under the area's edges so that the caret stays in view.
  const Rect area = label.node().Need<UiRect>().LocalRect();
  const Rect at = label.Block().Caret(area, head.size());
  // In an area from 0 to 100, a caret with its right side at 130 gives 100 - 2 - 130 = -32, so the
  // text moves 32 to the left. A caret beyond the left edge moves it right, and in a multiline
  // field one below the bottom moves it up.
  const Vec2 slide(std::min(area.max.x - kCaretWidth - at.max.x, 0.0f) + std::max(area.min.x - at.min.x, 0.0f),
                   multiline_ ? std::max(area.min.y - at.min.y, 0.0f) : 0);
  label.node().SetPosition(slide);
  caret.Occupy(at.min + slide, {kCaretWidth, at.height()});
  Start(Blink(), kBlink);
}

Task InputField::Blink() {
  for (bool shown = true;; shown = !shown) {
    node().At("Area/Caret").SetActive(shown);
    co_await RealSeconds(kBlinkSeconds);
  }
}

}  // namespace ZUVI
