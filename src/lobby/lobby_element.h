// The base of the lobby's small widgets, and what every lobby view shares.
#pragma once

#include <string>
#include <string_view>

#include "framework/notify/element.h"

namespace ZUVI {

/// A panel view calls these on its widgets when its controller receives the matching rendering action.
class LobbyElement : public Element {
 public:
  virtual void Init() {}
  virtual void HideOnLoading() {}
  virtual void RenderNotLogin() {}
  virtual void RenderAlreadyLogin() {}

 protected:
  void OnCreated() override { Init(); }
};

/// The names of one animation in the three languages that the art is drawn for.
struct LanguageClips {
  std::string_view chinese;
  std::string_view vietnamese;
  std::string_view other;
};

/// Plays, looping, the state of the animator on or below `node` that fits the current language.
void PlayLanguageClip(Node& node, const LanguageClips& clips);

/// Opens a link that the server sent in the system browser. Only http and https links are opened: a server must not
/// be able to start another program on the player's device.
bool OpenServerLink(std::string_view link);

}  // namespace ZUVI
