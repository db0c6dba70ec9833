// A scene's own templates by name, which the loader serves ahead of any other:
//   <script class="ObjectContainer"><object name="BoomBullet" prefab="boom_bullet_2d"/></script>
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI {

class Markup;
class Prefab;

class ObjectContainer : public Component {
 public:
  /// The first template of that name in the newest container, or null.
  static std::shared_ptr<const Prefab> GetObjectSave(std::string_view nameSave);

  void Read(const Markup& markup);

 private:
  struct MemObjectContainer {
    std::string saveName;
    std::shared_ptr<const Prefab> prefab;
  };

  void OnCreated() override;

  std::vector<MemObjectContainer> entries_;
};

}  // namespace ZUVI
