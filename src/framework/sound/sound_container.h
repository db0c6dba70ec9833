// A scene's own clips by name: <node script="SoundContainer" clips="deal flip win"/>.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI {

class AudioClip;
class Markup;

class SoundContainer : public Component {
 public:
  void Read(const Markup& markup);
  /// Null for a name that is not listed.
  std::shared_ptr<const AudioClip> GetAudioClipByName(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

using SoundContainerForGame = SoundContainer;

}  // namespace ZUVI
