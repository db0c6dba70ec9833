/*
 * Keeps the list of countries, starting from six built-in records that `Init` can rename and add
 * to. Names are there at once, while downloaded flags arrive later and are matched to their
 * records by code. Built-in and downloaded flags are also handed to `DuvEz` under a prefixed key.
 */
#include "framework/stores/country_model.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"

namespace ZUVI {
namespace {

Picture BuiltInFlag(std::string_view name) {
  return Service<Resources>().Get<Picture>(fmt::format("framework/flag_{}", name));
}

// Built anew at each call, so it can serve as the fallback even after `ResetAll` has emptied the
// list.
OneDataCountry Global() {
  return {CountryModel::DEFAULT_COUNTRY, Tr("key_Lang_country_Global"), BuiltInFlag("global")};
}

void ShareFlag(const std::string& code, const Picture& flag) {
  DuvEz::Instance().SetData(KeySatticModel::key_DuvEz_prefix_flag + code, flag);
}

}  // namespace

CountryModel& CountryModel::Instance() { return Service<CountryModel>(); }

void CountryModel::InitDefault() {
  countries_ = {
      Global(),
      {"en", Tr("key_Lang_country_English"), BuiltInFlag("en")},
      {"vi", Tr("key_Lang_country_VietNam"), BuiltInFlag("vietnam")},
      {"zh", Tr("key_Lang_country_Chinese"), BuiltInFlag("china")},
      {"km", "ភាសាខ្មែរ", BuiltInFlag("khmer")},
      {"th", Tr("key_Lang_choose_Thai"), BuiltInFlag("thailand")},
  };
  for (const OneDataCountry& country : countries_) ShareFlag(country.code, country.sprite);
}

void CountryModel::Init(std::span<const JSONCountryInfo> countries) {
  InitDefault();
  for (const JSONCountryInfo& info : countries) {
    if (info.CodeCountry.empty()) continue;
    // A code seen before, built in or repeated in the input, gets no second record: `vi` keeps its
    // place and its flag, and only its name changes for now.
    if (!Find(info.CodeCountry)) countries_.push_back({.code = info.CodeCountry});
    // Looked up again after the insertion, since `push_back` may have moved the records.
    Find(info.CodeCountry)->NameShow = info.NameCountry;
    // The callback holds the code and not a pointer to the record, as the vector may grow or be
    // refilled before the flag arrives.
    Loader::Instance().DownloadRuntime<Picture>(info.LinkImg, info.ChecksumImg, this,
                                                [this, code = info.CodeCountry](const Picture& flag) {
                                                  // An empty picture leaves the present flag as it is
                                                  // in both places.
                                                  if (!flag) return;
                                                  UpdateSpriteFlag(code, flag);
                                                  ShareFlag(code, flag);
                                                });
  }
}

void CountryModel::UpdateData(OneDataCountry record) {
  OneDataCountry* const known = Find(record.code);
  (known ? *known : countries_.emplace_back()) = std::move(record);
}

void CountryModel::UpdateSpriteFlag(std::string_view code, const Picture& flag) {
  if (OneDataCountry* known = Find(code)) known->sprite = flag;
}

OneDataCountry CountryModel::GetDataByCode(std::string_view code) const {
  const auto found = std::ranges::find(countries_, code, &OneDataCountry::code);
  return found != countries_.end() ? *found : Global();
}

OneDataCountry* CountryModel::Find(std::string_view code) {
  const auto found = std::ranges::find(countries_, code, &OneDataCountry::code);
  return found != countries_.end() ? &*found : nullptr;
}

}  // namespace ZUVI
