// Small scripts that size or fill a label.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

/// Sizes the font of its node's text from the rectangle, for `max-length` (20) characters across.
class FontFixed : public Component {
 public:
  void Read(const Markup& markup);

 private:
  void OnEnabled() override;

  int max_length_ = 20;
};

/// Gives the first text at or below its node the text of the key `language-key`, or none when no file defines it.
class LanguageIconSlot : public Component {
 public:
  void Read(const Markup& markup);

 private:
  void OnCreated() override;

  std::string key_;
};

/// Fills the loading screen's fixed labels once the start-up has settled the language. They are found by the names
/// `key_loading_dongy_luat`, `key_loading_dong` and `key_userprofile_update`, and each may be missing.
class LoadingLanguageChange : public Component {
 private:
  void OnStarted() override;
  Task Fill();
};

/// Moves a button's `Text` between two heights while a finger holds the button.
class TextSlotMachine : public Component {
 private:
  void OnCreated() override;
  void Place(bool pressed);

  bool key_down_ = false;
};

}  // namespace ZUVI
