/*
 * Draws the leaderboard popup and keeps no board data of its own: showing it and tapping it send
 * notifications out, and the Update methods draw whatever they are given. Bind has to run first,
 * because it finds the nodes and hides the two templates, one for table rows and one for board
 * buttons, that the later calls clone. UpdateTypeActive rebuilds the buttons, UpdateButtonType
 * recolours them, and UpdateDataInfo redraws the podium, the table and the own row from a single
 * list.
 */
#include "lobby/social/boards/top_total_win_view.h"

#include <algorithm>

#include "account/user_model.h"
#include "base/coin_text.h"
#include "base/digest.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/notify/notify.h"
#include "framework/widgets/scroll_text_view.h"
#include "lobby/lobby_user.h"

namespace ZUVI {
namespace {

constexpr char kTable[] = "BG/BGBlack/Table";
constexpr char kRows[] = "BG/BGBlack/Table/Scroll View/Viewport/Content";
constexpr char kOwn[] = "BG/BGBlack/Table/YourInfo";
// Ordered like the board: entry 0 of the list goes to the first path, entry 2 to the last.
constexpr const char* kPlaces[] = {"BG/BGBlack/1st", "BG/BGBlack/2nd", "BG/BGBlack/3rd"};
constexpr Color kChosen{1, 1, 1, 1};
constexpr Color kOther{0.5f, 0.5f, 0.5f, 1};

// Skips a text node that is not there, which lets the same code fill layouts with different
// columns.
void SetIf(Node& root, std::string_view path, std::string_view text) {
  if (root.Find(path)) SetText(root, path, text);
}

// An entry without a link leaves the picture as it is, so whoever reuses a node must put the
// default picture back first.
void ShowAvatar(Node& root, std::string_view path, const std::string& link) {
  if (Ref<Node> avatar = root.Find(path); avatar && !link.empty()) ShowWebPicture(*avatar, link, MD5String(link));
}

/// The row's or the own row's columns.
void FillColumns(Node& row, const JsonEventBoxTopDetail& entry, bool centred) {
  // A negative rank means "not on the board" and reads "..."; UpdateYourInfo passes -1 for this.
  SetIf(row, "STT", entry.Index < 0 ? "..." : std::to_string(entry.Index));
  // This column carries the VIP level, as its heading key_top_vip says, and not the entry's own
  // Level field.
  SetIf(row, "Level", std::to_string(entry.VipLevel));
  if (row.Find("_mask/TextName")) SetScrollingText(row, "_mask/TextName", ShownName(entry.DisplayName), centred);
  ShowAvatar(row, "avatar", entry.EmotionPath);
  SetIf(row, "Reward", GoldToStringWithComma(entry.TotalXu));
  SetIf(row, "currentCoin", GoldToStringWithComma(entry.Coin));
  if (Ref<Node> vip = row.Find("VipICon")) ShowVipIcon(*vip, entry.VipLevel);
}

}  // namespace

// The exchange returns the old flag, so ServerConfig runs on the first fill of a row and is
// skipped on later ones.
void PopupTopTotalWin_ItemView::UpdateInfoItem(const JsonEventBoxTopDetail& data) {
  if (!std::exchange(isSetupDone, true)) ServerConfig(node());
  FillColumns(node(), data, false);
}

PopupTopTotalWinView::PopupTopTotalWinView()
    : PopupView(PopupStyle{.prefab = KeyResLobby::LOADER_NewLb_Pre_TopTotalWin, .box = "BG"}) {}

void PopupTopTotalWinView::Bind(Node& popup) {
  // A newly bound popup has not asked for its boards yet; OnShown does so once and then sets the
  // flag.
  announced_ = false;
  if (Ref<Node> table = popup.Find(kTable)) {
    for (const auto& [path, key] : {std::pair{"Rank", "key_top_rank"}, std::pair{"LevelVip", "key_top_vip"},
                                    std::pair{"Name", "key_top_username"}, std::pair{"TotalWin", "key_top_point"},
                                    std::pair{"CurrentCoin", "key_top_currentcoins"}})
      if (table->Find(path)) SetText(*table, path, Tr(key));
  }
  SetIf(popup, "BG/_txtTitle", Tr("key_top_title"));
  if (popup.Find("BG/btnClose")) NotifyOnTap(popup, "BG/btnClose", KeyAction::TopPlayer_Close);
  parentContent = popup.Find(kRows);
  preItem = parentContent ? parentContent->Find("Item") : nullptr;
  // The template stays in the list but hidden, so each clone of it has to be switched on by hand.
  if (preItem) preItem->SetActive(false);
  if (Ref<Node> today = popup.Find("BG/ButtonToday")) {
    NotifyOnTap(*today, "", KeyAction::TopPlayer_GetTypeActive, true);
    SetIf(*today, "TextToday", Tr("key_top_today"));
  }
  if (Ref<Node> yesterday = popup.Find("BG/ButtonYesterday")) {
    NotifyOnTap(*yesterday, "", KeyAction::TopPlayer_GetTypeActive, false);
    SetIf(*yesterday, "TextYesterday", Tr("key_top_yesterday"));
  }
  btnYourInfo = popup.Find(kOwn);
  parentContentType = popup.Find("BG/Type");
  _buttonType = parentContentType ? parentContentType->Find("ButtonTypeTop") : nullptr;
  if (_buttonType) _buttonType->SetActive(false);
  ServerConfig(popup);
}

void PopupTopTotalWinView::OnShown() {
  popup().MoveToFront();
  // Every new popup starts on today's boards.
  if (!std::exchange(announced_, true)) Notify(KeyAction::TopPlayer_GetTypeActive, true);
  Notify(KeyAction::TopPlayerShow_OK);
}

// Drops the references to the popup's nodes. They come back only through Bind, and until then the
// null checks in the Update methods make them skip those parts.
void PopupTopTotalWinView::OnHidden() {
  listButtonType.clear();
  parentContent = preItem = parentContentType = _buttonType = btnYourInfo = nullptr;
}

// Both tabs are set from the one flag, so one is on exactly when the other is off.
void PopupTopTotalWinView::UpdateButtonTab(bool isActive) {
  if (!IsLoaded()) return;
  for (const auto& [path, on] : {std::pair{"BG/ButtonToday", isActive}, std::pair{"BG/ButtonYesterday", !isActive}})
    if (Ref<Toggle> tab = popup().Find<Toggle>(path)) tab->SetOnSilently(on);
}

void PopupTopTotalWinView::UpdateTypeActive(const std::vector<std::string>& listTitle,
                                            const std::vector<std::string>& listType) {
  // Cleared before the guard, since the map must not keep buttons of the previous period even when
  // no new ones can be built.
  listButtonType.clear();
  if (!IsLoaded() || !parentContentType || !_buttonType) return;
  for (int i = 0; i < parentContentType->ChildCount(); ++i) {
    Node& child = parentContentType->Child(i);
    // The template is inactive and so survives; were it active, it would be destroyed along with
    // the old buttons.
    if (child.IsActive()) child.Destroy();
  }
  // Titles and types are paired by position, and the shorter list decides: three types with two
  // titles give two buttons.
  for (std::size_t i = 0; i < listType.size() && i < listTitle.size(); ++i) {
    Node& button = _buttonType->Clone(*parentContentType);
    button.SetName("ButtonTypeTop_" + listType[i]);
    NotifyOnTap(button, "", KeyAction::TopPlayer_GetDataType, listType[i]);
    // The first board starts out as the chosen one, until UpdateButtonType names another.
    if (Ref<Image> face = button.Get<Image>()) face->SetColor(i == 0 ? kChosen : kOther);
    SetIf(button, "TextTypeTop", KhmerUtil::Convert(listTitle[i]));
    button.SetActive(true);
    listButtonType[listType[i]] = button;
  }
}

// Recolours the buttons without rebuilding them. A type that has no button leaves them all grey.
void PopupTopTotalWinView::UpdateButtonType(const std::string& type) {
  for (const auto& [kind, button] : listButtonType)
    if (button)
      if (Ref<Image> face = button->Get<Image>()) face->SetColor(kind == type ? kChosen : kOther);
}

// Clears everything first and fills it afterwards, so a short board leaves no trace of the one
// before: with two entries, the third place stays blank with the default avatar, and the table
// stays empty.
void PopupTopTotalWinView::UpdateDataInfo(const std::vector<JsonEventBoxTopDetail>& data) {
  if (!IsLoaded()) return;
  if (parentContent) {
    for (int i = 0; i < parentContent->ChildCount(); ++i) {
      Node& row = parentContent->Child(i);
      // The template is told apart by identity here, as it lives among the rows that are cleared.
      if (&row != preItem.get()) row.Destroy();
    }
  }
  for (const char* path : kPlaces) {
    Ref<Node> place = popup().Find(path);
    if (!place) continue;
    if (Ref<Node> avatar = place->Find("Avatar")) SetPicture(*avatar, "", "avatar_default");
    // The tap gets an empty action here, and FillPlace gives it a profile to open if the place has
    // an entry. The clearing must therefore come before the filling.
    OnTap(*place, "", this, {});
    for (const char* text : {"_mask/TextName", "TextCoin", "TextCoin2", "TextStar"}) SetIf(*place, text, "");
    for (const char* hidden : {"VipICon", "Country"})
      if (place->Find(hidden)) SetVisible(*place, hidden, false);
  }
  // The own row is filled from the whole board, the podium too, and says "..." when the player is not on it.
  const int own = GetModule<UserModel>() ? GetModule<UserModel>()->UserId() : 0;
  // An id of 0 stands for no known player. Without the test it would match an entry whose UserId
  // was left at its default of 0.
  const auto mine = std::ranges::find_if(data, [own](const auto& entry) { return own != 0 && entry.UserId == own; });
  // The pointer leads into the caller's list and is used only during this call.
  UpdateYourInfo(mine == data.end() ? nullptr : &*mine);
  for (std::size_t p = 0; p < data.size() && p < 3; ++p)
    if (Ref<Node> place = popup().Find(kPlaces[p])) FillPlace(*place, data[p]);
  if (!parentContent || !preItem) return;
  // The podium has taken entries 0 to 2, so a board of ten gives at most seven rows. Entries
  // without a positive rank get none.
  for (std::size_t p = 3; p < data.size(); ++p) {
    const JsonEventBoxTopDetail& entry = data[p];
    if (entry.Index <= 0) continue;
    Node& row = preItem->Clone(*parentContent);
    row.SetName("Item" + std::to_string(entry.Index));
    row.SetActive(true);
    row.Add<PopupTopTotalWin_ItemView>().UpdateInfoItem(entry);
    NotifyOnTap(row, "", KeyAction::PopupUserProfile_TabUserInfoViaID, entry.UserId);
  }
}

// Relies on UpdateDataInfo having reset the place, because an entry without an avatar link keeps
// the picture already there.
void PopupTopTotalWinView::FillPlace(Node& place, const JsonEventBoxTopDetail& entry) {
  ShowAvatar(place, "Avatar", entry.EmotionPath);
  NotifyOnTap(place, "", KeyAction::PopupUserProfile_TabUserInfoViaID, entry.UserId);
  if (place.Find("_mask/TextName")) SetScrollingText(place, "_mask/TextName", ShownName(entry.DisplayName));
  SetIf(place, "TextCoin2", GoldToStringWithComma(entry.Coin));
  SetIf(place, "TextCoin", GoldToStringWithComma(entry.TotalXu));
  if (Ref<Node> vip = place.Find("VipICon")) ShowVipIcon(*vip, entry.VipLevel);
}

// Null means that the player is not on the board; the row is then filled from the account, as far
// as there is one.
void PopupTopTotalWinView::UpdateYourInfo(const JsonEventBoxTopDetail* entry) {
  if (!btnYourInfo) return;
  Node& row = *btnYourInfo;
  NotifyOnTap(row, "", KeyAction::BotPanel_OnClickProfile);
  if (!entry) {
    const UserModel* user = GetModule<UserModel>();
    JsonEventBoxTopDetail unranked{.Index = -1};
    if (user) {
      unranked.DisplayName = user->DisplayName();
      unranked.VipLevel = user->LevelVip();
      unranked.Coin = user->Coin();
    }
    FillColumns(row, unranked, true);
    // Has to follow FillColumns, which has just written the unranked entry's zero points into this
    // column.
    SetIf(row, "Reward", "-");
    return;
  }
  FillColumns(row, *entry, true);
}

}  // namespace ZUVI
