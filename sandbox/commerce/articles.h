// The portal's event articles, the lobby's news: their titles and the page that tells of each, in the player's
// language.
#pragma once

#include <cstddef>
#include <string>

#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

class Articles : public Feature {
 public:
  explicit Articles(Sandbox& sandbox);

  /// The address of the page of the article that is `index`-th in the list, in the language of the call.
  std::string PageUrl(const ApiCall& call, std::size_t index) const;

  /// The article that tells of a banner's event.
  static constexpr std::size_t kFestival = 0;
  static constexpr std::size_t kWheelDays = 5;

 private:
  int count_ = 0;  ///< A new portal runs no event, as it shows no event banner.
};

}  // namespace ZUVI::sandbox
