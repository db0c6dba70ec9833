/*
 * Reads language files into tables of keys and texts, compares or filters them, and writes the
 * results under the output folder. The checks share one course: Read parses a file and logs its
 * repeated keys, the helpers build lists or new tables, and Save writes them. CheckAll pairs files
 * by name and hands each pair to Check. The checks keep no results in memory, but RemoveUnusedKey
 * reads a list in the form that CheckUnusedKey writes, one key a line.
 */
#include "tools/langcheck/check_json_lang.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "base/text.h"

namespace ZUVI::tools {
namespace {

namespace fs = std::filesystem;

std::string Load(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A directory iterator promises no order. The set sorts the paths, so repeated runs visit the same
// files in the same order.
std::set<fs::path> FilesUnder(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

// The comparison is exact, so a file ending in ".CPP" is not counted as a source.
bool IsSource(const fs::path& file) {
  const fs::path extension = file.extension();
  return extension == ".h" || extension == ".cpp" || extension == ".xml";
}

/// The entries of `from` whose keys `in` lacks.
LanguageTable Lacking(const LanguageTable& from, const LanguageTable& in) {
  LanguageTable lacking;
  for (const auto& [key, text] : from.Entries()) {
    if (!in.Find(key)) lacking.Add(key, text);
  }
  return lacking;
}

std::string KeyLines(const LanguageTable& table) {
  std::string lines;
  for (const auto& entry : table.Entries()) lines += entry.key + '\n';
  return lines;
}

// Takes its first table by value, so the caller's stays as it was. Callers pass as `more` what
// Lacking found, so none of the added keys is in the table yet.
std::string Joined(LanguageTable table, const LanguageTable& more) {
  for (const auto& [key, text] : more.Entries()) table.Add(key, text);
  return WriteLanguageFile(table);
}

// Slides a window of `length` code points over the text. With length 2, "ababab c" finds "ab" at
// 0, 2 and 4 and "ba" at 1 and 3; only the "ab" at 4 is four or more past its first sight, so the
// counts are 2 and 1. The gap is measured from the first sight, not from the last one counted.
std::string CountSequences(std::u32string_view text, std::size_t length) {
  constexpr std::size_t kRecurrenceGap = 4;  // Closer than this to its first sight, a sequence only overlaps itself.
  struct Sequence {
    std::size_t first;
    int count;
  };
  std::map<std::u32string_view, std::size_t> seen;
  std::vector<Sequence> sequences;
  for (std::size_t start = 0; start + length < text.size(); ++start) {
    const std::u32string_view window = text.substr(start, length);
    // A window that touches a space or a line break is dropped, so a sequence does not span two
    // words.
    if (window.find_first_of(U"\n ") != std::u32string_view::npos) continue;
    // The map holds an index into `sequences`, which keeps the order of first sight for the
    // report. A new window gets the index that the push_back below is about to fill, so the two
    // must stay together.
    const auto [place, isNew] = seen.try_emplace(window, sequences.size());
    if (isNew) {
      sequences.push_back({start, 1});
    } else if (Sequence& known = sequences[place->second]; start >= known.first + kRecurrenceGap) {
      ++known.count;
    }
  }
  std::string lines;
  for (const auto& [first, count] : sequences)
    lines += fmt::format("{}\t{}\n", ToUtf8(text.substr(first, length)), count);
  return lines;
}

}  // namespace

// The log is kept by reference and must outlive the checker.
CheckJsonLang::CheckJsonLang(Path outputFolder, std::ostream& log) : output_(std::move(outputFolder)), log_(log) {
  using enum XarnGameType;
  slotCheck = {Tarnix,    Fortune88,   ThanTaiSlot, RongVangSlot, ReviRod,      ZuvIzovSlot,  ThoDanSlot,
               SlotLucky, SamuraiSlot, SlotHoaQua,  Jackpot,      ZarodIdidudi, Super777Slot, XocDia,
               TaiXiu,    LockItLink,  Monopoly,    CaoRua,       Lieng,        RazOvur,      PokerSlot,
               Sam,       Phom,        TienLen,     XiTo};
}

void CheckJsonLang::CheckAll(const Path& resourcesFolder) const {
  std::map<std::string, Path> resources;
  // Names are compared in upper case, so the case of a file's name does not matter. When two
  // folders hold the same name, emplace keeps the first in path order.
  for (const Path& file : FilesUnder(resourcesFolder)) resources.emplace(ToUpper(file.filename().string()), file);

  std::string report;
  const auto find = [&](XarnGameType game, LANGType language) -> std::optional<Path> {
    const std::string name = fmt::format("Language-{}-{}", NameOf(game), NameOf(language));
    if (const auto found = resources.find(ToUpper(name + ".json")); found != resources.end()) return found->second;
    // An absent file becomes a line of the report and not an exception, so the remaining pairs are
    // still compared.
    report += "\nKhông có file " + name;
    return std::nullopt;
  };
  for (const XarnGameType game : slotCheck) {
    // Without its reference a game has nothing to compare with, so its translations are not looked
    // up, nor reported as absent.
    if (const auto reference = find(game, typeOri)) {
      for (const LANGType language : typeCheck) {
        if (const auto checked = find(game, language)) Check(*reference, *checked);
      }
    }
    report += '\n' + std::string(36, '-');
  }
  Save("NoteCheckLang.txt", report);
  log_ << "Log All Ok\n";
}

void CheckJsonLang::Check(const Path& engFile, const Path& checkFile) const {
  const LanguageTable reference = Read(engFile);
  const LanguageTable checked = Read(checkFile);
  const LanguageTable missing = Lacking(reference, checked);
  const LanguageTable extra = Lacking(checked, reference);
  std::string untranslated;
  for (const auto& [key, text] : reference.Entries()) {
    // A key that the translation lacks gives null here and belongs to `missing` alone. Texts that
    // are rightly the same in both languages, such as a number, are listed too.
    if (const std::string* translation = checked.Find(key); translation && *translation == text)
      untranslated += key + '\n';
  }

  const std::string referenceName = engFile.stem();
  const std::string checkedName = checkFile.stem();
  const Path folder = referenceName;
  Save(folder / (checkedName + " Thiếu.txt"), KeyLines(missing));
  Save(folder / ("File Gốc Thiếu so với " + referenceName + ".txt"), KeyLines(extra));
  Save(folder / (checkedName + " Giá trị dịch giống file gốc.txt"), untranslated);
  // The merged files are written only if there is a gap to fill, while the three lists above are
  // written even when empty. The keys filled in carry the text of the other file, still to be
  // translated.
  if (!missing.Empty()) Save(folder / (checkedName + "_Edited.txt"), Joined(checked, missing));
  if (!extra.Empty()) Save(folder / (" FileGoc được thêm so với " + checkedName + ".txt"), Joined(reference, extra));
  log_ << referenceName << " Check lang OK " << checkedName << '\n';
}

void CheckJsonLang::CheckCam(const Path& cam) const {
  const LanguageTable table = Read(cam);
  std::u32string text;
  for (const auto& entry : table.Entries()) text += ToUtf32(entry.text);
  // Writes recode6.txt down to recode2.txt. The unsigned counter stops at 1, so it cannot wrap
  // below zero.
  for (std::size_t length = 6; length >= 2; --length) {
    Save(fmt::format("recode{}.txt", length), CountSequences(text, length));
    log_ << "Check Cam Done Ranage " << length << '\n';
  }
  log_ << "Check Cam Done\n";
}

void CheckJsonLang::CheckUnusedKey(const Path& fileNeedToCheck, const Path& scriptFolder) const {
  std::string sources;
  for (const Path& file : FilesUnder(scriptFolder)) {
    // The line break between files keeps the end of one and the start of the next from forming a
    // key together.
    if (IsSource(file)) sources += Load(file) + '\n';
  }
  const LanguageTable table = Read(fileNeedToCheck);
  std::string unused;
  for (const auto& entry : table.Entries()) {
    // A key counts as used wherever its text occurs, even inside a longer one: "key_play" is kept
    // by "key_play_now". One that the code puts together at run time is listed as unused. The
    // empty key is tested apart, since empty text is part of every string.
    if (entry.key.empty() || !Contains(sources, entry.key)) unused += entry.key + '\n';
  }
  Save("ListKeyNotUsed.txt", unused);
  log_ << "****************** Check Unused Key Done *******************\n";
}

void CheckJsonLang::RemoveUnusedKey(const Path& fileContainUnusedKey, const Path& resourcesFolder) const {
  const std::vector<std::string> unused = Split(Load(fileContainUnusedKey), '\n');
  for (const Path& file : FilesUnder(resourcesFolder)) {
    const std::string name = file.filename();
    // Here the case of the name does matter, unlike in CheckAll. Files of zero bytes are passed
    // over before Read would have to parse them.
    if (!name.starts_with("Language-Tarnix-") || !name.ends_with(".json") || fs::is_empty(file)) continue;
    const LanguageTable table = Read(file);
    LanguageTable kept;
    for (const auto& [key, text] : table.Entries()) {
      if (std::ranges::find(unused, key) == unused.end()) kept.Add(key, text);
    }
    // Goes into the output folder under the bare file name, so the source stays unchanged unless
    // that folder is its own.
    Save(name, WriteLanguageFile(kept));
    log_ << "RemoveUnusedKey removed complete " << table.Entries().size() - kept.Entries().size() << " keys for file "
         << name << '\n';
  }
}

LanguageTable CheckJsonLang::Read(const Path& file) const {
  std::vector<std::string> duplicates;
  LanguageTable table = Detack(Load(file), &duplicates);
  for (const std::string& key : duplicates) log_ << "Key bị trùng " << key << '\n';
  return table;
}

void CheckJsonLang::Save(const Path& name, std::string_view text) const {
  const Path file = output_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // The flush comes before the test, so that a write that fails late, as on a full disk, throws
  // here and is not lost when the stream closes.
  if (!(stream << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ZUVI::tools
