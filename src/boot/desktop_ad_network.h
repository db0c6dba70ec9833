// The desktop's advertising networks: an ad is a panel over the game that counts its seconds down, with a close
// button. The first network closes a video twice, as some kits do.
#pragma once

#include <memory>
#include <string>

#include "platform/ad_network.h"

namespace ZUVI {

std::unique_ptr<AdNetwork> MakeDesktopAdNetwork(std::string name, bool closesTwice);

}  // namespace ZUVI
