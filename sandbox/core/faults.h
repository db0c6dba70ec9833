// Faults that control commands have ordered and that wait for the call or message they apply to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/commands.h"

namespace ZUVI::sandbox {

/// Whether `name` fits `pattern`, in which `*` stands for any text.
bool Matches(std::string_view pattern, std::string_view name);

class Faults {
 public:
  struct Fault {
    std::string kind;
    std::string pattern = "*";
    double number = 0;
    std::string text{};
  };

  /// Orders `fault` for the next match, or as `arguments` go on to say: `times N` or `always`.
  void Add(Fault fault, Arguments& arguments);
  /// Uses up one pending fault of this kind that matches `name`.
  std::optional<Fault> Take(std::string_view kind, std::string_view name);
  void Clear() { pending_.clear(); }

 private:
  struct Pending {
    Fault fault;
    std::optional<int> uses;
  };
  std::vector<Pending> pending_;
};

}  // namespace ZUVI::sandbox
