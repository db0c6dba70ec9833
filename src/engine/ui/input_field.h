// A control that the player types into.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/touch.h"

namespace ZUVI {

/// Shows its text in "Area/Text", or "Area/Placeholder" while it is empty, and blinks "Area/Caret".
class InputField final : public Control {
 public:
  enum class Type { Text, Password, Digits, Alphanumeric };

  Signal<std::string> onValueChanged;
  /// Enter was pressed. The editing ends after it.
  Signal<std::string> onSubmit;
  /// By Enter, the back key or a press elsewhere.
  Signal<std::string> onEndEdit;
  NamedHandler submitHandler;
  NamedHandler endEditHandler;

  std::string GetText() const;
  /// Drops what the type and the length limit do not allow; reports a change.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);
  Text& Placeholder() const;

  void SetType(Type type);
  /// In characters; 0 for no limit.
  void SetMaxLength(int length) { max_length_ = length; }
  void SetMultiline(bool multiline) { multiline_ = multiline; }
  void SetReadOnly(bool readOnly);

  void Focus();
  void EndEditing();

 private:
  friend class Input;

  void OnCreated() override;
  void OnDisabled() override { DropFocus(); }
  void OnInteractableChanged() override;
  void OnPointerTap(const PointerEvent& event) override;

  void Insert(std::string_view typed);
  void Compose(std::string_view composing);
  /// Whether the field used the key.
  bool PressKey(Key key);

  std::u32string Allowed(std::string_view text, std::size_t kept) const;
  std::string Masked(std::u32string_view text) const;
  void DropFocus();
  void Edited();
  void Show();
  Task Blink();

  std::u32string text_;
  std::u32string composing_;
  std::size_t caret_ = 0;
  Type type_ = Type::Text;
  int max_length_ = 0;
  bool multiline_ = false;
  bool read_only_ = false;
  bool focused_ = false;
};

}  // namespace ZUVI
