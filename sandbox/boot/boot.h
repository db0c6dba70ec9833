// What the client fetches at start-up: the content configuration, the languages, the game lists, the game resource
// list and the bundles that the packer wrote.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "sandbox/core/sandbox.h"

namespace ZUVI::sandbox {

class Boot : public Feature {
 public:
  explicit Boot(Sandbox& sandbox);

  /// A bundle that the packer wrote.
  struct Bundle {
    std::string name, path, md5;
    std::int64_t size = 0;
    std::vector<std::string> groups;
  };
  std::optional<Bundle> FindBundle(std::string_view name) const;
  /// Where it is downloaded.
  std::string BundleUrl(const Bundle& bundle) const;

 private:
  json::Object ContentConfig() const;
  json::Object GameResources() const;
  json::Array GameList(bool cards) const;
  void ServeLanguages();
  void AddCommands();

  std::vector<Bundle> bundles_;
  std::string languages_ = "vi,en,zh,km,th";
  std::vector<std::string> silent_;
  bool disableOtpLogin_ = false;
  json::Value remap_ = json::Object{};
};

}  // namespace ZUVI::sandbox
