// The chips of a table that fly and lie, lent out for a flight and given back: made from the pool's hidden child
// "_template" when every chip is out, and never destroyed while the table lives, so a round makes no new object once
// the pool has grown to the most chips in flight.
//
//   <node name="Chips" script="ChipPool"><image name="_template" picture="chip_0" size="40" active="false"/></node>
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace ZUVI::XARN::TABLE {

class ChipPool : public Component {
 public:
  static ChipPool& Of(Node& pool) { return pool.Need<ChipPool>(); }
  /// A chip, visible and opaque at scale 1; the earliest made of the free ones first. Null without a template.
  Node* GetObject();
  /// Stops its flight where it is and puts it away; nothing for a chip that the pool did not lend.
  void PoolObject(Node& chip);
  void PoolAllObject();
  /// The chips lent out, in the order they were made.
  std::vector<Node*> Lent() const;

 private:
  std::vector<std::pair<Ref<Node>, bool>> pooledObjects;
};

}  // namespace ZUVI::XARN::TABLE
