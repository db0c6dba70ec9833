// Checks language files against their reference, and finds the keys that no source file uses.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/language/lang_type.h"
#include "framework/language/language_file.h"
#include "framework/xarn_game_type.h"

namespace ZUVI::tools {

/// Reports are files in the output folder, overwritten without asking. A file that cannot be read or written throws.
class CheckJsonLang {
 public:
  using Path = std::filesystem::path;

  CheckJsonLang(Path outputFolder, std::ostream& log);

  LANGType typeOri = LANGType::English;
  std::vector<LANGType> typeCheck{LANGType::Vietnamese, LANGType::Chinese, LANGType::Cam, LANGType::Thai};
  std::vector<XarnGameType> slotCheck;

  /// Compares every language of `typeCheck` with the reference, for every game of `slotCheck`.
  void CheckAll(const Path& resourcesFolder) const;
  /// Lists the keys missing on either side and the untranslated ones, and writes both files with the gaps filled.
  void Check(const Path& engFile, const Path& checkFile) const;
  /// Counts the sequences of two to six characters that recur in a Khmer file: the raw material of a conversion table.
  void CheckCam(const Path& cam) const;
  void CheckUnusedKey(const Path& fileNeedToCheck, const Path& scriptFolder) const;
  /// Writes the portal's own language files without the keys listed, one a line, in `fileContainUnusedKey`.
  void RemoveUnusedKey(const Path& fileContainUnusedKey, const Path& resourcesFolder) const;

 private:
  LanguageTable Read(const Path& file) const;
  void Save(const Path& name, std::string_view text) const;

  Path output_;
  std::ostream& log_;
};

}  // namespace ZUVI::tools
