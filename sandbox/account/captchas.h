// The captchas that registration and the profile edit ask for: a readable picture of a code, one per device.
#pragma once

#include <map>
#include <string>

#include "base/random.h"
#include "sandbox/core/sandbox.h"

namespace ZUVI::sandbox {

class Captchas : public Feature {
 public:
  explicit Captchas(Sandbox& sandbox);

  /// Whether `typed` is the code of the device's last picture. Either way that code is used up.
  bool Take(const std::string& device, const std::string& typed);

 private:
  Random random_;
  std::map<std::string, std::string> codes_;
  std::string next_;
};

}  // namespace ZUVI::sandbox
