/*
 * Runs the country popup from opening to choice: the view draws and sends keys, the controller
 * holds the state. Opening leads through OnShown and ShowOK to Fetch, while no list has arrived
 * yet, or to Refill. Fetch fills the shared CountryModel, from which Fill and the choose button
 * read, and then downloads the flags into it. The choice is kept as a code in nameFlagChoose and
 * handed on when the button is tapped.
 */
#include "account/choose_country_controller.h"

#include "account/country_records.h"
#include "account/display_name.h"

#include "base/digest.h"
#include "base/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "framework/widgets/pooled_list_view.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kList[] = "_BG/_pnlFlags";
/// The most countries taken of one answer.
constexpr std::size_t kMostCountries = 400;

/// Whether the country's name holds `filter`, without regard to case or accents.
bool Matches(const OneDataCountry& country, const std::string& filter) {
  // Both sides are folded, so the filter "viet" finds "Việt Nam", which folds to "viet nam"; an
  // empty filter keeps every country.
  return filter.empty() || FoldForSearch(country.NameShow).find(FoldForSearch(filter)) != std::string::npos;
}

}  // namespace

void PopupChooseCountryView::Bind(Node& popup) {
  NotifyOnTap(popup, "_BG/_btnChoose", KeyAction::PopupChooseCountry_SelectCountry);
  NotifyOnTap(popup, "_BG/_btnClose", KeyAction::PopupChooseCountry_Hide);
  popup.Find<InputField>("_BG/_inpFilter")->onValueChanged.Connect(this, [](const std::string& text) {
    Notify(KeyAction::PopupChooseCountry_OnFilterChanged, text);
  });
}

void PopupChooseCountryView::Fill(const std::string& filter, const std::string& chosen) {
  if (!IsLoaded()) return;
  // A copy, so that filtering here takes nothing out of the model.
  std::vector<OneDataCountry> shown = CountryModel::Instance().GetListCountrySupport();
  std::erase_if(shown, [&](const OneDataCountry& country) { return !Matches(country, filter); });
  popup().At(kList).Need<PooledListView>().Setup(std::move(shown), chosen);
}

void PopupChooseCountryView::Mark(const std::string& chosen) {
  if (IsLoaded()) popup().At(kList).Need<PooledListView>().SetHighlight(chosen);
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
    if (PopupChooseCountryView* view = Loaded(); view && !code.empty()) view->Mark(code);
  });
  // Until a country is chosen, by a tap or by the list naming the opener's, the button keeps the popup open.
  AddEvent(KeyAction::PopupChooseCountry_SelectCountry, [this] {
    if (nameFlagChoose.empty()) return;
    const OneDataCountry country = CountryModel::Instance().GetDataByCode(nameFlagChoose);
    Notify(KeyAction::PopupUpdateUserProfile_OnEndEditCountry, country.code, country.NameShow, country.sprite);
    Notify(KeyAction::PopupChooseCountry_Hide);
  });
}

void PopupChooseCountryController::ShowChooser(std::optional<std::string> code) {
  // Without a code the country of the previous opening stays, while filter_ starts empty each
  // time.
  if (code) oldCountry = *code;
  filter_.clear();
  Open();
}

void PopupChooseCountryController::Refill() {
  // A code in nameFlagChoose outranks oldCountry, which is marked only while nothing is chosen.
  if (PopupChooseCountryView* view = Loaded())
    view->Fill(filter_, nameFlagChoose.empty() ? oldCountry : nameFlagChoose);
}

void PopupChooseCountryController::Fetch() {
  if (hasGetDataCountry) return;
  WebService::Instance().GetListCountry().Then<JSONGetListCountryDetail>(this, [this](const auto& answer) {
    if (!answer.error.empty()) return;
    const JSONGetListCountryDetail& list = answer.Data;
    if (list.CountryList.empty() || list.ImagePath.empty()) return;
    // Set only for a usable answer: after an error or an empty list the next showing asks again.
    hasGetDataCountry = true;
    CountryModel& countries = CountryModel::Instance();
    countries.ResetAll();
    // Both loops below stop at this count, so no flag is fetched for a country that was left out:
    // an answer of 450 gives 400.
    const std::size_t count = std::min(list.CountryList.size(), kMostCountries);
    for (std::size_t i = 0; i < count; ++i) {
      const JSONGetListCountryDetailOneCountry& country = list.CountryList[i];
      if (country.Code.empty()) continue;
      countries.UpdateData({country.Code, country.Name});
      // The opener's country becomes the choice once the list proves to hold it, so the button
      // works without a tap on a row.
      if (country.Code == oldCountry) nameFlagChoose = country.Code;
    }
    // A popup closed in the meantime needs nothing here, as its next ShowOK refills it from the
    // model.
    if (isShowing) Refill();
    // The flags come from the last to the first; a row on screen shows its flag once it is set up again.
    for (std::size_t i = count; i-- > 0;) {
      const std::string& code = list.CountryList[i].Code;
      if (code.empty()) continue;
      const std::string link = list.ImagePath + code + ".png";
      Loader::Instance().DownloadRuntime<Picture>(link, MD5String(link), this, [code](const Picture& flag) {
        // The code is captured by value, since the answer's list may be gone when the picture
        // arrives.
        if (flag) CountryModel::Instance().UpdateSpriteFlag(code, flag);
      });
    }
  });
}

}  // namespace ZUVI
