/*
 * Alters the JSON parameters of outgoing commands according to a list of waiting faults. The Add
 * methods queue a fault of one kind each, and Apply runs every waiting fault over the parameters
 * with the helper for its kind. A helper changes all the places it matches and returns whether it
 * found one, and only then does the fault use up one of its times. Faults with no times left are
 * dropped at the end of Apply.
 */
#include "sandbox/xarn/amount_faults.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZUVI::sandbox {

namespace {

/// "rd[1]": the second place of each row of the list "rd", as a row of a match result holds its win.
bool SetPlace(json::Value& value, std::string_view member, std::int64_t amount) {
  const std::size_t open = member.find('[');
  if (open == std::string_view::npos || !member.ends_with(']')) return false;
  const std::string_view name = member.substr(0, open);
  // For "rd[1]" the bracket is at 2 and the length is 5, so one character is taken from position
  // 3: place 1, counted from 0.
  const std::size_t place = std::stoul(std::string(member.substr(open + 1, member.size() - open - 2)));
  json::Object* object = value.if_object();
  if (!object) return false;
  bool found = false;
  // Only the members of the outermost object are looked at; unlike the other helpers, this one
  // does not descend.
  for (auto& item : *object) {
    json::Array* rows = item.value().if_array();
    if (item.key() != name || !rows) continue;
    for (json::Value& row : *rows) {
      json::Array* places = row.if_array();
      // Rows that are too short, or hold no number at that place, stay as they are. One changed
      // row is enough to count.
      if (!places || places->size() <= place || !(*places)[place].is_number()) continue;
      (*places)[place] = amount;
      found = true;
    }
  }
  return found;
}

bool Set(json::Value& value, const std::string& member, std::int64_t amount) {
  // A bracket in the name picks the form for rows, so such a name is never matched as a plain
  // member.
  if (member.find('[') != std::string::npos) return SetPlace(value, member, amount);
  bool found = false;
  if (json::Object* object = value.if_object()) {
    for (auto& item : *object) {
      // A null is replaced too, so an amount can go where the command left it empty.
      if (item.key() == member && (item.value().is_number() || item.value().is_null())) {
        item.value() = amount;
        found = true;
      } else if (json::Array* amounts = item.value().if_array(); item.key() == member && amounts) {
        // In a list of amounts each number is replaced and other items keep their value: [5, "a",
        // 7] set to 9 becomes [9, "a", 9].
        for (json::Value& each : *amounts) each = each.is_number() ? json::Value(amount) : each;
        found = true;
      } else {
        // The call stands before found on purpose: the other way round, || would skip it after the
        // first hit and leave later members unchanged.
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

bool Lengthen(json::Value& value, const std::string& member, std::size_t length) {
  bool found = false;
  if (json::Object* object = value.if_object()) {
    for (auto& item : *object) {
      if (json::Array* list = item.value().if_array(); item.key() == member && list && !list->empty()) {
        // The last item fills the new places: [3, 7] at length 4 becomes [3, 7, 7, 7]. A smaller
        // length cuts the list, and an empty list is passed over because it has no item to repeat.
        list->resize(length, list->back());
        found = true;
      } else {
        found = Lengthen(item.value(), member, length) || found;
      }
    }
  } else if (json::Array* list = value.if_array()) {
    for (json::Value& item : *list) found = Lengthen(item, member, length) || found;
  }
  return found;
}

bool NameTwice(json::Value& value, const std::string& member) {
  bool found = false;
  if (json::Object* object = value.if_object()) {
    for (auto& item : *object) {
      // [4, 9, 2] becomes [4, 4, 2]. A shorter list has no second place and is searched like any
      // other value.
      if (json::Array* list = item.value().if_array(); item.key() == member && list && list->size() >= 2) {
        (*list)[1] = (*list)[0];
        found = true;
      } else {
        found = NameTwice(item.value(), member) || found;
      }
    }
  } else if (json::Array* list = value.if_array()) {
    for (json::Value& item : *list) found = NameTwice(item, member) || found;
  }
  return found;
}

/// The id at `row` of reel `reel`, where each reel is a text of comma-separated ids, made `id`.
bool SetCell(json::Value& value, const std::string& member, std::size_t reel, std::size_t row, std::int64_t id) {
  bool found = false;
  if (json::Object* object = value.if_object()) {
    for (auto& item : *object) {
      json::Array* reels = item.value().if_array();
      // The reel is checked against the list before it is read; a member that does not fit is
      // searched for deeper matches instead.
      if (item.key() == member && reels && reel < reels->size() && (*reels)[reel].is_string()) {
        std::vector<std::string> ids;
        for (const auto part : std::views::split(std::string_view((*reels)[reel].get_string()), ',')) {
          ids.emplace_back(part.begin(), part.end());
        }
        // A reel with too few ids is left as it is and does not count as found.
        if (row >= ids.size()) continue;
        // With row 1 and id 9 the reel "3,5,8" becomes "3,9,8"; the text is put together again
        // from all its ids.
        ids[row] = std::to_string(id);
        std::string text;
        for (const std::string& each : ids) text += (text.empty() ? "" : ",") + each;
        (*reels)[reel] = text;
        found = true;
      } else {
        found = SetCell(item.value(), member, reel, row, id) || found;
      }
    }
  } else if (json::Array* list = value.if_array()) {
    for (json::Value& item : *list) found = SetCell(item, member, reel, row, id) || found;
  }
  return found;
}

}  // namespace

void AmountFaults::AddCell(std::string member, std::size_t reel, std::size_t row, std::int64_t id, int times) {
  // A count below 1 is raised to 1, so every fault added hits at least once. The nullopt fills the
  // place of length, so that the pair lands in cell.
  faults_.push_back({std::move(member), id, std::max(times, 1), std::nullopt, std::pair(reel, row)});
}

void AmountFaults::AddLength(std::string member, std::size_t length, int times) {
  faults_.push_back({std::move(member), 0, std::max(times, 1), length});
}

void AmountFaults::AddTwice(std::string member, int times) {
  faults_.push_back({.member = std::move(member), .amount = 0, .times = std::max(times, 1), .twice = true});
}

void AmountFaults::Add(std::string member, std::int64_t amount, int times) {
  faults_.push_back({std::move(member), amount, std::max(times, 1)});
}

void AmountFaults::Apply(json::Value& parameters) {
  // Faults run in the order they were added and several can hit one command; of two that set the
  // same amount, the later wins and both are counted.
  for (Fault& fault : faults_) {
    const bool applied = fault.twice ? NameTwice(parameters, fault.member)
                         : fault.cell
                             ? SetCell(parameters, fault.member, fault.cell->first, fault.cell->second, fault.amount)
                         : fault.length ? Lengthen(parameters, fault.member, *fault.length)
                                        : Set(parameters, fault.member, fault.amount);
    // Taken off once per command, however many places were changed. A command without the member
    // costs nothing.
    if (applied) --fault.times;
  }
  // Erased after the loop, since removing an item during it would invalidate the iteration.
  std::erase_if(faults_, [](const Fault& fault) { return fault.times <= 0; });
}

}  // namespace ZUVI::sandbox
