// The open bundles, and the rules by which a name finds its entry in them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/bundle.h"

namespace ZUVI {

class Catalogue {
 public:
  struct Match {
    Bundle* bundle;
    const PackEntry* entry;
  };

  void Add(std::unique_ptr<Bundle> bundle);
  void Remove(std::string_view bundle);
  Bundle* FindBundle(std::string_view name) const;
  /// Newest first, which is also their precedence.
  const std::vector<std::unique_ptr<Bundle>>& bundles() const { return bundles_; }

  /// Everything that `id` may mean in `area`, nearest first. Throws when it is a bare name of several other areas.
  std::vector<Match> FindAll(std::string_view kind, std::string_view id, std::string_view area) const;
  std::optional<Match> Find(std::string_view kind, std::string_view id, std::string_view area) const;

 private:
  const std::vector<std::string>& LookUpsOf(std::string_view area) const;
  /// Hands `take` each match, nearest first, for as long as it returns true.
  template <class Take>
  void Visit(std::string_view kind, std::string_view id, std::string_view area, Take&& take) const;
  std::optional<Match> FindUnique(std::string_view kind, std::string_view name) const;

  std::vector<std::unique_ptr<Bundle>> bundles_;
};

}  // namespace ZUVI
