/*
 * Fetches, keeps and draws a player's achievements. Showing the view asks for the categories; the
 * answer fills the model, chooses the first category if nothing is selected, and posts a tab tap
 * without an id, which draws the tabs and requests the rows of the selected category. Row answers
 * are filed under the id of the tab that asked, and only the selected tab's entry is drawn. The
 * selection lives in the model's lastTabType and lastNodeShow, while the controller's opened_
 * tells which category is unfolded; the two can differ.
 */
#include "lobby/commerce/achievements/achievements.h"

#include <algorithm>

#include "base/coin_text.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "lobby/commerce/achievements/tab_list_sub_type_achievement.h"
#include "lobby/commerce/achievements/tab_list_type_achievement.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

struct AchievementSubData {
  std::string Name{};
  int GameId = 0;
  int ShowNode = 0;
  int Type = 0;
};
// The description is what lets the JSON reader see the members, so a new field has to be listed
// here as well.
BOOST_DESCRIBE_STRUCT(AchievementSubData, (), (Name, GameId, ShowNode, Type))

struct AchievementMasterData {
  std::string Name{};
  int Type = 0;
  int ShowNode = 0;
  int Value = 0;
  std::vector<AchievementSubData> ListGame{};
};
BOOST_DESCRIBE_STRUCT(AchievementMasterData, (), (Name, Type, ShowNode, Value, ListGame))

struct JsonGetListTabTypeAchievement_Data {
  std::vector<AchievementMasterData> Achievement{};
};
BOOST_DESCRIBE_STRUCT(JsonGetListTabTypeAchievement_Data, (), (Achievement))

struct AchievementDetail_AwardData {
  std::string AwardDescription{};
  int AwardItemID = 0;
  int AwardType = 0;
  int AwardValue = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementDetail_AwardData, (), (AwardDescription, AwardItemID, AwardType, AwardValue))

struct AchievementDetailData {
  int ID = 0, Type = 0, DestinationType = 0;
  std::string GameName{};
  int SlotType = 0;
  std::string Image{}, CheckSum{}, Name{}, Description{};
  int Star = 0, Status = 0, NumberCurrent = 0, NumberRequired = 0;
  std::vector<AchievementDetail_AwardData> Award{};
  /// The kind of row that shows it (`TypeMemAchievement`); an achievement with a bar when absent.
  int TypeMem = static_cast<int>(TypeMemAchievement::Detail_Icon_Slider);
};
BOOST_DESCRIBE_STRUCT(AchievementDetailData, (),
                      (ID, Type, DestinationType, GameName, SlotType, Image, CheckSum, Name, Description, Star, Status,
                       NumberCurrent, NumberRequired, Award, TypeMem))

struct Envelope {
  // Data stays an unread JSON value because its shape depends on the call: an object holding the
  // categories for the tabs, a plain list for the rows.
  int Result = 0;
  json::Value Data{};
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (Result, Data))

}  // namespace

// The old tabs go before the text is read, so a refused or unreadable answer leaves no tabs at
// all. Categories and games without a name are passed over.
void AchievementModel::UpdateTabTypeData(std::string_view text) {
  mapTypeAchivements.clear();
  const auto answer = json::Parse<Envelope>(text);
  if (!answer || answer->Result != 1) return;
  const auto data = json::FromValue<JsonGetListTabTypeAchievement_Data>(answer->Data);
  if (!data) return;
  for (const AchievementMasterData& master : data->Achievement) {
    if (master.Name.empty()) continue;
    // A category has no id of its own in the answer, so its name serves as one; its Value takes
    // the place of a game id in the row request.
    AchieKey key{master.Name, master.Name, master.Value, master.Type, master.ShowNode};
    std::vector<AchieKey> subs;
    for (const AchievementSubData& sub : master.ListGame) {
      // The category's name is put in front so that one game under two categories gets two ids:
      // "Slots" under "Daily" becomes "DailySlots", while the tab still shows "Slots".
      if (!sub.Name.empty()) subs.push_back({master.Name + sub.Name, sub.Name, sub.GameId, sub.Type, sub.ShowNode});
    }
    mapTypeAchivements.emplace_back(std::move(key), std::move(subs));
  }
}

// The pointer leads into mapTypeAchivements and is good only until the tabs are read again or
// reset; keep a copy of the id across a web call.
const AchieKey* AchievementModel::Find(const std::string& id) const {
  for (const auto& [master, subs] : mapTypeAchivements) {
    if (master.ID == id) return &master;
    for (const AchieKey& sub : subs) {
      if (sub.ID == id) return &sub;
    }
  }
  return nullptr;
}

void AchievementModel::ResetMapDetail() {
  for (auto& [id, rows] : mapDetailAchivements) {
    for (OneAchievementsModel& row : rows) row.ResetAll();
  }
  mapDetailAchivements.clear();
}

void AchievementModel::ResetAll() {
  ResetMapDetail();
  mapTypeAchivements.clear();
}

void AchievementModel::UpdateDetailData(const std::string& id, std::string_view text) {
  // An answer that comes after its tab has gone from the list is dropped, and an empty text leaves
  // the earlier rows alone.
  if (!Find(id) || text.empty()) return;
  // Each id has at most one entry, so the new rows replace the old ones.
  std::erase_if(mapDetailAchivements, [&](const auto& entry) { return entry.first == id; });
  std::vector<OneAchievementsModel> rows;
  // A text that cannot be read still files an empty list, which is drawn as "nothing to show"; no
  // entry at all would leave the view untouched.
  if (const auto answer = json::Parse<Envelope>(text)) {
    for (const AchievementDetailData& detail : json::FromValue<std::vector<AchievementDetailData>>(answer->Data)
                                                   .value_or(std::vector<AchievementDetailData>{})) {
      // A kind that no row knows is shown as an achievement with a bar.
      const bool known = detail.TypeMem >= static_cast<int>(TypeMemAchievement::Header) &&
                         detail.TypeMem <= static_cast<int>(TypeMemAchievement::ListIcon);
      OneAchievementsModel& row = rows.emplace_back();
      row.typeAchie = known ? static_cast<TypeMemAchievement>(detail.TypeMem) : TypeMemAchievement::Detail_Icon_Slider;
      row.data = {{"header", json::Value(detail.Name)},
                  {"linkIcon", json::Value(detail.Image)},
                  {"checksum", json::Value(detail.CheckSum)},
                  {"progress", json::Value(ShortGold(detail.NumberCurrent) + "/" + ShortGold(detail.NumberRequired))},
                  {"minValue", json::Value(detail.NumberCurrent)},
                  {"maxValue", json::Value(detail.NumberRequired)},
                  {"canGetAward", json::Value(detail.Status)}};
      // Only the first award is shown. Without one the "gold" key stays absent, and FillDetail
      // hides the gold block by that.
      if (!detail.Award.empty()) row.data["gold"] = detail.Award.front().AwardValue;
    }
  }
  mapDetailAchivements.emplace_back(id, std::move(rows));
}

// The templates sit in the same containers as the rows cloned from them, so they are hidden here
// and spared whenever a list is cleared. A template missing from the prefab leaves its reference
// empty.
void AchievementView::Bind(Node& popup) {
  tabs_ = popup.Find("_infoType/_viewportType/_mapType");
  master_ = tabs_ ? tabs_->Find("_typeMaster") : nullptr;
  sub_ = tabs_ ? tabs_->Find("_typeSub") : nullptr;
  rows_ = popup.Find("_infoAchiement/_viewportAchiement/_listDetail");
  row_ = rows_ ? rows_->Find("_memSlider") : nullptr;
  pre_Header = rows_ ? rows_->Find("_memLabel") : nullptr;
  pre_OverView_Slider = rows_ ? rows_->Find("_memOverSlider") : nullptr;
  pre_ListIcon = rows_ ? rows_->Find("_memListIcon") : nullptr;
  pre_Icon = rows_ ? rows_->Find("_memIcon") : nullptr;
  for (const Ref<Node>& hidden : {master_, sub_, row_, pre_Header, pre_OverView_Slider, pre_ListIcon, pre_Icon}) {
    if (hidden) hidden->SetActive(false);
  }
  if (popup.Find("_txtNoData")) SetVisible(popup, "_txtNoData", false);
}

// Redraws the whole list: the categories are cloned anew, and the games of the open one follow
// directly below it. An empty `open` folds every category.
void AchievementView::ShowTabs(const AchievementModel& model, const std::string& open) {
  if (!IsLoaded() || !tabs_ || !master_ || !sub_) return;
  // The games of a category that closes fold away under it before they go; a redrawn list goes at once.
  const bool closing = open != grown_;
  std::vector<Ref<Node>> folding;
  for (const Ref<Node>& child : tabs_->ChildList()) {
    if (child == master_ || child == sub_) continue;
    if (const Ref<TabListSubTypeAchievement> row = child->Get<TabListSubTypeAchievement>(); row && closing) {
      // The row removes itself some frames later, so it is remembered and put back in its place
      // among the new tabs.
      row->DestroyObject();
      folding.push_back(child);
    } else {
      child->Destroy();
    }
  }
  const std::string& selected = model.Selected();
  for (const auto& [master, subs] : model.mapTypeAchivements) {
    Node& tab = master_->Clone(*tabs_);
    tab.SetName("_tab_" + master.ID);
    tab.SetActive(true);
    SetText(tab, "_txt", KhmerUtil::Convert(master.NameShow));
    // With a game chosen, the selected id is the game's, so the second test is what keeps its
    // category lit.
    if (tab.Find("_on")) SetVisible(tab, "_on", master.ID == selected || master.ID == open);
    if (tab.Find("_mark")) SetVisible(tab, "_mark", master.ShowNode == 1);
    NotifyOnTap(tab, "", KeyAction::Achievement_onTapTabType, master.ID);
    TabListTypeAchievement& list = tab.Add<TabListTypeAchievement>();
    // Show reads the button's two pictures, which both of the next calls need.
    list.Show();
    master.ID == open ? list.ViewShowOnTap() : list.ViewShowUnTap();
    // The folding games are older than the new tabs, so they must be moved to the category they
    // belong to. Going backwards keeps their order: of rows a and b, b is placed first and a then
    // goes in ahead of it.
    if (master.ID == grown_) {
      for (auto going = folding.rbegin(); going != folding.rend(); ++going)
        (*going)->SetSiblingIndex(tab.SiblingIndex());
    }
    if (master.ID != open) continue;
    for (const AchieKey& key : subs) {
      Node& row = sub_->Clone(*tabs_);
      row.SetName("_sub_" + key.NameShow);
      row.SetActive(true);
      SetText(row, "_txt", KhmerUtil::Convert(key.NameShow));
      if (row.Find("_on")) SetVisible(row, "_on", key.ID == selected);
      NotifyOnTap(row, "", KeyAction::Achievement_onTapSubTabType, key.ID);
      TabListSubTypeAchievement& drawer = row.Add<TabListSubTypeAchievement>();
      // Choosing a game redraws the same open category; its rows then appear at full height
      // instead of growing again.
      if (closing) drawer.Grow();
    }
  }
  grown_ = open;
}

// A null list means that there are no tabs, an empty one that the tab has no rows; both bring up
// the no-data text.
void AchievementView::ShowRows(const std::vector<OneAchievementsModel>* rows) {
  if (!IsLoaded() || !rows_ || !row_) return;
  for (const Ref<Node>& child : rows_->ChildList()) {
    if (child != row_ && child != pre_Header && child != pre_OverView_Slider && child != pre_ListIcon &&
        child != pre_Icon)
      child->Destroy();
  }
  if (popup().Find("_txtNoData")) {
    SetVisible(popup(), "_txtNoData", !rows || rows->empty());
    SetText(popup(), "_txtNoData", Tr("key_achievement_none"));
  }
  if (!rows) return;
  int index = 0;
  for (const OneAchievementsModel& data : *rows) {
    // UpdateDetailData has already turned unknown kinds into the slider row, so the last branch is
    // reached by the icon list.
    const Ref<Node>& pattern = data.typeAchie == TypeMemAchievement::Header               ? pre_Header
                               : data.typeAchie == TypeMemAchievement::Detail_Icon_Slider ? row_
                               : data.typeAchie == TypeMemAchievement::OverView_Slider    ? pre_OverView_Slider
                                                                                          : pre_ListIcon;
    if (!pattern) continue;
    Node& row = pattern->Clone(*rows_);
    // The number rises only for rows that are drawn, so the names have no gaps when a kind without
    // a template is skipped.
    row.SetName("_row" + std::to_string(index++));
    row.SetActive(true);
    if (data.typeAchie == TypeMemAchievement::Detail_Icon_Slider) {
      FillDetail(row, data);
      // Its tap would only click: the award is not claimed from the panel.
      if (row.Find("_btnCollect")) SetVisible(row, "_btnCollect", false);
    }
    // A heading says what follows; the overview and the icon list stay as their templates draw them.
    if (data.typeAchie == TypeMemAchievement::Header && row.Find("_txtMain"))
      SetText(row, "_txtMain", KhmerUtil::Convert(data.Get<std::string>("header")));
    ServerConfig(row);
  }
}

void AchievementView::FillDetail(Node& row, const OneAchievementsModel& data) {
  SetText(row, "_name", KhmerUtil::Convert(data.Get<std::string>("header")));
  SetText(row, "_progress", data.Get<std::string>("progress"));
  if (Ref<ProgressBar> bar = row.Find<ProgressBar>("_slider")) {
    const int done = data.Get<int>("minValue"), needed = data.Get<int>("maxValue");
    // 30 of 120 fills a quarter of the bar; a requirement of 0 leaves it empty instead of dividing
    // by zero.
    bar->SetValue(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0);
  }
  if (row.Find("_gold")) {
    SetVisible(row, "_gold", data.Has("gold"));
    if (data.Has("gold")) SetText(row, "_gold/_txt", GoldToStringWithComma(data.Get<int>("gold")));
  }
  if (row.Find("_icon/_txtCount"))
    SetText(row, "_icon/_txtCount", ShortGold(static_cast<double>(data.Get<std::int64_t>("maxValue"))));
  // Without a checksum no picture is requested and the icon keeps the template's look.
  const std::string checksum = data.Get<std::string>("checksum");
  if (Ref<Node> icon = row.Find("_icon"); icon && !checksum.empty())
    ShowWebPicture(*icon, data.Get<std::string>("linkIcon"), checksum);
}

AchievementController::AchievementController() {
  AddEvent(KeyAction::Achievement_ShowUI, [this](Node& host) {
    if (!view_) view_ = host.Add<AchievementView>();
    view_->ShowIn(host);
  });
  AddEvent(KeyAction::Achievement_HideUI, [this] {
    if (view_) view_->Hide();
  });
  // The argument is not read; the view sends a 0 with it.
  AddEvent(KeyAction::Achievement_CallAPIGetTabType, [this](const Args&) {
    // Until the answer there are no tabs: a failed fetch shows that there is nothing to show.
    model_.ResetAll();
    WebService::Instance().EventAchievementSummary().WhenDone(this, [this](const WebCall& call) {
      if (call.error().empty()) model_.UpdateTabTypeData(call.text());
      // A selection from an earlier opening is kept, as ResetAll clears the tabs and rows but not
      // the selected id.
      if (model_.Selected().empty() && !model_.mapTypeAchivements.empty()) {
        model_.lastNodeShow = model_.mapTypeAchivements.front().first.ID;
      }
      // Without an id this reaches the branch of TapMaster that opens the selected category. If no
      // tabs came, nothing is fetched there, and the ShowRows call that follows puts up the
      // no-data text.
      Notify(KeyAction::Achievement_onTapTabType);
      ShowRows();
    });
  });
  AddEvent(KeyAction::Achievement_onTapTabType, &AchievementController::TapMaster);
  AddEvent(KeyAction::Achievement_onTapSubTabType, &AchievementController::TapSub);
  AddEvent(KeyAction::Achievement_UpdateData, &AchievementController::ShowRows);
  // Switches whose achievements are asked for. It takes effect with the next FetchRows; rows
  // already drawn stay.
  AddEvent(KeyAction::Achievement_UpdateDataVia, [this](int user) {
    model_.isVia = true;
    model_.viewedid = user;
  });
  AddEvent(KeyAction::Achievement_TurnOffVia, [this] {
    model_.isVia = false;
    model_.viewedid = -1;
  });
}

// A tap brings the category's id; the call after loading brings none and only makes sure that a
// category is open. Tapping "A" while "A" is open folds it, yet "A" stays selected and its rows
// are fetched again.
void AchievementController::TapMaster(const Args& args) {
  if (const auto id = args.Get<std::string>(0)) {
    if (!id->empty()) model_.lastNodeShow = *id;
    model_.lastTabType.clear();
    // A second tap on an open category closes it.
    opened_ = opened_ == *id ? std::string() : *id;
  } else if (opened_.empty()) {
    opened_ = model_.lastNodeShow;
  }
  if (view_) view_->ShowTabs(model_, opened_);
  if (const AchieKey* tab = model_.Find(model_.lastNodeShow)) FetchRows(*tab);
}

void AchievementController::TapSub(const std::string& id) {
  if (id.empty()) return;
  // The category gives up the selection to the game, but opened_ is left alone so that its games
  // stay unfolded.
  model_.lastNodeShow.clear();
  model_.lastTabType = id;
  if (view_) view_->ShowTabs(model_, opened_);
  if (const AchieKey* tab = model_.Find(id)) FetchRows(*tab);
}

void AchievementController::FetchRows(const AchieKey& tab) {
  // Copied because the tab lives in the model, whose list may be replaced before the answer
  // arrives.
  const std::string id = tab.ID;
  model_.ResetMapDetail();
  WebCall call = model_.isVia
                     ? WebService::Instance().EventAchievementUserInfoFillterVia(tab.Type, tab.GameID, model_.viewedid)
                     : WebService::Instance().EventAchievementUserInfoFillter(tab.Type, tab.GameID);
  call.WhenDone(this, [this, id](const WebCall& done) {
    // A failed call files nothing, so ShowRows finds no entry and leaves the view as it is.
    if (done.error().empty()) model_.UpdateDetailData(id, done.text());
    ShowRows();
  });
}

void AchievementController::ShowRows() {
  if (!view_) return;
  if (model_.mapTypeAchivements.empty()) return view_->ShowRows(nullptr);
  const auto found = std::ranges::find(model_.mapDetailAchivements, model_.Selected(),
                                       &std::pair<std::string, std::vector<OneAchievementsModel>>::first);
  // An answer for a tab that is no longer selected is filed but not drawn, so a slow request
  // cannot overwrite the rows of a later choice.
  if (found != model_.mapDetailAchivements.end()) view_->ShowRows(&found->second);
}

}  // namespace ZUVI
