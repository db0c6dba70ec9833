// Fills the lobby scene's fixed labels from the language keys they are named after.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI {

/// One frame after it is created, every text below its node whose name is a language key shows that key's text. A
/// name with a trailing digit or "_1", "_2" shows the key without it, so that several labels can show one key.
class LobbyLanguageChanage : public Component {
 public:
  /// The key that a label of this name shows; empty for a name that is no key.
  static std::string KeyOfLabel(std::string_view name);
  /// Sets the labels below `root`; the bars call it for what they build after the scene.
  static void FillLabels(Node& root);

 protected:
  void OnCreated() override;

 private:
  void Fill();
};

}  // namespace ZUVI
