// Gives one of the world's services the spelling `T::Instance()`.
#pragma once

#include "engine/scene/world.h"

namespace ZUVI::XARN {

template <class T>
struct Shared {
  static T& Instance() { return Service<T>(); }
};

}  // namespace ZUVI::XARN
