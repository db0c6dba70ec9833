// A table's sound switch: kept by the host or in the store, it silences the whole table and shows on its icons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/common/host_bridge.h"

namespace ZUVI::XARN::TABLE {

struct SoundSwitchProfile {
  GAMES::SoundOwner owner = GAMES::SoundOwner::Store;
  /// What a switch never stored means: on, off, or, with none, that the table and its icons stay as they are.
  std::optional<bool> unset = true;
};

class SoundSwitch {
 public:
  explicit SoundSwitch(SoundSwitchProfile profile) : profile_(profile) {}

  /// The icons under `root` that show the switch.
  void Attach(Node& root, std::vector<std::string> icons);
  /// The table follows the stored switch: its output is heard or not, and its icons say which.
  void Load();
  /// The player's tap: the switch turns, is kept where the profile says, and the table follows what is stored.
  void Flip();
  bool on() const { return on_; }
  /// The table is left: what plays next is heard again.
  void Release();

 private:
  void Apply(bool on);

  SoundSwitchProfile profile_;
  Ref<Node> root_;
  std::vector<std::string> icons_;
  bool on_ = true;
};

}  // namespace ZUVI::XARN::TABLE
