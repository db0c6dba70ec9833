// What the packer has written for a web server to hand out.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {

/// In the packer's output. It holds the listing, whose paths are relative to it.
inline constexpr std::string_view kServedFolder = "served";
inline constexpr std::string_view kListingFile = "listing.json";

struct ListedBundle {
  std::string name;
  std::string path;
  std::int64_t size = 0;
  std::string md5;
  bool scrambled = false;
  std::vector<std::string> groups;
};
BOOST_DESCRIBE_STRUCT(ListedBundle, (), (name, path, size, md5, scrambled, groups))

struct ListedFile {
  std::string path;
  std::int64_t size = 0;
  std::string md5;
};
BOOST_DESCRIBE_STRUCT(ListedFile, (), (path, size, md5))

struct Listing {
  std::vector<ListedBundle> bundles;
  std::vector<ListedFile> files;
};
BOOST_DESCRIBE_STRUCT(Listing, (), (bundles, files))

}  // namespace ZUVI
