#include "engine/render/backdrop.h"

#include "engine/scene/node.h"

namespace ZUVI {

bool Backdrop::Holds(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (const Backdrop* backdrop = at->Peek<Backdrop>()) return backdrop->enabled();
  }
  return false;
}

}  // namespace ZUVI
