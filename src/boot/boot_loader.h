// The loader that start-up puts in place: it looks a resource id up in the resource table, which names a resource of
// the client or an asset of a content bundle, before it looks in the open content by name.
#pragma once

#include <string>
#include <unordered_map>

#include <boost/describe.hpp>

#include "framework/loading/loader.h"

namespace ZUVI {

enum class TypeStore { Undefined = 0, Reference = 1, BuiltIn = 2, InBundle = 3 };

struct JSONDataLoaderDetail {
  int typeStore = 0;
  std::string IDName{};
  /// The client's resource for `BuiltIn`; the bundle's name for `InBundle`.
  std::string fullPath{};
};
BOOST_DESCRIBE_STRUCT(JSONDataLoaderDetail, (), (typeStore, IDName, fullPath))

struct JSONDataLoader {
  std::vector<JSONDataLoaderDetail> Data{};
};
BOOST_DESCRIBE_STRUCT(JSONDataLoader, (), (Data))

class BootLoader : public Loader {
 public:
  /// "JsonCCViewSpine" from medium quality up, else "JsonCCView".
  static const char* TableFor(int deviceQuality);

  /// Reads the table of the device's quality at the first request; a later row of an id replaces an earlier one.
  BootLoader() = default;
  explicit BootLoader(std::string table) : table_(std::move(table)) {}

  const JSONDataLoaderDetail* Row(const std::string& id);
  /// Takes the rows of a table's text in place of those of the built-in table; false when it is no table.
  bool ReadText(std::string_view text);

 protected:
  void Fetch(std::type_index type, const std::string& id, Timing timing, Answer answer) override;

 private:
  void Read();

  std::string table_;
  bool read_ = false;
  std::unordered_map<std::string, JSONDataLoaderDetail> dataJson;
};

}  // namespace ZUVI
