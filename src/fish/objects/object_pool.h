// Fish objects by kind, made once from the kind's template and reused for many lives.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/config/game_config.h"

namespace ZUVI {

class BaseObject;

class ObjectPool : public Component {
 public:
  /// Whether the view has a template for the kind; one that has none shows nothing.
  bool HasTemplate(int kind) const;
  /// An inactive object of the kind, ready for a new life, or null without a template.
  BaseObject* Take(int kind);
  /// Makes an inactive object of the kind when fewer than `count` are free, so that a frame that takes many at once
  /// finds them made. False when it made none.
  bool MakeSpare(int kind, int count);
  /// How many objects of the kind exist, free or in use.
  int Made(int kind) const;

  EnumViewMode view = EnumViewMode::ViewCC2D;
  /// The CC2D room's fish hide their parts beyond the screen; the lobby's sea is laid out otherwise.
  bool hideOffScreenParts = true;

 private:
  BaseObject* Make(int kind);

  std::map<int, std::vector<Ref<BaseObject>>> free_;
  std::map<int, int> made_;
  mutable std::map<int, bool> known_;
};

}  // namespace ZUVI
