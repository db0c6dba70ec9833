// Effects of skills and bosses are made from their prefabs on the screen's effect layer, or under a node of their own.
#pragma once

#include <string_view>

namespace ZUVI {

class Node;

/// A new copy of an effect's prefab under `parent` (the effect layer when null); null when there is no such prefab.
Node* SpawnEffect(std::string_view prefab, Node* parent = nullptr);

/// Starts decoding the pages that an effect draws, from an unseen copy of it, so that its first showing in a visit
/// finds them ready. Pages that the device holds are left alone.
void PrepareEffect(std::string_view prefab);

}  // namespace ZUVI
