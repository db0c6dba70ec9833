/*
 * Keeps ordered faults in a list and hands them out singly: Add reads how often a fault applies,
 * and Take uses the oldest one that fits.
 */
#include "sandbox/core/faults.h"

namespace ZUVI::sandbox {

bool Matches(std::string_view pattern, std::string_view name) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == name;
  const std::string_view head = pattern.substr(0, star);
  if (!name.starts_with(head)) return false;
  const std::string_view rest = pattern.substr(star + 1);
  for (std::size_t at = head.size(); at <= name.size(); ++at) {
    if (Matches(rest, name.substr(at))) return true;
  }
  return false;
}

void Faults::Add(Fault fault, Arguments& arguments) {
  std::optional<int> uses = 1;
  if (arguments.Take("always")) {
    uses = std::nullopt;
  } else if (arguments.Take("times")) {
    uses = arguments.Int();
    if (*uses < 1) throw CommandError("times takes a count of at least 1");
  }
  pending_.push_back({std::move(fault), uses});
}

std::optional<Faults::Fault> Faults::Take(std::string_view kind, std::string_view name) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->fault.kind != kind || !Matches(it->fault.pattern, name)) continue;
    // Copied first, as erasing destroys it; a fault without a count stays until Clear.
    Fault fault = it->fault;
    if (it->uses && --*it->uses == 0) pending_.erase(it);
    return fault;
  }
  return std::nullopt;
}

}  // namespace ZUVI::sandbox
