#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/cards/phom/phom_result.h"

namespace ZUVI::XARN::Phom {
namespace {

/// A record with every field 0 but those given, the name "Ann" and user 7.
std::string Record(std::vector<std::pair<int, std::string>> fields) {
  std::vector<std::string> all(22, "0");
  all[0] = "7";
  all[2] = "12";
  all[10] = all[11] = "";
  all[16] = "1";
  all[21] = "Ann";
  for (const auto& [index, value] : fields) all[index] = value;
  std::string text;
  for (std::size_t i = 0; i < all.size(); ++i) text += (i ? "," : "") + all[i];
  return text;
}

std::string Notes(const std::string& record) {
  const auto entries = ReadPhomResult(record);
  EXPECT_EQ(entries.size(), 1u);
  return entries.empty() ? "" : ResultNotes(entries[0], [](std::string_view key) { return std::string(key); });
}

TEST(PhomResult, NotesTellWhatTheRecordSays) {
  struct Case {
    std::vector<std::pair<int, std::string>> fields;
    std::string notes;
  };
  const Case cases[] = {
      {{}, "key_phom_score12"},
      {{{1, "-1"}, {9, "1"}}, "key_phom_quit, key_phom_den_u, key_phom_score12"},
      {{{1, "2"}, {4, "3"}}, "key_phom_u, key_phom_u_k, key_phom_score12"},
      {{{4, "5"}}, "key_phom_score12"},
      {{{5, "-1"}}, "key_phom_u_lose_donghoa, key_phom_score12"},
      {{{7, "-1"}}, "key_phom_lose_u_thong, key_phom_score12"},
      {{{10, "0:1:0:2"}}, "key_phom_win_k_vong 2, key_phom_win_k_vong 4, key_phom_score12"},
      {{{11, "07:0"}}, "key_phom_Lose_k_vong 1, key_phom_score12"},
      {{{12, "3"}, {15, "1"}}, "key_phom_anga 3, key_phom_bi_anach 1, key_phom_score12"},
  };
  for (const Case& c : cases) EXPECT_EQ(Notes(Record(c.fields)), c.notes) << Record(c.fields);
}

TEST(PhomResult, RecordsAreNumberedAsListedAndBadOnesLeftOut) {
  const std::string text = "|" + Record({{17, "-5000"}}) + "|" + Record({{0, "8"}, {16, "5"}}) + "|7,0,1|" +
                           Record({{0, "9"}, {17, "123456789012"}, {16, "2"}}) + "|";
  const auto entries = ReadPhomResult(text);
  ASSERT_EQ(entries.size(), 2u);
  // The empty piece before it counts: the first record is the second of the text.
  EXPECT_EQ(entries[0].number, 2);
  EXPECT_EQ(entries[0].coins, -5000);
  EXPECT_EQ(entries[0].name, "Ann");
  // A rank of 5 and a record of three fields are no records; coins stay whole beyond 32 bits.
  EXPECT_EQ(entries[1].uid, 9);
  EXPECT_EQ(entries[1].number, 5);
  EXPECT_EQ(entries[1].coins, 123456789012);
  EXPECT_EQ(entries[1].rank, 2);
  EXPECT_TRUE(ReadPhomResult(Record({{17, "lots"}})).empty());
}

}  // namespace
}  // namespace ZUVI::XARN::Phom
