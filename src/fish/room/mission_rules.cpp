/*
 * Parses the server's mission texts into a KillFishMission and names fish kinds. Both Apply
 * functions split the text into fields, check the number of fields, and then store each field that
 * can be read, reporting whether all the numbers were there. Callers use that result to decide
 * whether to redraw.
 */
#include "fish/room/mission_rules.h"

#include <array>
#include <string>
#include <vector>

#include "base/text.h"
#include "fish/room/item_rules.h"

namespace ZUVI {
namespace {

std::optional<int> Number(const std::string& field) {
  const std::optional<int> value = ParseNumber<int>(field);
  // A field of "-1" counts as absent, just like "abc", and leaves the old value in place; "0" is a
  // real value and is stored.
  if (!value || *value == -1) return std::nullopt;
  return value;
}

/// Sets `target` from a numeric field and says whether it could.
bool Take(int& target, const std::string& field) {
  const std::optional<int> value = Number(field);
  if (value) target = *value;
  return value.has_value();
}

void Flag(bool& flag, const std::string& field) {
  if (field == "true") flag = true;
  if (field == "false") flag = false;
}

// NULs go before the split: with padding left on, a last field of "true" would not equal the word
// and its flag would stay unchanged.
std::vector<std::string> Fields(std::string_view text) { return Split(WithoutNul(text), '|'); }

}  // namespace

bool ApplyKillFishMission(KillFishMission& mission, std::string_view text) {
  const std::vector<std::string> fields = Fields(text);
  if (text.empty() || fields.size() != 6) return false;
  // Every field is taken that can be, even when another one is bad.
  const bool kind = Take(mission.fishKind, fields[0]);
  const bool current = Take(mission.current, fields[1]);
  const bool target = Take(mission.target, fields[2]);
  // The three results are joined only after each Take has run; chaining the calls with && would
  // skip the fields after the first bad one. Flags do not count towards the result.
  const bool whole = kind && current && target;
  Flag(mission.finished, fields[3]);
  Flag(mission.awardTaken, fields[4]);
  Flag(mission.completed, fields[5]);
  return whole;
}

// "7|20|false" sets current to 7 and target to 20 and clears finished; the kind, awardTaken and
// completed keep their values.
bool ApplyKillFishProgress(KillFishMission& mission, std::string_view text) {
  const std::vector<std::string> fields = Fields(text);
  if (text.empty() || fields.size() != 3) return false;
  const bool current = Take(mission.current, fields[0]);
  const bool target = Take(mission.target, fields[1]);
  const bool whole = current && target;
  Flag(mission.finished, fields[2]);
  return whole;
}

std::string_view GetFishNameByKind(int kind) {
  // The position is the kind, from 0 to 29. The empty entry holds place 28, and removing it would
  // shift the last name to the wrong kind.
  static constexpr std::array<std::string_view, 30> kNames{
      "tôm hùm",
      "tiểu bạch tuộc",
      "sứa biển",
      "cá dẹp",
      "nê mô mắt lồi",
      "cá nóc gai góc",
      "cá môi trề",
      "cá bặm trợn",
      "cá trê vàng",
      "cá lồng đèn",
      "rùa chậm chạp",
      "ốc nhút nhát",
      "cá chép rồng",
      "cá vây tua",
      "cá voi cơ giới",
      "cá đuối tím",
      "cá mập sát thủ",
      "cá giáp sắt",
      "cá thần băng",
      "nàng tiên cá",
      "rồng bạc",
      "rồng vàng",
      "cá mập đầu búa",
      "cá đầu bom",
      "ốc châu báu",
      "bạch tuộc hải tặc",
      "chàng tiên cá",
      "cá đuối hoàng kim",
      "",
      "cá kiếm",
  };
  return kind >= 0 && kind < static_cast<int>(kNames.size()) ? kNames[kind] : std::string_view{};
}

}  // namespace ZUVI
