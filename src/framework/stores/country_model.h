// The countries that a player can pick and that profiles show.
#pragma once

#include <boost/describe/class.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "framework/notify/notify.h"

namespace ZUVI {

struct OneDataCountry {
  std::string code{};
  std::string NameShow{};
  Picture sprite{};  ///< The flag; may be empty.
};

struct JSONCountryInfo {
  std::string CodeCountry;
  std::string NameCountry;
  std::string LinkImg;
  std::string ChecksumImg;
};
BOOST_DESCRIBE_STRUCT(JSONCountryInfo, (), (CodeCountry, NameCountry, LinkImg, ChecksumImg))

/// Records keep the order in which their codes were first added.
class CountryModel : public IModel {
 public:
  static constexpr char DEFAULT_COUNTRY[] = "global";

  static CountryModel& Instance();

  /// Replaces the records by the six built-in ones, and hands their flags to the games.
  void InitDefault();
  /// The built-in records, renamed and extended by `countries`, whose flags are downloaded.
  void Init(std::span<const JSONCountryInfo> countries);
  /// Adds the record, or replaces that of its code.
  void UpdateData(OneDataCountry record);
  /// An unknown code is ignored.
  void UpdateSpriteFlag(std::string_view code, const Picture& flag);
  void ResetAll() { countries_.clear(); }

  /// The global record for an unknown code.
  OneDataCountry GetDataByCode(std::string_view code) const;
  const std::vector<OneDataCountry>& GetListCountrySupport() const { return countries_; }

 private:
  OneDataCountry* Find(std::string_view code);

  std::vector<OneDataCountry> countries_;
};

}  // namespace ZUVI
