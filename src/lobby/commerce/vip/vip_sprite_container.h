// The VIP icons that the application carries, one for each level from 0 to 5, in the container "QZ_SpriteContainer":
// they stand in where the server sends no picture of a level.
#pragma once

#include <string>

namespace ZUVI {

class Node;
class Object;

namespace NembraSpriteContainer {

/// "icVip0" to "icVip5"; empty for any other level.
std::string KeyOf(int level);
/// The image takes the container's icon of the level when it comes; a level that it has no icon of clears it.
void ShowVipSpriteByVipLevel(Node& image, int level, const Object* owner);

}  // namespace NembraSpriteContainer
}  // namespace ZUVI
