// Effects of skills and bosses are made from their prefabs on the screen's effect layer, or under a node of their own.
#pragma once

#include <string_view>

namespace ZUVI {

class Node;

/// A new copy of an effect's prefab under `parent` (the effect layer when null); null when there is no such prefab.
Node* SpawnEffect(std::string_view prefab, Node* parent = nullptr);

}  // namespace ZUVI
