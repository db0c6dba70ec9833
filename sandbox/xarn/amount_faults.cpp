#include "sandbox/xarn/amount_faults.h"

#include <algorithm>
#include <utility>

namespace ZUVI::sandbox {

namespace {

bool Set(json::Value& value, const std::string& member, std::int64_t amount) {
  bool found = false;
  if (json::Object* object = value.if_object()) {
    for (auto& item : *object) {
      if (item.key() == member && (item.value().is_number() || item.value().is_null())) {
        item.value() = amount;
        found = true;
      } else if (json::Array* amounts = item.value().if_array(); item.key() == member && amounts) {
        for (json::Value& each : *amounts) each = each.is_number() ? json::Value(amount) : each;
        found = true;
      } else {
        found = Set(item.value(), member, amount) || found;
      }
    }
  } else if (json::Array* list = value.if_array()) {
    // A user's variable is a row of its name, its type and its value.
    if (list->size() == 3 && (*list)[0].is_string() && (*list)[0].get_string() == member && (*list)[2].is_number()) {
      (*list)[2] = amount;
      return true;
    }
    for (json::Value& item : *list) found = Set(item, member, amount) || found;
  }
  return found;
}

}  // namespace

void AmountFaults::Add(std::string member, std::int64_t amount, int times) {
  faults_.push_back({std::move(member), amount, std::max(times, 1)});
}

void AmountFaults::Apply(json::Value& parameters) {
  for (Fault& fault : faults_) {
    if (Set(parameters, fault.member, fault.amount)) --fault.times;
  }
  std::erase_if(faults_, [](const Fault& fault) { return fault.times <= 0; });
}

}  // namespace ZUVI::sandbox
