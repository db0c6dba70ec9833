// The web service's list of countries: each country's code and name, and the folder of their flags.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace ZUVI {

struct JSONGetListCountryDetailOneCountry {
  std::string Code{}, Name{};
};
BOOST_DESCRIBE_STRUCT(JSONGetListCountryDetailOneCountry, (), (Code, Name))

/// A country's flag lies at `ImagePath` + its code + ".png".
struct JSONGetListCountryDetail {
  std::vector<JSONGetListCountryDetailOneCountry> CountryList{};
  std::string ImagePath{};
};
BOOST_DESCRIBE_STRUCT(JSONGetListCountryDetail, (), (CountryList, ImagePath))

}  // namespace ZUVI
