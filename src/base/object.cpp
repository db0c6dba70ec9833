#include "base/object.h"

#include "base/type_name.h"

namespace ZUVI {
namespace {

/// The life record shared by every object that expired before anything held it.
const void* shared_expired_life = nullptr;

}  // namespace

DeadReference::DeadReference(const std::type_info& pointer_type)
    : std::logic_error("used a missing or destroyed " + TypeName(pointer_type)) {}

Object::~Object() {
  if (!life_ || life_ == shared_expired_life) return;
  life_->alive = false;
  if (--life_->holders == 0) delete life_;
}

void Object::Expire() {
  // Nothing holds it yet, so there is nobody to tell: handles made from now on share one record of a dead object,
  // whose own count keeps it from ever being freed.
  static Life expired{.holders = 1, .alive = false};
  if (!life_) {
    shared_expired_life = &expired;
    life_ = &expired;
  }
  life_->alive = false;
}

}  // namespace ZUVI
