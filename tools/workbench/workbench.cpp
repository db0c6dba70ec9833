// The workbench scene: a button for each kind of popup and notice, the widgets, and the developers' tools.
#include <ranges>
#include "account/country_records.h"
#include "account/user_model.h"

#include "base/digest.h"
#include "base/log.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/popups/popup_manager.h"
#include "framework/remap/server_config_model.h"
#include "framework/remap/view_remap.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "framework/stores/country_model.h"
#include "framework/widgets/drop_down_extend.h"
#include "framework/widgets/font_utils.h"
#include "framework/widgets/multi_tab.h"
#include "framework/widgets/page_view.h"
#include "framework/widgets/pooled_list_view.h"
#include "net/web/config_fetch.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"
#include "session/check_ping_pong_lobby_controller.h"
#include "tools/workbench/dev_tools.h"
#include "tools/workbench/line_client.h"

namespace ZUVI::tools {
namespace {

/// A node of the workbench, wherever it lies.
Node& Named(std::string_view name) {
  const Ref<Node> found = SceneRoot().FindNamed(name);
  // Throws instead of returning null, so callers can use the node unchecked and a renamed one
  // shows up at once by name.
  if (!found) throw std::runtime_error(fmt::format("The workbench has no {}", name));
  return *found;
}

// Shown and hidden under the same name: the answers pass it to HidePopup() to close their own
// popup.
constexpr char kTwoButtons[] = "wb_two";
constexpr double kNoButtonSeconds = 3;
constexpr std::string_view kCardPin = "8207 5513 0946";
constexpr std::string_view kCardSerial = "SV2026061501";

// The order has to be that of the dropdown's options, because its value is an index into this
// array. Reordering one without the other would pick the wrong language.
constexpr LANGType kLanguages[] = {LANGType::Vietnamese, LANGType::English, LANGType::Chinese, LANGType::Cam,
                                   LANGType::Thai};

/// Shows which country a row of the list sent.
class WorkbenchController : public Controller {
 public:
  WorkbenchController() {
    AddEvent(KeyAction::PopupChooseCountry_OnCountrySelectedChanged, [](const std::string& code) {
      const OneDataCountry country = CountryModel::Instance().GetDataByCode(code);
      SetText(Named("_chosenCountry"), "", Tr("key_wb_chosen", code, country.NameShow));
    });
  }
};

// Sets up the scene: Bind() names the models and controllers, and Begin() ties the tap names in
// the markup to their actions, puts the widgets in their first state and asks for the server's
// data.
class BoostrapWorkbench : public Boostrap {
  void Bind() override {
    BindingModel<MiniPopupModel>();
    // The player of the live login, if one has logged in, for the social network's invite.
    BindingModel<UserModel>();
    BindingController<MiniPopupController>();
    BindingController<SoundController>();
    BindingController<CheckPingPongLobbyController>();
    BindingController<WorkbenchController>();
  }

  void Begin() override {
    Notify(KeyAction::Sound_Init);
    Node& root = SceneRoot();
    BindTap(root, "OnTapOneButton", this, [] { ShowPopupOneBtn(Tr("key_wb_one_button_text")); });
    BindTap(root, "OnTapTwoButtons", this, [] {
      // A callback replaces the closing, so each closes the popup itself.
      const auto answer = [](std::string key) {
        // `key` is copied into the callback, which outlives this call, and is translated only on
        // the tap, in the language of that moment.
        return [key] {
          HidePopup(kTwoButtons);
          ShowNotify(Tr("key_wb_answered", Tr(key)));
        };
      };
      ShowPopupTwoBtn(Tr("key_wb_two_buttons_text"), kTwoButtons, answer("key_DONGY"), answer("key_HUY"));
    });
    BindTap(root, "OnTapWaiting", this, [] { ShowWaiting(); });
    BindTap(root, "OnTapNoButton", this, [this] {
      ShowPopupNoBtn(Tr("key_wb_no_button_text"));
      // With no button to close it, the popup is closed by this task after three seconds.
      Start(CloseNoButtonPopup(), "no button");
    });
    BindTap(root, "OnTapMessageBox", this, [] {
      if (const Ref<Popup> box = PopupManager::Instance().CreatePopup_OK(Tr("key_wb_message_box_text"))) {
        box->DismissOnAnyButton();
      }
    });
    BindTap(root, "OnTapCardCode", this, [] {
      const Ref<PopupExCardSuccess> card =
          PopupManager::Instance().CreatePopup_ExCardSuccess(Tr("key_wb_card_code_text"), kCardPin, kCardSerial);
      if (!card) return;
      card->DismissOnAnyButton();
      const auto copy = [](std::string_view text) {
        // Captures a view, not a string. That holds because both texts are constants that live as
        // long as the program.
        return [text] {
          Service<DeviceBridge>().CopyTextToClipboard(std::string(text));
          ShowNotify(Tr("key_wb_copied", text));
        };
      };
      card->onPopupClickCopyPinCallback.Connect(card.get(), copy(kCardPin));
      card->onPopupClickCopySeriCallback.Connect(card.get(), copy(kCardSerial));
    });
    BindTap(root, "OnTapComingSoon", this, [] { ShowNotify(Tr("key_wb_inventory_opened")); });
    BindTap(root, "OnTapToasts", this, [] {
      for (int toast = 1; toast <= 3; ++toast) ShowNotify(Tr("key_wb_toast", toast));
    });
    BindTap(root, "OnTapFontReport", this, [] {
      ReplaceFontUtils::CheckNotAsciiText();
      const std::size_t fonts = Named("_fontFinder").Need<FindTextFont>().FindObject().size();
      ShowNotify(Tr("key_wb_fonts_found", fonts));
    });
    BindTap(root, "OnTapTicker", this, [] { NotifyManager::Instance().Notify(Tr("key_wb_ticker_text")); });
    BindTap(root, "OnTapTestClient", this, [this] {
      Ref<Node> client = SceneRoot().FindNamed("_client");
      // Made on the first tap if the scene has none, and found by name after that.
      if (!client) client = SceneRoot().AddChild("_client");
      LineClient& lines = client->GetOrAdd<LineClient>();
      // The line comes from the server, so its tags are escaped before the notice shows them;
      // otherwise they could act as markup.
      lines.line.Connect(this, [](const std::string& text) { ShowNotify(EscapeTags(text)); });
      ShowNotify(Tr("key_wb_connecting", lines.serverHost, lines.serverPort));
    });

    BindTap(root, "OpenTool", this, [] {
      if (ToolTest* tools = ToolTest::Instance()) tools->OpenTool();
    });
    BindTap(root, "OnTapPages", this, [] { SetVisible(Named("_pagesPanel"), "", true); });
    BindTap(root, "OnTapClosePages", this, [] { SetVisible(Named("_pagesPanel"), "", false); });
    SetUpTabs();

    Toggle& sound = Named("_togSound").Need<Toggle>();
    // Silently, because this shows the present state and isn't a change by the user to announce.
    sound.SetOnSilently(SoundManager::IsSoundOn());
    BindTap(root, "OnChangeSound", this, [&sound] { Notify(KeyAction::Sound_ChanageStateSound, sound.IsOn()); });
    Dropdown& language = Named("_language").Need<Dropdown>();
    const auto current = std::ranges::find(kLanguages, LanguageManager::Instance().CurrentType());
    // Chinese gives 2, its place in the array. A language outside the array falls back to 1,
    // English.
    language.SetValueSilently(current == std::end(kLanguages) ? 1 : static_cast<int>(current - kLanguages));
    BindTap(root, "OnChangeLanguage", this, [&language] {
      LanguageManager::Instance().SetCurrentType(kLanguages[language.Value()]);
      LanguageManager::Instance().Reload();
    });

    // The lobby's inventory button, as the server configures it.
    ConfigFetch::Instance().onServerConfigHandler.Connect(this, [](const JSONServerConfigDataContent& config) {
      ServerConfigModel::Instance().InitDataLobbyButton(config.Icons);
      ApplyServerConfig(Named("_btnComingSoon"), "ZUVI.WorkbenchView", LOBBY_BUTTON::ButtonInventory);
    });
    // Asked for after the handler is connected, so an answer can't come too early to be heard.
    ConfigFetch::Instance().GetConfig(false);
    ShowCountries();
  }

  bool ShowsPopupNoBtn() const override { return true; }

  /// Three tabs, each of which glides the pages to its own.
  void SetUpTabs() {
    constexpr const char* kTabs[] = {"key_wb_tab_coins", "key_wb_tab_gems", "key_wb_tab_crowns"};
    PageView& pages = Named("_pages").Need<PageView>();
    std::vector<Ref<UIMultiTab_MemTab>> group;
    // The group is built whole before the next loop, since InitData() hands every tab the list of
    // all three.
    for (int i = 0; i < 3; ++i) group.emplace_back(Named(fmt::format("_tab{}", i)).Need<UIMultiTab_MemTab>());
    for (int i = 0; i < 3; ++i) {
      UIMultiTab_MemTab& tab = *group[i];
      tab.InitData({.nameShow = Tr(kTabs[i]), .groupMem = group}, Named("_tabs"));
      SetTextKey(tab.node(), "", kTabs[i]);  // and follow the language from now on
      // `i` is copied, as each tab needs its own page number; `pages` is held by reference and has
      // to live as long as the tabs. Tapping the second tab moves to page 1.
      tab.InitCalback({.onTapThisTab = [&pages, i] { pages.Start(pages.MoveToPage(i), "tab"); }});
    }
    // Comes last, when each tab has its data and its callback.
    group[0]->SetStateTab(true);
  }

  // Announces the closing instead of holding the popup, so it needs nothing of this object and can
  // be static.
  static Task CloseNoButtonPopup() {
    co_await Seconds(kNoButtonSeconds);
    Notify(KeyAction::MiniPopup_HidePopupNoBtn);
  }

  void ShowCountries() {
    // Puts the defaults into the model first, so the widgets have a list to show even when the
    // request fails.
    CountryModel::Instance().InitDefault();
    WebService::Instance().GetListCountry().Then<JSONGetListCountryDetail>(this, [](const auto& answer) {
      if (answer.Ok()) {
        // Each flag under its code in the list's folder, kept under its link's digest.
        std::vector<JSONCountryInfo> listed;
        for (const JSONGetListCountryDetailOneCountry& country : answer.Data.CountryList) {
          // The folder and the code are joined without a slash, so ImagePath has to bring its own:
          // "flags/" and "VN" give "flags/VN.png".
          const std::string flag = answer.Data.ImagePath + country.Code + ".png";
          // The digest depends on the link alone: the same link keeps its name, and a moved flag
          // gets a new one.
          listed.push_back({country.Code, country.Name, flag, MD5String(flag)});
        }
        CountryModel::Instance().Init(listed);
      } else {
        Log::Warn("The list of countries failed: {} {}", answer.error, answer.Message);
      }
      // Both outcomes arrive here: a failure leaves the defaults in the model, and the widgets are
      // filled from those.
      const auto& countries = CountryModel::Instance().GetListCountrySupport();
      Named("_countries").Need<PooledListView>().Setup(countries, "");
      std::vector<DropDownExtend::OptionData> flags;
      // At most eight, or fewer if the model has fewer. The list view above gets them all.
      for (const OneDataCountry& country : countries | std::views::take(8)) {
        flags.push_back({country.sprite, country.NameShow});
      }
      DropDownExtend& dropDown = Named("_flags").Need<DropDownExtend>();
      dropDown.SetOptions(std::move(flags));
      dropDown.SetValue(0);
    });
  }
};

}  // namespace

ZUVI_SCRIPT(BoostrapWorkbench)

}  // namespace ZUVI::tools
