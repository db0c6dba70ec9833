// What a hostile server sends: each kind turns up over a few seeds, and a record keeps its header.
#include <gtest/gtest.h>

#include <limits>

#include "base/json.h"
#include "sandbox/core/hostile.h"

namespace ZUVI::sandbox {
namespace {

// Visits a value before its children, depth first. if_array and if_object give null for other
// kinds, so numbers and texts end the recursion.
void Walk(const json::Value& value, auto&& visit) {
  visit(value);
  if (const json::Array* list = value.if_array()) {
    for (const json::Value& item : *list) Walk(item, visit);
  } else if (const json::Object* object = value.if_object()) {
    for (const auto& member : *object) Walk(member.value(), visit);
  }
}

TEST(Hostile, AnswersBringHugeNumbersLongListsAndLongTexts) {
  const std::string answer = R"({"coins":5,"rows":[{"n":"a","c":1},{"n":"b","c":2}],"name":"An"})";
  // The flags gather over all the seeds, so each kind of damage has to turn up at least once, not
  // in every answer.
  bool huge = false, longList = false, longText = false;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    const std::optional<json::Value> spoilt = json::ParseValue(HostileJson(answer, random));
    if (!spoilt) continue;  // a text of unreadable bytes makes the whole answer so
    Walk(*spoilt, [&](const json::Value& value) {
      huge |= value.is_int64() && value.as_int64() == std::numeric_limits<std::int64_t>::max();
      // The answer's own list has two rows and its texts a few letters, so these sizes can come
      // only from the spoiling.
      longList |= value.is_array() && value.as_array().size() >= 2'000;
      longText |= value.is_string() && value.as_string().size() >= 100'000;
    });
  }
  EXPECT_TRUE(huge);
  EXPECT_TRUE(longList);
  EXPECT_TRUE(longText);
}

TEST(Hostile, ARecordOfFixedFieldsGetsAHugeFieldBehindItsHeader) {
  std::string record(6, 'H');
  // The body is all zeros, so a run of 0xff bytes in the result was put there by HostileMessage.
  record += std::string(16, '\0');
  bool huge = false;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    const std::string spoilt = HostileMessage(record, 6, random);
    // Other seeds may change the length or the header. They are passed over, and one hit among the
    // rest is enough.
    if (spoilt.size() == record.size() && spoilt.starts_with("HHHHHH")) {
      huge |= spoilt.find("\xff\xff\xff") != std::string::npos || spoilt.find("\xff\xff\xff\x7f") != std::string::npos;
    }
  }
  EXPECT_TRUE(huge);
}

}  // namespace
}  // namespace ZUVI::sandbox
