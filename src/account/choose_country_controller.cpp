#include "account/choose_country_controller.h"

#include "account/display_name.h"

#include "base/digest.h"
#include "base/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kRows[] = "_BG/_pnlFlags/Viewport/Content";

struct JSONCountry {
  std::string Code{}, Name{};
};
BOOST_DESCRIBE_STRUCT(JSONCountry, (), (Code, Name))

struct JSONGetListCountry {
  std::vector<JSONCountry> CountryList{};
  std::string ImagePath{};
};
BOOST_DESCRIBE_STRUCT(JSONGetListCountry, (), (CountryList, ImagePath))

bool Matches(const OneDataCountry& country, const std::string& filter) {
  if (filter.empty()) return true;
  const std::string wanted = FoldForSearch(filter);
  return FoldForSearch(country.NameShow).find(wanted) != std::string::npos ||
         FoldForSearch(country.code).find(wanted) != std::string::npos;
}

}  // namespace

void PopupChooseCountryView::Bind(Node& popup) {
  NotifyOnTap(popup, "_BG/_btnChoose", KeyAction::PopupChooseCountry_SelectCountry);
  NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupChooseCountry_Hide);
  popup.At(std::string(kRows) + "/_flag").SetActive(false);
  popup.Find<InputField>("_BG/_inpFilter")->onValueChanged.Connect(this, [](const std::string& text) {
    Notify(KeyAction::PopupChooseCountry_OnFilterChanged, text);
  });
}

void PopupChooseCountryView::Fill(const std::string& filter, const std::string& chosen) {
  if (!IsLoaded()) return;
  Node& rows = popup().At(kRows);
  Node& item = rows.At("_flag");
  for (const Ref<Node>& row : rows.ChildList()) {
    if (row.get() != &item) row->Destroy();
  }
  for (const OneDataCountry& country : CountryModel::Instance().GetListCountrySupport()) {
    if (!Matches(country, filter)) continue;
    Node& row = item.Clone(rows);
    row.SetName(country.code);
    row.SetActive(true);
    SetText(row, "_name", KhmerUtil::Convert(country.NameShow));
    if (country.sprite) SetPicture(row, "_img", country.sprite);
    SetVisible(row, "_chosen", country.code == chosen);
    NotifyOnTap(row, "", KeyAction::PopupChooseCountry_OnCountrySelectedChanged, country.code);
  }
}

PopupChooseCountryController::PopupChooseCountryController()
    : PopupController(KeyAction::PopupChooseCountry_Show, KeyAction::PopupChooseCountry_Hide) {
  AddEvent(KeyAction::PopupChooseCountry_Show, &PopupChooseCountryController::ShowChooser);
  AddEvent(KeyAction::PopupChooseCountry_ShowOK, [this] {
    isShowing = true;
    if (!hasGetDataCountry) return Fetch();
    Refill();
  });
  AddEvent(KeyAction::PopupChooseCountry_Hide, [this] {
    Close();
    isShowing = false;
  });
  AddEvent(KeyAction::PopupChooseCountry_GetListCountry, &PopupChooseCountryController::Fetch);
  AddEvent(KeyAction::PopupChooseCountry_OnFilterChanged, [this](const std::string& text) {
    filter_ = text;
    Refill();
  });
  AddEvent(KeyAction::PopupChooseCountry_OnCountrySelectedChanged, [this](const std::string& code) {
    nameFlagChoose = code;
    Refill();
  });
  AddEvent(KeyAction::PopupChooseCountry_SelectCountry, [this] {
    const std::string code = nameFlagChoose.empty() ? oldCountry : nameFlagChoose;
    const OneDataCountry country = CountryModel::Instance().GetDataByCode(code);
    Notify(KeyAction::PopupUpdateUserProfile_OnEndEditCountry, country.code, country.NameShow, country.sprite);
    Notify(KeyAction::PopupChooseCountry_Hide);
  });
}

void PopupChooseCountryController::ShowChooser(std::optional<std::string> code) {
  if (code) oldCountry = *code;
  nameFlagChoose.clear();
  filter_.clear();
  Open();
}

void PopupChooseCountryController::Refill() {
  if (PopupChooseCountryView* view = Loaded())
    view->Fill(filter_, nameFlagChoose.empty() ? oldCountry : nameFlagChoose);
}

void PopupChooseCountryController::Fetch() {
  if (hasGetDataCountry) return;
  WebService::Instance().GetListCountry().Then(this, [this](const WebAnswer<>& answer) {
    if (!answer.error.empty()) return;
    // A portal lists its countries with their flags' own links, or by code under one folder of flags.
    if (const auto listed = json::FromValue<std::vector<JSONCountryInfo>>(answer.Data); listed && !listed->empty()) {
      hasGetDataCountry = true;
      CountryModel::Instance().Init(*listed);
      if (isShowing) Refill();
      return;
    }
    const auto list = json::FromValue<JSONGetListCountry>(answer.Data);
    if (!list || list->CountryList.empty() || list->ImagePath.empty()) return;
    hasGetDataCountry = true;
    CountryModel& countries = CountryModel::Instance();
    countries.ResetAll();
    for (const JSONCountry& country : list->CountryList) countries.UpdateData({country.Code, country.Name});
    if (isShowing) Refill();
    for (auto entry = list->CountryList.rbegin(); entry != list->CountryList.rend(); ++entry) {
      const std::string link = list->ImagePath + entry->Code + ".png";
      Loader::Instance().DownloadRuntime<Picture>(link, MD5String(link), this,
                                                  [this, code = entry->Code](const auto& flag) {
                                                    if (!flag) return;
                                                    CountryModel::Instance().UpdateSpriteFlag(code, *flag);
                                                    if (isShowing) Refill();
                                                  });
    }
  });
}

}  // namespace ZUVI
