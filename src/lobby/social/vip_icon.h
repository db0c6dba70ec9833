// A player's VIP icon of a level: the server's picture when the VIP popup has fetched it, else the theme's.
#pragma once

namespace ZUVI {

class Node;

void ShowVipIcon(Node& image, int level);

}  // namespace ZUVI
