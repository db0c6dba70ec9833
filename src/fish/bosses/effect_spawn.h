// Effects of skills and bosses are made from their prefabs on the screen's effect layer, or under a node of their own.
#pragma once

#include <string_view>

namespace ZUVI {

class Node;

/// A new copy of an effect's prefab under `parent` (the effect layer when null); null when there is no such prefab.
Node* SpawnEffect(std::string_view prefab, Node* parent = nullptr);

/// Starts decoding the pages that an effect draws, from an unseen copy of it, and has the device take them ahead, so
/// that its first showing in a visit finds them ready. An effect that `growsFromSmall` (a beam, a blast) has its
/// pages go with their smaller copies, and those that the device holds get them ahead.
void PrepareEffect(std::string_view prefab, bool growsFromSmall = false);

/// Has the device make the smaller copies of the pages that an effect draws once it holds them, decoding nothing:
/// for an effect that may show unannounced, on pages that the screen draws anyway.
void PrepareEffectSmallerCopies(std::string_view prefab);

/// Has the pages that an effect draws, of those that the device does not hold yet, come to it with their smaller
/// copies when they are made ready ahead for something else, decoding nothing: for an effect that may show later in
/// the visit on a page that a boss brings first. Its unseen copy takes no seeds from the effects played after it.
void PrepareEffectSmallerCopiesOnArrival(std::string_view prefab);

}  // namespace ZUVI
