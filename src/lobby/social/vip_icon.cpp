/*
 * Sets a VIP picture on a node and makes the node active.
 */
#include "lobby/social/vip_icon.h"

#include <algorithm>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"

namespace ZUVI {
namespace {

// Caps the fallback alone: level 9 looks for a fetched vip_9 and otherwise shows vip_6.
constexpr int kHighestVip = 6;

}  // namespace

void ShowVipIcon(Node& image, int level) {
  const Picture fetched = DuvEz::Instance().GetData<Picture>("vip_" + std::to_string(level));
  image.SetActive(true);
  if (fetched)
    SetPicture(image, "", fetched);
  else
    SetPicture(image, "", "vip_" + std::to_string(std::clamp(level, 0, kHighestVip)));
}

}  // namespace ZUVI
