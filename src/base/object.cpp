#include "base/object.h"

#include "base/type_name.h"

namespace ZUVI {

DeadReference::DeadReference(const std::type_info& pointer_type)
    : std::logic_error("used a missing or destroyed " + TypeName(pointer_type)) {}

Object::~Object() {
  if (!life_) return;
  life_->alive = false;
  if (--life_->holders == 0) delete life_;
}

void Object::Expire() {
  if (!life_) life_ = new Life{.holders = 1, .alive = false};
  life_->alive = false;
}

}  // namespace ZUVI
