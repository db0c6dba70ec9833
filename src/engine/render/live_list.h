// The live components of one type, kept by the components themselves so that nobody searches the tree for them.
#pragma once

#include <vector>

namespace ZUVI {

/// A service. A component adds itself when it is enabled and removes itself when it is disabled.
template <class T>
struct LiveList {
  /// In the order of their enabling.
  std::vector<T*> all;
};

}  // namespace ZUVI
