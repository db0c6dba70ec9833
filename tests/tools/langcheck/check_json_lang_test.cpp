/*
 * Runs the language checker on small JSON files written to a scratch folder and compares the
 * reports it leaves in a second folder. Each test writes its inputs first, then calls the checker,
 * then reads reports by name. The fixture is built anew for each test, so folders, log and checker
 * carry nothing over.
 */
#include "tools/langcheck/check_json_lang.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/files.h"
#include "platform/profile.h"

namespace ZUVI::tools {
namespace {

class LanguageChecker : public testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, std::string_view text) {
    EXPECT_TRUE(WriteWholeFile(input / name, text));
    return input / name;
  }
  std::string Report(const std::string& name) { return ReadWholeFile(output / name).value_or("(no file)"); }

  Profile scratch;
  std::filesystem::path input = scratch.folder() / "in";
  std::filesystem::path output = scratch.folder() / "out";
  std::ostringstream log;
  // Members are built in the order declared, so the folders and the log must stand above the
  // checker that takes them.
  CheckJsonLang checker{output, log};
};

TEST_F(LanguageChecker, ReportsGapsOnBothSidesAndFillsThem) {
  Write("Language-Phom-ENGLISH.json", R"({"a":"One","b":"VIP","c":"Three\n"})");
  // The key x comes twice: its first value is the one that the reports below keep, and the log
  // names the repeat.
  Write("Language-Phom-THAI.json", R"({"b":"VIP","x":"Extra","x":"Twice"})");
  Write("Language-XiTo-THAI.json", R"({"a":"No reference"})");
  checker.slotCheck = {XarnGameType::Phom, XarnGameType::XiTo};
  checker.typeCheck = {LANGType::Thai, LANGType::Cam};
  checker.CheckAll(input);

  const std::string rule = "\n" + std::string(36, '-');
  // XiTo has no English file to compare with, so its missing Cam file is not noted as well.
  EXPECT_EQ(Report("NoteCheckLang.txt"),
            "\nKhông có file Language-Phom-Cam" + rule + "\nKhông có file Language-XiTo-English" + rule);
  const std::pair<const char*, const char*> reports[] = {
      {"Language-Phom-THAI Thiếu.txt", "a\nc\n"},
      {"File Gốc Thiếu so với Language-Phom-ENGLISH.txt", "x\n"},
      {"Language-Phom-THAI Giá trị dịch giống file gốc.txt", "b\n"},
      {"Language-Phom-THAI_Edited.txt", "{\n\"b\":\"VIP\",\n\"x\":\"Extra\",\n\"a\":\"One\",\n\"c\":\"Three\\n\",\n}"},
      {" FileGoc được thêm so với Language-Phom-THAI.txt",
       "{\n\"a\":\"One\",\n\"b\":\"VIP\",\n\"c\":\"Three\\n\",\n\"x\":\"Extra\",\n}"},
  };
  for (const auto& [name, text] : reports)
    EXPECT_EQ(Report(std::string("Language-Phom-ENGLISH/") + name), text) << name;
  EXPECT_NE(log.str().find("Key bị trùng x"), std::string::npos);
}

TEST_F(LanguageChecker, FindsAndRemovesUnusedKeys) {
  const auto file = Write("Language-Tarnix-ENGLISH.json", R"({"key_used":"1","key_idle":"2","":"3"})");
  Write("code/view.cpp", "Tr(\"key_used\")");
  checker.CheckUnusedKey(file, input);
  EXPECT_EQ(Report("ListKeyNotUsed.txt"), "key_idle\n\n");
  // Reads the list that the call before wrote, and puts the shortened file into the output folder.
  checker.RemoveUnusedKey(output / "ListKeyNotUsed.txt", input);
  EXPECT_EQ(Report("Language-Tarnix-ENGLISH.json"), "{\n\"key_used\":\"1\",\n}");
}

TEST_F(LanguageChecker, CountsRecurringSequencesBeyondTheirOwnOverlap) {
  checker.CheckCam(Write("cam.json", R"({"a":"កខកខ ","b":"កខ.."})"));
  EXPECT_EQ(Report("recode2.txt"), "កខ\t2\nខក\t1\nខ.\t1\n");
}

}  // namespace
}  // namespace ZUVI::tools
