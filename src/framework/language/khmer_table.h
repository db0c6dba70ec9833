// Substitutes runs of Khmer characters, for a font that draws ready-made clusters and has no shaping of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ZUVI {

/// A conversion table. While it is empty, every text passes through unchanged.
class KhmerUtilHandle {
 public:
  /// Replaces the table by `file`, which has the format of a language file.
  void InitKhmer(std::string_view file);
  void ResetKhmer() { mapRoot_.clear(); }

  /// From left to right the longest key of two to five code units wins; a replacement is not scanned again.
  std::string ConvertKhmer(std::string_view text) const;

 private:
  using Group = std::map<std::u16string, std::u16string, std::less<>>;
  std::unordered_map<char16_t, Group> mapRoot_;  ///< By the keys' first code unit.
};

}  // namespace ZUVI
